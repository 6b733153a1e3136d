#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/army_string.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/content/asset_handle.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/task.h"
#include "platform/core/scene_object.h"
#include "platform/device/app_focus.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

class tienda;
class troop_unlocks;
class listasoldados;
class pantallaarmy;
struct tipo_division_entrada;

namespace plat {
class input;
class object_template;
class prefs_store;
class scroll_view;
class terrain;
}  // namespace plat

// The main menu's controller, on the object "Canvas" of the scene "tessavar": at every
// visit it repairs the stored army, pays the daily gold, shows the status panel and its
// rank title, then plays its start-up (logo, cover, status panel, pending gold, news),
// after which the battle buttons lead to the battle menus. Beside them: the help box,
// the settings, sharing the game and quitting. Its other half is the ARMY section, the
// army builder: the divisions on the army map (the editor, entrada_army_*.cpp, and the
// previews, entrada_previews.cpp) and the soldier cards (entrada_cards.cpp).
class entrada final : public plat::component {
public:
    using object_ref = plat::handle<plat::scene_object>;

    // Set by the scene.
    plat::prefs_store* prefs = nullptr;
    troop_unlocks* desbloqueos = nullptr;
    listasoldados* listasoldado = nullptr;
    plat::input* toques = nullptr;  // for the back button; none: no back button
    std::string store_link;

    bool finintro = false;  // the start-up has ended
    int paso = 0;           // 0 waiting for the logo, 1 logo shown, 2 cover fading, 3 done
    bool sonidos = true;
    bool vibracion = true;
    bool multiplayer = false;  // the last battle button was the online one
    std::string nombrelevel;
    int contsoldaux = 0;  // the army's divisions

    // Status panel.
    object_ref infoestado;
    plat::handle<plat::text> infoestado_text;
    plat::handle<plat::text> infoestadooro_text;
    plat::handle<plat::text> infoestadoblo_text;
    plat::handle<plat::text> infoestadocompraoro_text;
    object_ref infoestadocompraoro;
    plat::handle<plat::text> infoestadonombre_text;
    plat::handle<plat::text> infoestadolevel_text;
    plat::handle<plat::image> infoestado_rey;
    plat::handle<plat::text> titulo4;
    std::string txtvic;  // what the rankings' title line ends with

    // Panels.
    object_ref ayuda1;
    plat::handle<plat::text> ayuda_text;
    object_ref configuracion;
    plat::handle<plat::toggle> sonidoconf;
    plat::handle<plat::toggle> vibracionconf;
    plat::handle<plat::slider> calidad;
    plat::handle<plat::input_field> nombreusuario;
    object_ref nuevooro;
    plat::handle<plat::text> nuevooro_texto;
    object_ref novedades;
    object_ref entrada1;
    plat::handle<plat::image> entrada1img;
    object_ref logokaldrin;
    plat::handle<plat::image> logokaldrinimg;
    object_ref efectoponeroro;
    object_ref efectoquitarblo;
    object_ref sharebutton;
    object_ref finelegi2;
    object_ref tutorial;
    plat::handle<plat::image> video;  // the tutorial: a still picture stands for the video

    // Sounds.
    plat::handle<plat::audio_source> sourceclick;
    std::shared_ptr<const plat::audio_clip> yesSound;
    std::shared_ptr<const plat::audio_clip> goldnuevo;

    // Layout factors.
    float auxpm = 1.0f;  // screen width / 1500
    float auypm = 1.0f;  // screen height / 720
    float heightcuadros = 0.0f;

    // Sharing.
    bool isProcessing = false;
    bool isFocus = false;

    // Called by the adverts when a gold advert closes: the pending gold is credited.
    void anadiroro_funcion();
    void cambiar_nombreplayer(const std::string& s);
    void actualizar_infoestado_blo();
    void validar();

    // Buttons.
    void ayuda_info(int mensaje);
    void ayudaquitar();
    void verconfiguracion();
    void quitarconfiguracion();
    void cambiarsonido();
    void cambiarvibrar();
    void cambiarcalidad();
    void nuevooro_desactivar();
    void novedades_desactivar();
    void ShareText();
    void botonsalir();
    void exitb();
    void quitaraplicacion();
    // The battle buttons: the tutorial panel (0 offline, else online), then its continue
    // button leads to that battle menu.
    void cargarpartida(int tipop);
    void cargarpartida2();

    // ---- The ARMY section.
    static constexpr int cantidaddivisiones = 15;
    static constexpr float factorpx = placement_area::factorpx;
    static constexpr float factorpi = placement_area::factorpi;
    static constexpr int sumax = placement_area::sumax;
    static constexpr int sumay = placement_area::sumay;
    static constexpr int limx = placement_area::limx;
    static constexpr int limz = placement_area::limz;

    // The army being edited: slot by slot, and the map's objects and previews, parallel by
    // list index with the king at 0 of both.
    army_slots listadosold = empty_army_slots();
    std::vector<object_ref> listaobjeto;
    std::vector<std::shared_ptr<tipo_division_entrada>> divisioneslis;
    int contsold = 0;
    bool armyfull = false;
    int fraccionrey = -1;
    std::string soldados;
    plat::vec3 puntoiniciocamara{0.0f};
    bool moviendo = false;
    bool recolocar = false;
    plat::vec3 posicionoriginal{0.0f};
    bool nomover = true;
    bool nomover2 = false;
    bool inicializado = false;
    bool novermapa = false;
    // The map is being built; selects, unlocks and moves wait for it.
    bool construyendo = false;
    // An add or a king change is under way; another card select waits for it.
    bool eligiendo = false;

