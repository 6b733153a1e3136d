/*
 * Plays the film that opens a battle and then hands the field to the player, as a chain of
 * coroutines started on the HUD. Each slot gets a flight around its soldier and a glide over its
 * army; the end of one slot starts the next, until the local slot closes the film. The counter
 * contplayers says whose turn it is, and primerointrocamara whether the opening effects are still
 * to come. The routines hold the flow and the HUD by reference across their waits, so both must
 * outlive them.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/control/flow/app_manager.h"
#include "battle/control/orders/battle_controls.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/intro_motion.h"
#include "battle/control/flow/intro_shots.h"
#include "battle/render/battle_drawing.h"
#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "battle/control/flow/battle_flow.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/waits.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "profile/preference_keys.h"

namespace {

using control::battle_hud;

// Letterbox bars leave at 100 reference pixels a second.
constexpr float letterbox_speed = 100.0f;
// The flights' fraction chases a quarter of the elapsed seconds.
constexpr float shot_rate = 0.25f;
constexpr float glide_seconds = 3.0f;
// The glide of another slot than the local one turns black this long after its start.
constexpr float glide_cut_after = 2.0f;
// The final flight starts this far behind the local army (in front of it for slot 1).
constexpr float flight_back = 37.0f;
constexpr float fanfare_volume = 0.2f;
// Markers of the local divisions appear one after another.
constexpr float marker_stagger = 0.02f;
// The centre banner stands this many reference pixels (of 1000) below the screen's top.
constexpr float banner_below_top = 238.0f;

float game_time(const battle_hud& h) { return h.engine().time().time(); }
float frame_time(const battle_hud& h) { return h.engine().time().delta_time(); }

int local_slot(const control::battle_flow& f) {
    return f.session.local_slot(battle_session::slot_field::playerid);
}

// Without a camera the ground counts as flat, at height 0.
float ground(const control::battle_flow& f, float x, float z) {
    return f.playero != nullptr ? f.playero->ground_height(x, z) : 0.0f;
}

// The returned function refers to the flow and must not be kept longer than it.
control::ground_at ground_of(const control::battle_flow& f) {
    return [&f](float x, float z) { return ground(f, x, z); };
}

void place_camera(control::battle_flow& f, plat::vec3 p, float pitch, float yaw) {
    if (f.playero == nullptr) return;
    f.playero->transform().set_position(p);
    f.playero->transform().set_rotation(control::camera_rotation(pitch, yaw));
}

void set_caption(const battle_hud& h, const std::string& texto) {
    if (plat::text* t = h.cinematext.get()) t->set_content(texto);
}

// A missing portrait, icon or image leaves things as they are. Once an image is found, the
// portrait is known to exist, so it is used below without another test.
void set_clan_icon(const control::object_ref& retrato, int fraccion) {
    plat::scene_object* o = retrato.get();
    plat::scene_object* icono = o != nullptr ? o->find_child("cb/icono/Icon") : nullptr;
    plat::image* img = icono != nullptr ? icono->get_component<plat::image>() : nullptr;
    if (img == nullptr) return;
    img->set_sprite(o->engine()->content().builtin<plat::sprite>(content::clan_sprite_name(fraccion)));
}

// The slot is tested before it is used as an index, and shot_of relies on this check having
// passed.
bool followed(const control::battle_flow& f, int player) {
    return player >= 0 && player < 4 && sim::valid_soldier(f.b, f.b.soldadocamara[player]);
}

bool glided(const control::battle_flow& f, int player) {
    if (player < 0 || player >= 4) return false;
    const int d = f.b.divisioncamara[player];
    // The division must lie within both the count in use and the list's real size, as glide
    // indexes the list without a test of its own.
    return d >= 0 && d < f.b.divisioncont && d < static_cast<int>(f.b.divisioneslista.size());
}

// The slot is not checked here: it must be 0 to 3, which introplayer makes sure of through
// followed.
const std::string& name_of(const control::battle_flow& f, int player) {
    const std::string* nombres[4] = {&f.nombrerival, &f.nombrerival1, &f.nombrerival2,
                                     &f.nombrerival3};
    return *nombres[player];
}

const std::string& wins_of(const control::battle_flow& f, int player) {
    const std::string* cuentas[4] = {&f.victoriasrival, &f.victoriasrival1, &f.victoriasrival2,
                                     &f.victoriasrival3};
    return *cuentas[player];
}

// The middle of the division's soldiers, world units; its placement point until the
// battle has worked the middle out.
plat::vec3 division_centre(const soldados::tipo_division& d) {
    // The middle is in the simulation's scale and is divided by milfloat, while the placement
    // point is used as it is. An exact 0, 0 is read as not worked out yet.
    const sim::vec3 c = d.puntomedio;
    if (c.x == 0.0f && c.z == 0.0f) return {d.punto.x, 0.0f, d.punto.z};
    return {c.x / soldados::milfloat, 0.0f, c.z / soldados::milfloat};
}

// The shot is worked out once, from where the soldier stands now; the flight does not follow him
// if he walks on.
control::intro_move shot_of(const control::battle_flow& f, int player) {
    const soldados::soldado& s = f.b.soldiers[f.b.soldadocamara[player]];
    const plat::vec3 en{s.variable.posiciones.x / soldados::milfloat, 0.0f,
                        s.variable.posiciones.z / soldados::milfloat};
    // Slot 0 has its own choice of style; the other slots share the second one. Style 0 is the
    // close-up, any other the overview.
    const int estilo = player == 0 ? f.b.tipointro1 : f.b.tipointro2;
    if (estilo != 0) return control::overview_shot(player, en, ground_of(f));
    const int tipo = s.variable.fijo != nullptr ? s.variable.fijo->tipo : 0;
    return control::close_up_shot(player, en, tipo, s.variable.tiempos == 0, ground_of(f));
}

// The camera from the shot's start to its end: positions along an arc, angles the short
// way round, until the chasing fraction passes 1.
plat::task<> fly(control::battle_flow& f, const battle_hud& h, control::intro_move m) {
    const float inicio = game_time(h);
    float tt = 0.0f;
    // The fraction is tested before it is advanced, so the last pose is placed with a fraction
    // already past 1.
    while (!(tt > 1.0f)) {
        tt = control::chase_fraction(tt, frame_time(h), game_time(h) - inicio, shot_rate);
        place_camera(f, control::slerp_unclamped(m.desde, m.hasta, tt),
                     control::lerp_angle(m.pitch_desde, m.pitch_hasta, tt),
                     control::lerp_angle(m.yaw_desde, m.yaw_hasta, tt));
        co_await plat::next_frame{};
    }
}

plat::task<> glide(control::battle_flow& f, const battle_hud& h, int player, bool local) {
    const control::intro_move m =
        control::army_glide(player, division_centre(f.b.divisioneslista[f.b.divisioncamara[player]]));
    // A slot beyond the end of the list is captioned with 0 soldiers.
    const int cuantos = player < static_cast<int>(f.b.Sizes.size()) ? f.b.Sizes[player] : 0;
    set_caption(h, control::soldiers_caption(cuantos));
    // The flight ran with this at 0; the glide brings its own value.
    if (f.playero != nullptr) f.playero->posrcaux = m.posrcaux;
    if (plat::image* negro = h.negroimg.get()) f.FadeImage2(true, *negro);
    const float inicio = game_time(h);
    // Counting the cut as already made keeps the local slot's picture from turning black, as its
    // glide leads straight into play.
    bool cortado = local;
    float tt = 0.0f;
    while (tt < 1.0f) {
        tt += frame_time(h) / glide_seconds;
        // A long frame may carry tt past 1, for example to 1.02; the clamp makes the last pose the
        // exact end.
        const float k = std::clamp(tt, 0.0f, 1.0f);
        const plat::vec3 p = m.desde + (m.hasta - m.desde) * k;
        // The glide's height is measured from the ground, so the ground is added at each point and
        // the camera rises and sinks with the terrain.
        place_camera(f, {p.x, ground(f, p.x, p.z) + p.y, p.z},
                     m.pitch_desde + (m.pitch_hasta - m.pitch_desde) * k, m.yaw_desde);
        // The glide lasts 3 seconds, so the cut comes at about two thirds of the way and leaves
        // the last second for the fade.
        if (!cortado && game_time(h) - inicio >= glide_cut_after) {
            cortado = true;
            if (plat::image* negro = h.negroimg.get()) f.FadeImage2(false, *negro);
        }
        co_await plat::next_frame{};
    }
}

// What the first shot does before the fanfare, and at once when no slot could be filmed.
void show_battle(control::battle_flow& f, const battle_hud& h) {
    f.b.empezada = true;
    control::set_shown(h.imagencarga, false);
}

void start_fanfare(control::battle_flow& f, const battle_hud& h) {
    const plat::handle<plat::audio_source>& fuente = f.d.source;
    if (f.d.sonidos && fuente && h.music2) fuente->play_one_shot(h.music2, fanfare_volume);
    control::set_shown(h.barra, false);
}

void lift_start_picture(control::battle_flow& f, const battle_hud& h) {
    if (plat::image* fondo = h.imagenfondo.get()) f.FadeImage(true, *fondo);
}

// After the local slot the letterbox leaves and the camera flies up to play; after any
// other the next slot is filmed.
void end_of_slot(control::battle_flow& f, battle_hud& h, int player);

plat::routine introplayer(control::battle_flow& f, battle_hud& h, int player, bool primero) {
    // A slot with nobody to film is skipped and the chain goes on, so an empty slot cannot stop
    // the intro.
    if (!followed(f, player)) {
        plat::log_info("intro: slot " + std::to_string(player) + " has no soldier to film");
        // The next shot is the first in its place.
        if (primero) f.primerointrocamara = true;
        end_of_slot(f, h, player);
        co_return;
    }
    if (primero) {
        // The battle starts while the loading picture still covers it; show_battle takes the
        // picture away after the wait.
        f.b.empezada = true;
        co_await plat::wait_seconds(f.unsegundo);
        show_battle(f, h);
    }
    const control::intro_move m = shot_of(f, player);
    // The camera stands at the shot's start before the picture or the black in front of it is
    // lifted, so the jump is not seen.
    place_camera(f, m.desde, m.pitch_desde, m.yaw_desde);
    if (f.playero != nullptr) f.playero->posrcaux = 0.0f;
    set_caption(h, control::name_caption(name_of(f, player), wins_of(f, player)));
    co_await plat::wait_seconds(f.unsegundo);
    if (primero) {
        start_fanfare(f, h);
        co_await plat::wait_seconds(f.dossegundos);
        lift_start_picture(f, h);
    } else if (plat::image* negro = h.negroimg.get()) {
        // The slot before this one left the screen black, or on its way there.
        f.FadeImage2(true, *negro);
    }
    plat::task<> vuelo = fly(f, h, m);
    co_await vuelo;
    // Black covers the jump from the flight's end to the glide's start.
    if (plat::image* negro = h.negroimg.get()) f.FadeImage2(false, *negro);
    co_await plat::wait_seconds(f.unsegundo);
    const bool local = player == local_slot(f);
    // Without a division to show, the screen stays black, and the next slot or end_of_slot lifts
    // it.
    if (glided(f, player)) {
        plat::task<> planeo = glide(f, h, player, local);
        co_await planeo;
    }
    end_of_slot(f, h, player);
}

plat::routine cinemaquit(control::rect_ref bar, float velocidad) {
    plat::rect_transform* r = bar.get();
    if (r == nullptr) co_return;
    const float y0 = r->anchored_position().y;
    const float destino = -y0;
    const float paso = y0 > 0.0f ? -velocidad : velocidad;
    while (true) {
        // Looked up again after each wait, as the bar may have gone in the meantime.
        plat::rect_transform* rt = bar.get();
        if (rt == nullptr) co_return;
        const float y = rt->anchored_position().y + paso * rt->engine().time().delta_time();
        const bool llego = paso < 0.0f ? y <= destino : y >= destino;
        // The last step lands on the target itself, however far the frame would have carried it.
        rt->set_anchored_position({rt->anchored_position().x, llego ? destino : y});
        if (llego) co_return;
        co_await plat::next_frame{};
    }
}

// Called once for each slot, filmed or skipped. Only the local slot gets past the first test, so
// the closing steps run once per intro.
void end_of_slot(control::battle_flow& f, battle_hud& h, int player) {
    if (player != local_slot(f)) {
        f.empezarintro2();
        return;
    }
    if (f.primerointrocamara) {
        // No slot was filmed: the battle opens straight onto the final flight.
        f.primerointrocamara = false;
        // These are the first shot's opening steps, run here without its waits.
        show_battle(f, h);
        start_fanfare(f, h);
        lift_start_picture(f, h);
    }
    // The black is still up when the local slot had no glide to lift it.
    if (plat::image* negro = h.negroimg.get(); negro != nullptr && negro->alpha() > 0.0f) {
        f.FadeImage2(true, *negro);
    }
    set_caption(h, "");
    for (const control::rect_ref& bar : {h.cinema1, h.cinema2}) {
        h.start_routine(cinemaquit(bar, letterbox_speed * f.auypmnn));
    }
    // With no camera to fly, the intro is finished at once.
    if (f.playero == nullptr) {
        f.finintro();
        return;
    }
    const float z = f.playero->transform().position().z;
    // From z 330 the flight starts at 293, or at 367 for slot 1, which faces the other way.
    f.playero->camzaux = player == 1 ? z + flight_back : z - flight_back;
    f.playero->intro();
}

// The object is held by reference handle over the delay and shown only after it.
plat::routine activarmar(control::object_ref objeto, float delay) {
    co_await plat::wait_seconds(delay);
    control::set_shown(objeto, true);
}

plat::routine finintro_rut(control::battle_flow& f, battle_hud& h) {
    control::set_shown(h.cinema, false);
    for (const control::object_ref& o : {h.barras, h.bconfig, h.bocultarbarra, h.bhacercuadro}) {
        control::set_shown(o, true);
    }
    const int local = local_slot(f);
    int programados = 0;
    // Takes one frame for every possible division, owned or not, so the controls are released that
    // many frames later whatever the size of the army.
    for (int d = 0; d < f.b.Playerss * soldados::cantidaddivisiones; ++d) {
        // The range tests come first and guard the access to the list.
        const bool propia = d < f.b.divisioncont && d < static_cast<int>(f.b.divisioneslista.size()) &&
                            f.b.divisioneslista[d].player == local;
        if (propia) {
            const control::object_ref marcador =
                h.engine().find_object("marcador" + std::to_string(d), true);
            if (marcador) {
                // Only markers that were found are counted, so the delays have no gaps: 0, 0.02,
                // 0.04 seconds and so on.
                h.start_routine(activarmar(marcador, marker_stagger * static_cast<float>(programados)));
                ++programados;
            }
        }
        co_await plat::next_frame{};
    }
    // Cleared before the pending end is looked at below, so that the battle ends with the intro
    // already over.
    f.haciendointro = false;
    if (f.playero != nullptr) {
        f.playero->moverya = true;
        f.playero->start = true;
    }
    if (plat::rect_transform* banner = h.infointro ? h.infointro->get_component<plat::rect_transform>() : nullptr) {
        // On a screen 1000 high with auxpm2 at 1, this gives 762.
        const float y = static_cast<float>(plat::screen::height()) - banner_below_top * f.d.auxpm2;
        banner->set_anchored_position({banner->anchored_position().x, y});
    }
    if (f.d.sonidos && h.source3) h.source3->play();
    // A battle decided while it was not live ends now.
    if (f.finpendiente) f.end_battle();
}

plat::routine finrungamef_rut(control::battle_flow& f) {
    co_await plat::wait_seconds(f.unsegundo);
    f.finrungame = true;
    if (f.tienda != nullptr) f.tienda->quitarsonido();
    f.empezarintro();
}

plat::routine finrungamefonline_rut(control::battle_flow& f) {
    // An online battle is not started by battle_loaded, so this routine waits for the drawing
    // itself and then takes the same path.
    co_await plat::wait_until([&f] { return f.d.todocargado; });
    f.finrungamef();
}

// The name bars of a battle against the machine: the local player and the rival, with
// their factions' clan icons; a custom rival has no name.
void offline_name_bars(control::battle_flow& f, battle_hud& h) {
    // Without stored preferences the victory count shows as 0.
    const int victorias = f.prefs != nullptr ? pref::read(*f.prefs, pref::fraccion) : 0;
    const auto write = [&h](int slot, const std::string& texto) {
        if (plat::text* t = h.nombrev[slot].get()) t->set_content(texto);
    };
    // With a streak of 3 and 12 victories this reads "YOU 3C 12T".
    write(0, "YOU " + std::to_string(f.vic1) + "C " + std::to_string(victorias) + "T");
    // The factions are listed the other way round from the name bars: bar 0 takes entry 1, and bar
    // 1 takes entry 0.
    set_clan_icon(h.image8, f.d.fraccionrival[1]);
    write(1, std::to_string(f.vic2) + "C " + f.nombrerival);
    set_clan_icon(h.image9, f.d.fraccionrival[0]);
    if (f.session.modocustom) {
        write(1, "CUSTOM RIVAL");
        f.nombrerival1 = "CUSTOM RIVAL";
        write(0, "YOU");
    } else {
        // The rival's name arrives in nombrerival and has to move to slot 1 before slot 0 takes
        // "YOU". A second run would therefore give the rival the player's caption.
        f.nombrerival1 = f.nombrerival;
    }
    f.nombrerival = "YOU";
    f.victoriasrival = std::to_string(victorias);
    f.victoriasrival1 = std::to_string(f.vic2);
}

}  // namespace

// The HUD carries the routine, so without a HUD no intro is played.
void control::battle_flow::finrungamef() {
    if (control::battle_hud* h = hud.get()) h->start_routine(finrungamef_rut(*this));
}

void control::battle_flow::finrungamefonline() {
    if (control::battle_hud* h = hud.get()) h->start_routine(finrungamefonline_rut(*this));
}

void control::battle_flow::empezarintro() {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    if (playero != nullptr) playero->terreno = d.terreno.get();
    // Starts on the local slot, and empezarintro2 moves on before it films, so the local slot's
    // turn comes at the end.
    contplayers = local_slot(*this);
    // Has to come before the first shot, whose caption reads the names and counts set here.
    if (!session.partidaonline) offline_name_bars(*this, *h);
    empezarintro2();
}

void control::battle_flow::empezarintro2() {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    contplayers = control::next_intro_slot(contplayers, b.Playerss);
    h->start_routine(introplayer(*this, *h, contplayers, primerointrocamara));
    // The routine already has the flag's value as its argument. One that films nothing raises the
    // flag again before it passes the turn on.
    primerointrocamara = false;
}

void control::battle_flow::finintro() {
    if (control::battle_hud* h = hud.get()) h->start_routine(finintro_rut(*this, *h));
}
