#include "app/app_job.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/app_scenes.h"
#include "app/battle_logs.h"
#include "app/battle_results.h"
#include "app/direct_battle.h"
#include "app/display.h"
#include "app/online_clients.h"
#include "app/online_quit.h"
#include "app/picture_output.h"
#include "app/shell/advert_consent.h"
#include "app/shell/scene_keys.h"
#include "app/shell/tienda.h"
#include "app/troop_unlocks.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/sim/battle_harness.h"
#include "content/register_content.h"
#include "platform/audio/audio_output.h"
#include "platform/core/headless_runner.h"
#include "platform/core/random.h"
#include "platform/device/advert_service.h"
#include "platform/device/app_quit.h"
#include "platform/device/consent_service.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "platform/web/poll_each_frame.h"

namespace {

constexpr int progress_ticks = 300;
// A tour takes tens of thousands of frames; one that goes on far past that has lost its way.
constexpr long long tour_frame_limit = 400000;
// The menus' draws follow this seed in a run without a player, so its tour is the same
// every time.
constexpr std::int32_t tour_seed = 1;

// Frames follow the wall clock in a window and in an online battle, whose peers and
// services keep real time; elsewhere each frame is one fixed step, so a run without a
// screen goes as fast as it can and the same every time. Without a screen's refresh to
// wait for, a real-time frame lasts at least one fixed step.
class frame_pacer {
public:
    frame_pacer(plat::headless_runner& runner, bool real_time, bool screen)
        : runner_(runner), real_time_(real_time), screen_(screen), last_(std::chrono::steady_clock::now()) {}

