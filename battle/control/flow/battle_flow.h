#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/control/flow/results_figures.h"
#include "battle/render/battle_drawing.h"
#include "battle/session/battle_session.h"
#include "battle/sim/battle_events.h"
#include "battle/sim/listasoldados.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class camara;
class soldados;

namespace control {
class app_manager;
class battle_hud;
class computer_opponent;
struct battle_controls;
class unlock_offers;
}  // namespace control

namespace plat {
class engine;
class prefs_store;
class scene_object;
}  // namespace plat

namespace control {

// The battle as the player follows it: the selection, the HUD and its settings, the
// intro, the end of the battle and its results, the unlock dialog and the division
// markers. It reads the simulation, the drawing and the session; it changes the battle
// only by orders through the camera's `control::order_sink`, and it hears of the battle
// through the simulation's events and the drawing's report. Each section below says which
// file holds its bodies.
//
// It is owned by the battle manager, whose component runs its routines; without an owner
// (a test of the rules alone) no routine starts.
class battle_flow {
public:
    battle_flow(soldados& batalla, battle_drawing& dibujo, battle_session& sesion);
    battle_flow(const battle_flow&) = delete;
    battle_flow& operator=(const battle_flow&) = delete;
    ~battle_flow();

    soldados& b;
    battle_drawing& d;
    battle_session& session;
    plat::component* dueno = nullptr;  // runs the routines below
    plat::prefs_store* prefs = nullptr;  // the app's stored preferences, set by the scene

    plat::engine& engine() const { return dueno->engine(); }
    plat::routine_handle start_routine(plat::routine r) const;

    // ================================================================ selection and orders
    // battle/control/orders: selection.cpp (seleccionar, deseleccionar, the deselect
    // buttons, quedivision, marcarenemigos), touch_pick.cpp (tocar), box_selection.cpp (the
    // box-mode buttons), selection_sounds.cpp (the sounds), battle_controls.cpp
    // (controls), order_count.cpp (ordenar).
    camara* playero = nullptr;  // the battle camera component
    computer_opponent* maquina = nullptr;  // the computer opponent of the machine's slots
    bool accionando = false;    // a HUD control took the current touch
    bool seleccionarcuadro = false;  // a released box waits for the frame step to apply it
    int tipomover = -1;  // the selection's formation code, or the last formation button's
    int divenemiga = -1;  // the enemy division the local player chose, -1 none
    std::vector<int> amigosseleccionados;
    std::vector<int> enemigosseleccionados;
    int anteriordivision = -1;       // the division selected last, -1 with none selected
    bool noquitarcontroles = false;  // deselecting keeps the HUD panels while set
    sim::vec3 amigospuntomedio;      // mean of the selected divisions' points
    int puntos = 0;                  // indicators made by the last selection
    bool vibracion = true;
    int anteriorsonidomov = -1;      // the last random clip of the move and attack sounds
    int anteriorsonidoatac = -1;
    // Where an indicator of a soldier already at its destination is parked.
    static constexpr sim::vec3 ocultar{-2000.0f, -20000.0f, -2000.0f};
    // Orders given to each division, at the division indices.
    std::vector<int> ordenes;

    // The soldier picked at ground point `pp` (world units) under screen point `mouspos`
    // for player slot `PlayerId`, -1 for none: an own soldier, or an enemy while a
    // division is selected.
    int tocar(sim::vec3 pp, sim::vec3 mouspos, int PlayerId);
    // Adds the division of soldier `seleccionado` to the selection.
    void seleccionar(int seleccionado);
    // Drops one division; -1 drops nothing but still runs the empty-selection tail.
    void deseleccionar(int divdeselec);
    // HUD buttons: deselect every division; let go of the selection's leader.
    void deseleccionartodos();
    void acciondeseleccionar();
    // HUD button: box mode on or off.
    void controlhacercuadro();
    void hacercuadroon();
    void hacercuadroof();
    // -1 for -1, else the soldier's division.
    int quedivision(int soldado) const;
    // The selection sound; a move and an attack sound, never the same clip twice running.
    void sonidoseleccion();
    void sonidomover();
    void sonidoatacar();
    // The selected divisions' targets, once each, and the mean of their points.
    void marcarenemigos();
    // One more order given to the division of soldier `soldado`; nothing for -1.
    void ordenar(int soldado);
    // The media side of the controls (battle/control/orders/battle_controls.h), made on
    // first use.
    battle_controls& controls();

