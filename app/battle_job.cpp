#include "app/battle_job.h"

#include "app/battle_results.h"
#include "app/display.h"
#include "app/online_clients.h"
#include "app/picture_output.h"
#include "app/troop_unlocks.h"
#include "battle/control/camera/battle_camera_setup.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/app_manager.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/flow/battle_scene.h"
#include "battle/control/flow/offline_battle.h"
#include "battle/control/hud/hud_widgets.h"
#include "battle/control/opponent/computer_opponent.h"
#include "battle/control/opponent/opponent_army.h"
#include "battle/sim/battle_harness.h"
#include "content/register_content.h"
#include "platform/audio/audio_output.h"
#include "platform/core/headless_runner.h"
#include "platform/device/app_quit.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "platform/web/poll_each_frame.h"

#include <chrono>
#include <memory>
#include <string>

namespace {

// The battle's own time limit ends it at 15 000 ticks; a run that goes on well past that
// has lost its way and stops.
constexpr int tick_limit = 20000;
constexpr int progress_ticks = 300;
constexpr int turn_seconds = 5;
// Loading that has not ended after this many frames is reported as stuck.
constexpr int loading_frame_limit = 20000;

// Frames follow the wall clock in a window; elsewhere each frame is one fixed step, so a
// run without a screen goes as fast as it can and the same every time.
class frame_pacer {
public:
    frame_pacer(plat::headless_runner& runner, bool real_time)
        : runner_(runner), real_time_(real_time), last_(std::chrono::steady_clock::now()) {}

    void run_one() {
        double seconds = runner_.engine().time().fixed_delta_time();
        if (real_time_) {
            const auto now = std::chrono::steady_clock::now();
            seconds = std::chrono::duration<double>(now - last_).count();
            last_ = now;
        }
        runner_.run_frames(1, seconds);
    }

private:
    plat::headless_runner& runner_;
    bool real_time_;
    std::chrono::steady_clock::time_point last_;
};

// The app manager the battle asks things of, until the menus bring it: there is no menu
// music to fade out, and leaving the battle ends the game.
class main_job_manager final : public control::app_manager {
public:
    void quitarsonido() override {}
    void cargarescena1() override { plat::device::request_quit(); }
};

// After the results a window offers the next battle, a new one of the same armies,
// beside the way out.
void offer_next_battle(plat::engine& e, control::battle_flow& f, bool& siguiente) {
    plat::scene_object* canvas = e.find_object("Canvas");
    if (canvas == nullptr) return;
    control::hud_widgets::button(*canvas, "siguiente", {{1.0f, 0.0f}, {-62.0f, 150.0f}, {230.0f, 72.0f}}, "NEXT BATTLE",
                                 [&f] { f.controltoque(); }, [&siguiente] { siguiente = true; }, 20);
}

void write_alive(std::ostream& out, const soldados& b) {
    out << "tick " << b.tiempobucle << ": alive " << sim::live_soldiers(b, 0) << " against "
        << sim::live_soldiers(b, 1) << "\n";
}

// The battle's progress every `progress_ticks`, and once more at the tick it was decided.
void watch_progress(control::battle_manager& m, std::ostream& out) {
    write_alive(out, m.batalla);
    m.on_tick = [&m, &out, decidida = false](int tick) mutable {
        const bool recien = m.batalla.decidida && !decidida;
        decidida = m.batalla.decidida;
        if (tick % progress_ticks == 0 || recien) write_alive(out, m.batalla);
    };
}

bool closed(display& shown) {
    return (shown.window() && shown.window()->quit_requested()) || plat::device::quit_requested();
}

// Runs frames until loading has ended; false, with the reason written, when the battle
// was not loaded.
bool load(const battle_drawing& batalla, frame_pacer& pacer, display& shown, std::ostream& err) {
    for (int frame = 0; !batalla.loading_over(); ++frame) {
        if (closed(shown)) return false;
        if (frame == loading_frame_limit) {
            err << "The battle could not be loaded: loading did not end\n";
            return false;
        }
        pacer.run_one();
    }
    if (!batalla.load_failure) return true;
    err << "The battle could not be loaded: " << *batalla.load_failure << "\n";
    return false;
}

// What one battle of the main job came to.
enum class battle_end { quit, next };

struct battle_job {
    plat::engine& e;
    display& shown;
    window_input& input;
    frame_pacer& pacer;
    plat::prefs_store& prefs;
    listasoldados& catalogo;
    troop_unlocks& desbloqueos;
    main_job_manager& tienda;
    const launch_options& options;
    std::ostream& out;
    std::ostream& err;
    bool pictured = true;
};

// Loads the battle of `propio` against `rival` into a new battle scene; null, with the
// reason written, when it could not be loaded.
control::battle_manager* load_new_battle(battle_job& j, const std::string& propio, const std::string& rival) {
    j.e.load_scene(std::string(control::battle_scene_key));
    j.pacer.run_one();
    control::battle_manager* cargada = control::battle_manager_of(j.e);
    if (cargada == nullptr || cargada->flujo.playero == nullptr) {
        j.err << "The battle scene could not be built\n";
        return nullptr;
    }
    control::battle_flow& flujo = cargada->flujo;
    // In a window the player commands slot 0 by mouse or touch once the intro hands over;
    // elsewhere the machine plays both sides. The intro gives the camera its ground.
    const bool player = j.shown.window() != nullptr;
    if (flujo.maquina != nullptr) flujo.maquina->tiemposumaord = turn_seconds;
    control::ready_offline_camera(*flujo.playero, flujo, {player ? &j.input.touches : nullptr, nullptr, &j.prefs});
    flujo.nombrerival = "COMPUTER";
    flujo.catalogo_dialogo = &j.desbloqueos;
    control::load_battle_when_ready(flujo, {propio, rival, {}, {}}, 1);
    if (!load(cargada->dibujo, j.pacer, j.shown, j.err)) return nullptr;
    return cargada;
}

// The battle is over for the job once its end has run, or when it went on far too long.
bool battle_over(const control::battle_manager& m) {
    return m.flujo.partida_acabada || m.batalla.tiempobucle >= tick_limit;
}

// Plays a loaded battle to its end and its results. The picture runs for the frames
// asked (offscreen one, a window until it is closed); without a window the battle then
// goes on undrawn to its end, and the results' figures are written.
battle_end play(battle_job& j, control::battle_manager& m, bool primera) {
    plat::engine& e = j.e;
    display& shown = j.shown;
    watch_progress(m, j.out);
    // A next battle runs in the window until it is closed, whatever frames were asked.
    const int picture_frames =
        primera ? j.options.frames.value_or(shown.mode() == display_mode::offscreen ? 1 : 0) : 0;
    bool siguiente = false;
    bool reported = false;
    for (int frame = 0;; ++frame) {
        const bool picture_over = picture_frames > 0 && frame >= picture_frames;
        // Offscreen the picture may go on over the results until its frames are done.
        const bool done = reported && (frame > picture_frames || picture_frames == 0);
        if (shown.window() ? picture_over || closed(shown) || siguiente : done) break;
        if (picture_over && frame == picture_frames && shown.mode() == display_mode::offscreen) {
            if (j.options.screenshot) j.pictured = write_screenshot(*j.options.screenshot, shown, j.out, j.err);
            shown.graphics().backend().set_capture(false);
            if (plat::camera* vista = plat::camera::main(e)) vista->set_enabled(false);
            if (plat::scene_object* hud = e.find_object("Canvas")) hud->set_active(false);
        }
        j.pacer.run_one();
        if (battle_over(m) && !reported) {
            battle_results::write(j.out, m.flujo);
            if (shown.window()) offer_next_battle(e, m.flujo, siguiente);
            reported = true;
        }
    }
    if (!reported) j.out << "battle left at tick " << m.batalla.tiempobucle << "\n";
    if (siguiente) return battle_end::next;
    if (shown.window() && j.options.screenshot) {
        j.pictured = write_screenshot(*j.options.screenshot, shown, j.out, j.err);
    }
    return battle_end::quit;
}

}  // namespace

