#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/content/asset_handle.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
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

namespace plat {
class input;
class prefs_store;
}  // namespace plat

// The main menu's controller, on the object "Canvas" of the scene "tessavar": at every
// visit it repairs the stored army, pays the daily gold, shows the status panel and its
// rank title, then plays its start-up (logo, cover, status panel, pending gold, news),
// after which the battle buttons lead to the battle menus. Beside them: the help box,
// the settings, sharing the game and quitting. The ARMY section's half of the controller
// comes with the army builder.
class entrada final : public plat::component {
public:
    using object_ref = plat::handle<plat::scene_object>;

    // Set by the scene.
    plat::prefs_store* prefs = nullptr;
    troop_unlocks* desbloqueos = nullptr;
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
    float widthcuadros = 0.0f;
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

protected:
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    void escalar();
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