    // ================================================================ battle scene start and HUD
    // battle/control: flow/scene_start.cpp (the scene start), hud/hud_panels.cpp (the
    // sliding panels), hud/hud_fades.cpp, hud/hud_settings.cpp (settings and tutorial),
    // hud/hud_touch.cpp (the touch swallowers, the help box, the exit), hud/name_bars.cpp,
    // hud/formation_buttons.cpp. The HUD's objects are the scene's (control::battle_hud);
    // without a HUD the HUD operations change only the fields below.
    plat::handle<battle_hud> hud;
    app_manager* tienda = nullptr;  // none: the battle asks it nothing
    bool configseve = false;        // the small settings menu is open
    bool dialogoactivo = true;      // the unlock dialog may be offered
    float auypmnn = 1.0f;           // screen height / 720
    float auxpmnn = 1.0f;           // screen width / 1280
    // Name and victory-count text of player slots 0 to 3, and their win streaks.
    std::string nombrerival, nombrerival1, nombrerival2, nombrerival3;
    std::string victoriasrival, victoriasrival1, victoriasrival2, victoriasrival3;
    int vic1 = 0, vic2 = 0, vic3 = 0, vic4 = 0;
    std::array<std::string, 40> frasesnarracion;
    // Reusable waits, seconds.
    float mediosegundo = 0.5f, tresdecimas = 0.3f, unadecima = 0.15f;
    float unsegundo = 1.0f, sietesegundos = 7.0f, dossegundos = 2.0f;
    int anadirorowin = 150;  // gold for a win
    int anadirorolost = 20;  // gold for a loss

    // Once as the battle scene starts, before any battle is loaded: the intro's choices,
    // the HUD's layout and highlights, the settings in force and the sound sources. The
    // simulation's grids and the drawing's shared pieces are ready first.
    void scene_start();
    // The deselect button, the formation and the arrangement panels slide in and out.
    void mostrar_botondesel();
    void quitar_botondesel();
    void mostrar_controldivision();
    void quitar_controldivision();
    void mostrar_controldivisiones();
    void quitar_controldivisiones();
    // Highlights of the formation buttons (by formation code 2 to 6) and the arrangement
    // buttons.
    void show_formation_highlight(int codigo);
    void hide_formation_highlights();
    void hide_arrangement_highlights();
    // The black cover lifting once a battle has loaded.
    void FadeImageinicio();
    // White (FadeImage) and black (FadeImage2) fades of `img`, away or in, over 1 second.
    void FadeImage(bool fadeAway, plat::image& img);
    void FadeImage2(bool fadeAway, plat::image& img);
    void ayudamostrar(const std::string& text);
    void ayudaquitar();
    // The name bar of player slot `player` (its victory count `fraccion`, its win streak
    // `victorias`); `soyyo` for the local player.
    void meterdatosbarras(int player, const std::string& nombre, int fraccion, int victorias,
                          bool soyyo);
    void verconfig();
    void verconfiguracion();
    void quitarconfiguracion();
    void cambiarsonido();
    void cambiarvibrar();
    void cambiarcalidad();
    void abrirtutorial();
    void cerrartutorial();
    void mostrar_salir();
    void quitar_salir();
    void salirbueno();
    // Ends the battle in this scene and removes the battle scene's objects; `Reset` does
    // the removal after `Count` seconds. Other scenes' objects, the app manager's among
    // them, stay.
    void salir();
    void limpiarsalir();
    void Reset(float Count);
    // A control swallows the touch: the camera stops its gesture and ignores the touch
    // until it is released.
    void controltoque();
    void nada();
    // The formation buttons (codes 2 to 6) and the arrangement buttons (2 and 3).
    void cambiartipomover(int tipmov);
    void cambiartiposmover(int tipmov);

    // ================================================================ battle loaded
    // battle/control/flow/battle_loaded.cpp. Once, when the drawing has loaded the battle:
    // the win streaks are set aside, the battle counted, the camera given the field's size,
    // and offline the intro begins.
    bool cargada = false;
    void battle_loaded();

    // ================================================================ battle intro
    // battle/control/flow: intro.cpp (the shots and the hand-over), intro_shots.cpp (where
    // the camera goes), camara::intro in intro_flight.cpp.
    bool finrungame = false;         // the intro has been started
    bool haciendointro = true;       // an intro is running
    bool primerointrocamara = true;  // the next shot is the first
    int contplayers = -1;            // the player slot being shown
    // Offline: one second after the battle has loaded, the intro begins.
    void finrungamef();
    // Online: as offline, once the battle has loaded (`todocargado`).
    void finrungamefonline();
    void empezarintro();
    void empezarintro2();
    // The end of the intro: the HUD shows, the markers come one after another and the
    // battle is live.
    void finintro();

