// The app's scene changes as a player waits for them: from the tap on the custom tab's
// start button to the battle scene's first frame, and from the results' EXIT to the main
// menu's first frame, each through the transition scene, whose own animation (its wipe,
// its picture's fade and 2 seconds) the counters give in game seconds. Drawn offscreen at
// 1280 x 720 (Mesa), frames last what they take, as in a window, so the time is what a
// player waits; undrawn (the recording backend, nothing submitted) the frames run at the
// fixed step and the time is the work alone. The `load` figures count from the end of
// the transition's animation: the unload, the load and the first frame of the scene. The
// menus and the battle in between go undrawn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/app_scenes.h"
#include "app/battle_menus/battlesoffline.h"
#include "app/menu/entrada.h"
#include "app/shell/advert_consent.h"
#include "app/shell/escenaintro.h"
#include "app/shell/scene_keys.h"
#include "app/shell/tienda.h"
#include "app/troop_unlocks.h"
#include "battle/control/flow/battle_manager.h"
#include "bench/menu_frames.h"
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/gl_backend.h"
#include "platform/render/graphics.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/recording_backend.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"
#include "profile/preference_keys.h"

namespace {

bool small_run() { return std::getenv("ORMGARD_BENCH_SMALL") != nullptr; }

constexpr double frame_seconds = 0.02;
constexpr int frame_limit = 60000;

// The app's scenes on the virtual clock, drawn offscreen when it can be.
struct app_rig {
    explicit app_rig(bool gl) : gl_wanted(gl) { start(); }
    bool gl_wanted;
    plat::headless_runner runner;
    plat::prefs_store prefs;
    plat::input input;
    plat::ui_system ui{runner.engine()};
    listasoldados catalogo;
    troop_unlocks desbloqueos{catalogo, prefs};
    advert_consent consent;
    std::unique_ptr<plat::offscreen_context> context;
    std::unique_ptr<plat::graphics> graphics;
    bool drawn_by_gl = false;

    void start() {
        plat::screen::set_size(1280, 720);
        plat::engine& e = runner.engine();
        std::string why_not;
        if (gl_wanted) context = plat::offscreen_context::create(1280, 720, why_not);
        drawn_by_gl = context != nullptr;
        if (context) {
            graphics = std::make_unique<plat::graphics>(e, std::make_unique<plat::gl_backend>(*context));
        } else {
            graphics = std::make_unique<plat::graphics>(e, std::make_unique<plat::recording_backend>());
        }
        // Drawn only while a change is timed.
        graphics->set_drawing(false);
        content::register_content(e.content());
        e.on_input([this] { input.sample(); });
        ui.attach(input);
        // A king and three archer divisions against the enemy's king: a short battle.
        pref::write(prefs, pref::soldados, "101300600133300650133200650133400650");
        register_app_scenes(e, {&prefs, &catalogo, &desbloqueos, &consent, nullptr, "https://example.test", {}, {}});
        e.load_scene(app_scenes::start_scene);
    }