    // Scene objects of the section.
    object_ref ejercitoo;
    object_ref pantallaarmy;  // the army map object, parent of the division objects
    plat::handle<::pantallaarmy> pantallaarmyscript;
    object_ref cuadros;
    object_ref categoriasoldados;
    object_ref objetos;
    object_ref boton1, boton2, boton3, boton4;
    object_ref controldivision;  // the formation panel
    object_ref eliminardiv;
    object_ref efectoponer;
    object_ref efectoquitar;
    plat::handle<plat::terrain> terreno;
    std::shared_ptr<plat::object_template> infodivision;
    std::shared_ptr<plat::object_template> tipo2;
    std::shared_ptr<plat::object_template> divisionboton;
    std::shared_ptr<plat::object_template> banderamarca;
    std::shared_ptr<plat::object_template> banderamarca2;
    // Stands in for a troop model that does not load.
    std::shared_ptr<plat::object_template> sustituto;
    object_ref rey;  // the king's model
    object_ref marcador0;  // the king's division button
    std::shared_ptr<tipo_division_entrada> divisitontipo0;
    plat::vec4 azul2{0.16078432f, 0.5019608f, 0.7254902f, 1.0f};

    // The soldier cards.
    object_ref cuadrobotones;
    std::shared_ptr<plat::object_template> mtipo;
    object_ref boton_fraccion_indi;
    object_ref boton_tipo_indi;
    plat::handle<plat::text> boton_fraccion_indi_text;
    plat::handle<plat::text> boton_tipo_indi_text;
    plat::vec4 coloractivado{0.9372549f, 0.7176471f, 0.32941177f, 1.0f};
    plat::vec4 colordesactivado{0.9607843f, 0.84705883f, 0.7372549f, 1.0f};
    object_ref viewscroll;
    std::shared_ptr<plat::object_template> cuadrolistasoldado;
    plat::handle<plat::scroll_view> scrollcomp;
    plat::handle<plat::rect_transform> rtscroll;
    int contadorcuadors = 0;
    plat::handle<plat::text> titulo_division;
    object_ref panel;
    object_ref finelegi;
    object_ref confirmarcompra;
    plat::handle<plat::text> confirmartitulo;
    plat::handle<plat::text> confirmarprecio;
    int confirmardiv = -1;
    std::shared_ptr<const plat::audio_clip> goldgastar;
    object_ref efectoquitaroro;
    object_ref efectocambiarrey;

    // Layout of the section.
    float sepatab = 0.0f;

    // Opening and closing the section.
    void customizearmy();
    void versoldiers();
    void customizearmy2();
    void customizearmy2b();
    void customizearmy3();
    void vercategoriasoldados();
    void quitarcategoriasoldados();
    void vermapa();
    // Editing the army.
    void elegirboton(plat::scene_object& objeto);
    void quitar(plat::scene_object& objeto, tipo_division_entrada& divlista);
    void mover(int contobjeto, plat::vec3 punto);
    bool chocar(int contobjecto) const;
    void cambiar(plat::scene_object& objeto, tipo_division_entrada& nuevadiv, int ttnuevo);
    void guardar();
    void cambiar_rey(int idfraccion);
    void mensaje(const std::string& texto);
    void vibrar();
    void vibrarduro();
    // The click, when the sound is on.
    void click();
    // The formation panel marks the button of formation `m`.
    void show_formation(int m);
    void verinfodivision(int s);
    // The preview of division object `ejer` for catalogue row `divisiontxt`.
    plat::task<> meter_division(object_ref ejer, int divisiontxt);
    // The soldier cards.
    void cargar_botones();
    void crear_boton_fraccion_armas(plat::scene_object& boton, int contador, float tambot, const std::string& imagen,
                                    const std::string& nombre, const std::string& txtbloqueo,
                                    const std::string& txtcompraroro, int modo);
    void cambiar_boton_tipo(int valor);
    void meter(plat::scene_object& objeto);
    void quitarelegir();
    void controlscroll();
    void elegirbotonoro(plat::scene_object& objeto);
    void confirmado();
    void cerrarconfirmar();
    void actualizar_todo();
    void ocultar_add();
    void actualizar_reyes();
    static void SetLeft(plat::rect_transform& rt, float v);
    static void SetRight(plat::rect_transform& rt, float v);

protected:
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    void escalar();
    void escalar_army();
    plat::routine crear_divisiones_mapa();
    plat::routine fundido(plat::handle<plat::image> img, bool oscurecer, object_ref objeto);
    plat::routine quitarmensaje(object_ref caja);
    plat::task<> elegir_division(int fila);
    plat::task<> cambiar_rey_division(int fila);
    void reseat(int j);
    void reform(plat::scene_object& o, tipo_division_entrada& r, int m);
    int index_of(const plat::scene_object& objeto) const;
    void refresh_count();
    float ground_at(plat::vec3 p) const;
    void load_settings();
    void pay_daily_gold();
    void show_gold();
    void count_locks();
    void click_and_vibrate();
    void cargarvideo();
    plat::routine cambiarcolor();
    plat::routine cambiarcolor2();
    plat::routine anadiroro();
    plat::routine ver_novedades();
    plat::routine share_routine();
    tienda* app_manager() const;

    plat::device::focus_listener_id focus_listener_ = 0;
    plat::asset_handle<plat::sprite> video_clip_;
};
