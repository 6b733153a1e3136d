#include "app/battle_job.h"

#include "app/battle_steps.h"
#include "app/display.h"
#include "app/picture_output.h"
#include "battle/control/app_manager.h"
#include "battle/control/battle_camera_setup.h"
#include "battle/control/battle_scene.h"
#include "battle/control/camara.h"
#include "battle/render/offline_battle.h"
#include "battle/render/opponent_army.h"
#include "content/register_content.h"
#include "platform/audio/audio_output.h"
#include "platform/core/headless_runner.h"
#include "platform/device/app_quit.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

#include <chrono>
#include <memory>
#include <string>

namespace {

// 15 000 ticks are the 900 seconds a battle may last.
constexpr int tick_limit = 15000;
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

bool closed(display& shown) {
    return (shown.window() && shown.window()->quit_requested()) || plat::device::quit_requested();
}

// Runs frames until loading has ended; false, with the reason written, when the battle
// was not loaded.
bool load(soldados& batalla, frame_pacer& pacer, display& shown, std::ostream& err) {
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

}  // namespace

int run_battle_job(const launch_options& options, plat::prefs_store& prefs, std::ostream& out,
                   std::ostream& err) {
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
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
    const listasoldados catalogo(prefs);
    main_job_manager tienda;
    control::register_battle_scene(e, {&prefs, &catalogo, &input.touches, &tienda});
    e.load_scene(std::string(control::battle_scene_key));
    frame_pacer pacer(runner, shown.window() != nullptr);
    pacer.run_one();
    soldados* cargada = control::battle_manager(e);
    if (cargada == nullptr || cargada->playero == nullptr) {
        err << "The battle scene could not be built\n";
        return 2;
    }
    soldados& batalla = *cargada;
    // In a window the player commands slot 0 by mouse or touch once the intro hands over;
    // elsewhere the machine plays both sides. The intro gives the camera its ground.
    const bool player = shown.window() != nullptr;
    control::ready_offline_camera(*batalla.playero, batalla, {player ? &input.touches : nullptr, nullptr, &prefs});
    batalla.playero->tiemposumaord = turn_seconds;

    batalla.nombrerival = "COMPUTER";
    const std::string propio = stored_army(prefs);
    out << "Ormgard Online: your army against the computer on map 1, "
        << (player ? "commanded by you with the mouse or touch" : "the computer opponent commanding both sides")
        << "\n";
    load_battle_when_ready(batalla, propio, generated_opponent(propio, catalogo), 1);
    if (!load(batalla, pacer, shown, err)) return 2;

    const sim::hash_observer sin_observador;
    auto& steps = e.create_object("battle steps")
                      .add_component<battle_steps>(batalla, tick_limit, out, progress_ticks, sin_observador);

    // The picture runs for the frames asked (offscreen one, a window until it is closed);
    // without a window the battle then goes on undrawn to its end.
    const int picture_frames = options.frames.value_or(shown.mode() == display_mode::offscreen ? 1 : 0);
    bool reported = false;
    bool pictured = true;
    for (int frame = 0;; ++frame) {
        const bool picture_over = picture_frames > 0 && frame >= picture_frames;
        if (shown.window() ? picture_over || closed(shown) : steps.over()) break;
        if (picture_over && frame == picture_frames && shown.mode() == display_mode::offscreen) {
            if (options.screenshot) pictured = write_screenshot(*options.screenshot, shown, out, err);
            shown.graphics().backend().set_capture(false);
            if (plat::camera* vista = plat::camera::main(e)) vista->set_enabled(false);
            if (plat::scene_object* hud = e.find_object("Canvas")) hud->set_active(false);
        }
        pacer.run_one();
        if (steps.over() && !reported) {
            write_result(out, sim::result_of(batalla));
            reported = true;
        }
    }
    if (!reported) out << "battle left at tick " << batalla.tiempobucle << "\n";
    if (shown.window() && options.screenshot) {
        pictured = write_screenshot(*options.screenshot, shown, out, err);
    }
    return pictured ? 0 : 1;
}