    plat::engine& e() { return runner.engine(); }
    tienda* t() { return tienda_of(e()); }
    bool shown(std::string_view path) { return bench_menu::shown(runner.engine(), path); }
    template <class C>
    bool until(C condition) {
        return bench_menu::frames_until(runner, ui, condition, frame_limit, frame_seconds);
    }
    template <class C>
    C* on_canvas() {
        const plat::scene_object* o = e().find_object("Canvas");
        return o != nullptr ? o->get_component<C>() : nullptr;
    }
    bool menu_ready() {
        entrada* m = on_canvas<entrada>();
        return t() != nullptr && !t()->changing_scene() && m != nullptr && m->finintro;
    }
    bool to_custom_tab() {
        if (!until([&] { return menu_ready(); })) return false;
        ui.tap("battle");
        ui.tap("tutorial/battle2");
        if (!until([&] { return on_canvas<battlesoffline>() != nullptr && !t()->changing_scene(); })) return false;
        return ui.tap("tab2");
    }
};

struct measured {
    double wall_ms = 0.0;       // the whole change
    double loading_ms = 0.0;    // from the transition's end: the unload, the load and the first frame
    double game_seconds = 0.0;  // the whole change, on the game's clock
};

double ms_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Runs frames from now until `arrived` holds after a frame, timing them. Drawn, each frame
// lasts on the game's clock what the one before took, as in a window; undrawn, the fixed
// step.
template <class C>
measured time_until(app_rig& r, C arrived) {
    const float game_start = r.e().time().time();
    const auto start = std::chrono::steady_clock::now();
    auto after_transition = start;
    bool transition_over = false;
    double dt = frame_seconds;
    for (int i = 0; i < frame_limit && !arrived(); ++i) {
        if (!transition_over && r.t()->cargahecha) {
            transition_over = true;
            after_transition = std::chrono::steady_clock::now();
        }
        const auto frame_start = std::chrono::steady_clock::now();
        r.runner.run_frames(1, dt);
        if (r.drawn_by_gl) dt = std::max(ms_since(frame_start) / 1000.0, 1.0 / 60.0);
    }
    measured m;
    m.wall_ms = ms_since(start);
    m.loading_ms = transition_over ? ms_since(after_transition) : m.wall_ms;
    m.game_seconds = r.e().time().time() - game_start;
    return m;
}

void BM_SceneChanges(benchmark::State& state) {
    app_rig r(state.range(0) != 0);
    if (!r.until([&] { return r.t() != nullptr && r.t()->escena && r.t()->escena->empezada; })) {
        state.SkipWithError("the intro did not begin");
        return;
    }
    r.ui.tap("toque");
    double battle_ms = 0.0, menu_ms = 0.0, battle_s = 0.0, menu_s = 0.0, battle_load = 0.0, menu_load = 0.0;
    int vueltas = 0;
    for (auto _ : state) {
        if (!r.to_custom_tab()) {
            state.SkipWithError("the offline menu was not reached");
            return;
        }
        r.graphics->set_drawing(true);
        r.ui.tap("startcb");
        const measured a = time_until(r, [&] { return control::battle_manager_of(r.e()) != nullptr; });
        // The battle itself is fought undrawn.
        r.graphics->set_drawing(false);
        if (!r.until([&] { return control::battle_manager_of(r.e())->flujo.partida_acabada && r.shown("salirbueno"); })) {
            state.SkipWithError("the battle did not end");
            return;
        }
        r.graphics->set_drawing(true);
        r.ui.tap("salirbueno");
        const measured b = time_until(r, [&] { return r.on_canvas<entrada>() != nullptr; });
        r.graphics->set_drawing(false);
        state.SetIterationTime((a.wall_ms + b.wall_ms) / 1000.0);
        battle_ms += a.wall_ms;
        menu_ms += b.wall_ms;
        battle_s += a.game_seconds;
        menu_s += b.game_seconds;
        battle_load += a.loading_ms;
        menu_load += b.loading_ms;
        ++vueltas;
    }
    const double n = vueltas > 0 ? vueltas : 1;
    state.counters["to_battle_ms"] = battle_ms / n;
    state.counters["to_menu_ms"] = menu_ms / n;
    state.counters["to_battle_load_ms"] = battle_load / n;
    state.counters["to_menu_load_ms"] = menu_load / n;
    state.counters["to_battle_game_s"] = battle_s / n;
    state.counters["to_menu_game_s"] = menu_s / n;
    if (state.range(0) != 0 && !r.drawn_by_gl) state.SkipWithError("offscreen GL does not start here");
}
BENCHMARK(BM_SceneChanges)
    ->Apply([](benchmark::internal::Benchmark* b) {
        b->Arg(0);
        if (!small_run()) b->Arg(1);
    })
    ->ArgName("gl")
    ->Iterations(small_run() ? 1 : 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