    void run_one() {
        double seconds = runner_.engine().time().fixed_delta_time();
        if (real_time_) {
            if (!screen_) std::this_thread::sleep_until(last_ + std::chrono::duration<double>(seconds));
            const auto now = std::chrono::steady_clock::now();
            seconds = std::chrono::duration<double>(now - last_).count();
            last_ = now;
        }
        runner_.run_frames(1, seconds);
    }

private:
    plat::headless_runner& runner_;
    bool real_time_;
    bool screen_;
    std::chrono::steady_clock::time_point last_;
};

void write_alive(std::ostream& out, const soldados& b) {
    out << "tick " << b.tiempobucle << ": alive " << sim::live_soldiers(b, 0) << " against "
        << sim::live_soldiers(b, 1) << "\n";
}

// What the job writes of each battle: its progress every `progress_ticks`, once more at
// the tick it was decided, and its results; or why it could not be loaded.
class battle_report {
public:
    explicit battle_report(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    bool results_written() const { return resultados_; }

    // After each frame; false once a battle has failed to load.
    bool follow(plat::engine& e) {
        control::battle_manager* m = control::battle_manager_of(e);
        if (m == nullptr) return true;
        if (m != seguida_.get()) start_following(*m);
        if (m->dibujo.load_failure && !informado_) {
            err_ << "The battle could not be loaded: " << *m->dibujo.load_failure << "\n";
            informado_ = true;
            return false;
        }
        if (m->flujo.partida_acabada && !informado_) {
            battle_results::write(out_, m->flujo);
            informado_ = true;
            resultados_ = true;
            m->on_tick = nullptr;
        }
        return true;
    }

private:
    void start_following(control::battle_manager& m) {
        seguida_ = m;
        informado_ = false;
        resultados_ = false;
        write_alive(out_, m.batalla);
        m.on_tick = [&m, &out = out_, decidida = false](int tick) mutable {
            const bool recien = m.batalla.decidida && !decidida;
            decidida = m.batalla.decidida;
            if (tick % progress_ticks == 0 || recien) write_alive(out, m.batalla);
        };
    }

    std::ostream& out_;
    std::ostream& err_;
    plat::handle<control::battle_manager> seguida_;
    bool informado_ = false;
    bool resultados_ = false;
};

bool closed(display& shown) {
    return (shown.window() && shown.window()->quit_requested()) || plat::device::quit_requested();
}

}  // namespace

int run_app(const launch_options& options, const online_settings& online, plat::prefs_store& prefs,
            std::ostream& out, std::ostream& err, tour_plan plan) {
    plat::device::clear_quit_request();
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    const auto clients = std::make_shared<online_clients>(e.main_thread(), online);
    plat::poll_each_frame(e, std::weak_ptr<online_clients>(clients));
    display shown(options.mode, e, out);
    if (shown.mode() == display_mode::headless && options.screenshot) {
        err << "No screenshot without a picture\n";
        return 1;
    }
    const bool player = shown.window() != nullptr;
    plat::random::app().seed(player ? static_cast<std::int32_t>(std::chrono::system_clock::now().time_since_epoch().count())
                                    : tour_seed);
    // Sound wherever there is a picture (SDL's dummy driver without a sound card);
    // headless there is no device.
    plat::audio_output sound(shown.mode() == display_mode::headless ? plat::audio_mode::none
                                                                     : plat::audio_mode::device);
    window_input input;
    if (plat::window* w = shown.window()) input.attach(e, *w);
    // The UI hears the touches after the window's events have come in.
    plat::ui_system ui(e);
    ui.attach(input.touches);
    if (options.screenshot) shown.keep_pictures();
    // Headless nothing is ever seen: no frame is drawn.
    if (shown.mode() == display_mode::headless) shown.graphics().set_drawing(false);

    battle_logs logs(options.hash_log, options.commit_log);
    if (!logs.opened()) {
        err << "A test log cannot be written\n";
        return 1;
    }

    content::register_content(e.content());
    listasoldados catalogo;
    troop_unlocks desbloqueos(catalogo, prefs);
    // The player's consent is kept beside the preferences, as the service keeps it.
    std::optional<plat::prefs_store> consent_memory;
    if (!prefs.file().empty()) consent_memory.emplace(prefs.file().parent_path() / "consent");
    plat::device::consent_service consent(e, {options.adverts.consent, options.adverts.privacy_options},
                                          consent_memory ? &*consent_memory : nullptr);
    plat::device::advert_service adverts(e, {options.adverts.loads_fail, options.adverts.shows_fail});
    advert_consent consentimiento{&consent, &adverts, options.adverts.rewarded_unit, {}};
    // Without a player nobody touches a battle: the machine commands both sides.
    // The scenes end with the engine, after the online clients: their ranking clients send
    // nothing once the loop has stopped.
    const ranking_client_factory rankings = [c = clients.get()](plat::prefs_store& p) { return c->make_ranking_client(p); };
    register_app_scenes(e, {&prefs, &catalogo, &desbloqueos, &consentimiento, player ? &input.touches : nullptr,
                            options.store_link, rankings, clients->links()});
    e.load_scene(app_scenes::start_scene);
    std::optional<direct_battle> directa;
    if (options.battle) directa.emplace(*options.battle, player, out);
    out << "Ormgard Online: "
        << (directa ? (player ? "straight into an online battle" : "an online battle, the computer commanding this side")
                    : (player ? "the intro, then the main menu"
                              : "a tour of the menus and a custom battle, the computer commanding both sides"))
        << "\n";

    frame_pacer pacer(runner, player || directa, player);
    battle_report report(out, err);
    std::optional<app_tour> tour;
    if (!player && !directa) tour.emplace(e, ui, std::move(plan), out);
    const int picture_frames = options.frames.value_or(shown.mode() == display_mode::offscreen ? 1 : 0);
    bool pictured = true;
    bool failed = false;  // a battle did not load, and nobody is there to go back to the menu
    for (long long frame = 0;; ++frame) {
        if (closed(shown) || (tour && tour->done()) || (directa && directa->done())) break;
        if (player && picture_frames > 0 && frame == picture_frames) break;
        if (tour && frame == tour_frame_limit) {
            err << "The tour did not end: it stopped at " << tour->where() << "\n";
            return 2;
        }
        pacer.run_one();
        if (!report.follow(e)) {
            if (!player) {
                failed = true;
                break;
            }
            if (tienda* t = tienda_of(e)) t->cargarescena1();
        }
        logs.follow(e);
        if (tour) tour->step();
        if (directa) directa->step(e, report.results_written());
        if (shown.mode() == display_mode::offscreen && frame + 1 == picture_frames) {
            if (options.screenshot) pictured = write_screenshot(*options.screenshot, shown, out, err);
            // The picture is over: the tour goes on undrawn.
            shown.graphics().set_drawing(false);
        }
    }
    if (player && options.screenshot) pictured = write_screenshot(*options.screenshot, shown, out, err);
    leave_online_battle(e, [&pacer] { pacer.run_one(); });
    if (failed) return 2;
    return pictured ? 0 : 1;
}