    // ================================================================ events of the battle
    // battle/control/flow/battle_events.cpp. What the simulation told after a fixed step,
    // and what the drawing reported after a frame.
    void on_events(std::span<const sim::evento> eventos);
    void on_frame_report(const battle_drawing::informe_frame& informe);
    // battle/control/hud/death_tally.cpp: what a death the frame step handed over changes
    // on the HUD: the destination indicator it leaves, its slot's counts and life bars, and
    // its division's marker and selection.
    void tally_death(const battle_drawing::muerte_vista& muerte);
    // The HUD's bar of each player slot: life bar, percentage and soldiers left, found at
    // the first death.
    struct barra_jugador {
        plat::handle<plat::image> barra;
        plat::handle<plat::text> porcentaje;
        plat::handle<plat::text> vivos;
    };
    std::array<barra_jugador, 4> barras_jugadores;
    bool barras_buscadas = false;
    // battle/control/hud/time_bar.cpp: at each grid refresh tick the time bar shows the
    // battle's elapsed time, seconds.
    void place_time_bar(float transcurrido);

    // ================================================================ end of battle
    // battle/control/flow: battle_end.cpp (the end steps), battle_rewards.cpp (rewards and
    // records), king_banner.cpp.
    int ganador = -1;        // `playerid` once the local player has won
    bool darpremio = true;   // full reward; cleared when an online player lost the link
    // Whether the loaded battle was against the machine; the records of a loss follow it,
    // whatever later turns the session's `jugar` on.
    bool loaded_against_machine = false;
    // The end this peer waits to show once the battle is live: the winner it was decided
    // with, or the local player out of a battle that goes on.
    bool finpendiente = false;
    int ganadorpendiente = -1;
    // The slot the battle's end names the winner: the one it was decided with, which later
    // deaths in the ticks that run on no longer change.
    int decided_winner() const;
    plat::routine_handle cerrarinfointro_cor;  // the king banner's routine
    // The battle is decided for this peer, won by slot `ganadorbatalla`: the end steps run
    // now when the battle is live, else once it is. Only the first call counts.
    void salirtiempo(int ganadorbatalla);
    // The end steps, run once whichever entry comes first: the winner's or the loser's
    // banner, rewards and records stored, then the results.
    void end_battle();
    // A king division's last soldier of slot `player` died without ending the battle.
    void show_king_banner(int player);

    // ================================================================ results
    // battle/control/flow: results.cpp (salirescribir), results_figures.cpp (cards and
    // totals), results_tour.cpp (salirescribirf, fincamara, the end texts),
    // results_panels.cpp.
    bool partida_acabada = false;
    int fintxtcon = 0;   // the end text shown next, 0 to 5
    int xult = -1;       // the division the tour showed last
    bool botestadisticas = false;
    bool seveonline = false;
    bool sevedialogo = false;
    bool dialogoapc = false;  // a panel was closed: the tour opens neither by itself
    // Per player slot: soldiers in total, dead soldiers, damage caused.
    std::array<int, 4> results_soldiers{}, results_dead{}, results_points{};
    // The cards and totals as they stood when the end was decided, which the results show
    // however long the battle takes to go live.
    results_figures cifras_fin;
    plat::routine_handle fincamara_cor;
    void salirescribir();
    void estadisticas();
    void estadisticasclose();
    void inicio_online();
    void closeonline();

    // ================================================================ unlock dialog
    // battle/control/flow/unlock_dialog.cpp
    unlock_offers* catalogo_dialogo = nullptr;  // what the dialog may offer, from the app
    std::vector<listasoldados::tiposoldado*> devolvergratis;
    int soldcons = -1;
    plat::routine_handle dialogo_cor;  // the model loading for the candidate shown
    void verdialogo();
    void verdialogoboton();
    void dialogonext();
    void dialogoprev();
    void dialogoclose();

    // ================================================================ division markers
    // battle/control/hud: markers.cpp (movermarcadores), marker_buttons.cpp; the order
    // arrows in battle/control/orders/order_arrow.cpp.
    // What the markers keep of one division, at the division indices: the soldiers whose
    // flag and pennant they follow, whether each shows, and which order arrow is drawn.
    struct marcador_division {
        int soldadobandera = -1;
        int soldadobandera2 = -1;
        bool visibles = true;
        bool visibles2 = true;
        bool arrow1 = false;  // an attack arrow is drawn
        bool arrow3 = false;  // a move arrow is drawn
    };
    std::vector<marcador_division> marcadores;
    bool divisvisi = true;           // flags have been shown; set from the start
    bool noquitar_marcador = false;  // keep the arrows
    int playeractual = 1;
    void movermarcadores();
    void marcard(int division);
    void marcarmuerte(plat::image& image);
    void marcarmuerte2(plat::text& text);
    void movermarcador(plat::scene_object& object);
    void cambiarmarcador();
    void evitarmarcado();
    void ocultarbarra();
    void mostrarbarras();
    // The target highlight of `division` back to normal while it has soldiers.
    void quitarmarcadod(int division);

private:
    std::unique_ptr<battle_controls> controls_;
};

}  // namespace control