int run_battle_job(const launch_options& options, const online_settings& online, plat::prefs_store& prefs,
                   std::ostream& out, std::ostream& err) {
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    const auto clients = std::make_shared<online_clients>(e.main_thread(), online);
    plat::poll_each_frame(e, std::weak_ptr<online_clients>(clients));
    display shown(options.mode, e, out);
    if (shown.mode() == display_mode::headless && options.screenshot) {
        err << "No screenshot without a picture\n";
        return 1;
    }
    // Sound wherever there is a picture (SDL's dummy driver without a sound card);
    // headless there is no device.
    plat::audio_output sound(shown.mode() == display_mode::headless ? plat::audio_mode::none
                                                                     : plat::audio_mode::device);
    window_input input;
    if (plat::window* w = shown.window()) input.attach(e, *w);
    // The HUD hears the touches after the window's events have come in.
    plat::ui_system ui(e);
    ui.attach(input.touches);
    if (options.screenshot) shown.keep_pictures();

    content::register_content(e.content());
    listasoldados catalogo;
    troop_unlocks desbloqueos(catalogo, prefs);
    main_job_manager tienda;
    control::register_battle_scene(e, {&prefs, &catalogo, &input.touches, &tienda});
    frame_pacer pacer(runner, shown.window() != nullptr);
    battle_job j{e, shown, input, pacer, prefs, catalogo, desbloqueos, tienda, options, out, err};

    const std::string propio = control::stored_army(prefs);
    const std::string rival = control::generated_opponent(propio, catalogo);
    out << "Ormgard Online: your army against the computer on map 1, "
        << (shown.window() ? "commanded by you with the mouse or touch" : "the computer opponent commanding both sides")
        << "\n";
    for (int batalla = 0;; ++batalla) {
        control::battle_manager* cargada = load_new_battle(j, propio, rival);
        if (cargada == nullptr) return 2;
        if (play(j, *cargada, batalla == 0) != battle_end::next) break;
        out << "the next battle, the same armies\n";
    }
    return j.pictured ? 0 : 1;
}
