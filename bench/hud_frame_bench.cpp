// A frame of the battle with its HUD at about 8,400 soldiers (four armies, the computer
// commanding every side), 1280 x 720, drawing to the recording backend: the battle scene
// as the game opens it, the intro played through, the armies fighting. A frame is the
// whole loop's frame (the frame step, the camera and HUD updates, the UI's layout and the
// draw submission) in the thread's processor time, the frame's fixed steps (the battle's
// ticks and the opponent's turns on them) taken out. The goal is under 6 ms. Reported: mean,
// median and 99th percentile per frame, the ticks' share taken out, draw calls and
// overlay batches per frame. ORMGARD_BENCH_SMALL=1 loads a small army against its
// generated opponent and measures a few frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/camera/battle_camera_setup.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/flow/battle_scene.h"
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"
#include "profile/preference_keys.h"
#include "frame_timing.h"
#include "mirrored_army.h"
#include "timed_ticks.h"

namespace {

bool small_run() { return std::getenv("ORMGARD_BENCH_SMALL") != nullptr; }

using frame_timing::percentile;
using frame_timing::thread_cpu_ms;

constexpr double frame_seconds = 1.0 / 30.0;
constexpr int target_soldiers = 8400;
// The soldiers the default army and its three generated opponents scale from: each
// division's count is rounded on its own and the kings stay one.
constexpr float four_army_soldiers = 6040.0f;
constexpr const char* small_army = "101587199112100300133200300";

struct hud_battle {
    plat::headless_runner runner;
    plat::prefs_store prefs;
    std::unique_ptr<listasoldados> catalogo;
    std::unique_ptr<plat::graphics> graphics;
    plat::recording_backend* backend = nullptr;
    std::unique_ptr<plat::ui_system> ui;
    plat::input touches;
    control::battle_manager* m = nullptr;
    timed_ticks* ticks = nullptr;

    plat::engine& e() { return runner.engine(); }
};

int dead(const soldados& b) {
    return static_cast<int>(std::count_if(b.soldiers.begin(), b.soldiers.end(),
                                          [](const soldados::soldado& s) { return !s.variable.vivo; }));
}

// The battle scene with its HUD, four armies loaded, the intro over and a twentieth of
// the soldiers fallen.
std::unique_ptr<hud_battle> battle_in_the_fight() {
    plat::screen::set_size(1280, 720);
    auto l = std::make_unique<hud_battle>();
    plat::engine& e = l->e();
    content::register_content(e.content());
    l->catalogo = std::make_unique<listasoldados>();
    auto backend = std::make_unique<plat::recording_backend>();
    l->backend = backend.get();
    l->graphics = std::make_unique<plat::graphics>(e, std::move(backend));
    l->ui = std::make_unique<plat::ui_system>(e);
    l->ui->attach(l->touches);
    control::register_battle_scene(e, {.prefs = &l->prefs, .catalogo = l->catalogo.get(), .toques = &l->touches});
    e.load_scene(std::string(control::battle_scene_key));
    l->runner.run_frames(1, frame_seconds);
    control::battle_manager* m = control::battle_manager_of(e);
    if (m == nullptr) return nullptr;
    control::battle_flow& f = m->flujo;
    control::ready_offline_camera(*f.playero, f, {nullptr, nullptr, &l->prefs});
    m->sesion.enemigos = {0, 1, 2, 3};
    const std::string propio = small_run() ? small_army : std::string(sim::default_army);
    const std::string rival = bench::mirrored_army(propio, *l->catalogo);
    std::array<std::string, 4> ejercitos{propio, rival, {}, {}};
    if (!small_run()) {
        m->sesion.Playerss = 4;
        ejercitos[2] = rival;
        ejercitos[3] = propio;
        m->batalla.multcant = m->batalla.multcant2 = static_cast<float>(target_soldiers) / four_army_soldiers;
    }
    m->sesion.mapa = 1;
    if (!l->runner.run_until([&] { return m->dibujo.todolisto; }, frame_seconds, 100000)) return nullptr;
    f.FadeImageinicio();
    m->dibujo.rungame(std::move(ejercitos));
    const bool cargada = l->runner.run_until([&] { return m->dibujo.loading_over() && f.cargada; }, frame_seconds, 100000);
    if (!cargada || !m->dibujo.todocargado) return nullptr;
    m->sesion.cantenemigos = m->sesion.Playerss;
    if (!l->runner.run_until([&] { return f.playero->start; }, frame_seconds, 100000)) return nullptr;
    const int meta = small_run() ? 1 : static_cast<int>(m->batalla.soldiers.size()) / 20;
    fight_undrawn(*m, [&] { return dead(m->batalla) >= meta; }, small_run() ? 200 : 8000);
    l->ticks = &m->object().add_component<timed_ticks>();
    l->m = m;
    return l;
}

void BM_HudFrame(benchmark::State& state) {
    static std::unique_ptr<hud_battle> l = battle_in_the_fight();
    if (!l) {
        state.SkipWithError("the battle did not load or its intro did not end");
        return;
    }
    const int calentamiento = small_run() ? 2 : 60;
    std::vector<double> tiempos;
    double fuera = 0.0;
    double llamadas = 0.0;
    double lotes = 0.0;
    int frame = 0;
    for (auto _ : state) {
        const double ticks_antes = l->ticks->ms;
        const double inicio = thread_cpu_ms();
        l->runner.run_frames(1, frame_seconds);
        const double ticks_ms = l->ticks->ms - ticks_antes;
        const double ms = thread_cpu_ms() - inicio - ticks_ms;
        state.SetIterationTime(ms / 1000.0);
        if (frame++ < calentamiento) continue;
        tiempos.push_back(ms);
        fuera += ticks_ms;
        const plat::recorded_frame& dibujado = l->backend->last_frame();
        llamadas += static_cast<double>(dibujado.draws.size());
        lotes += static_cast<double>(dibujado.overlay.size());
    }
    const double medidos = std::max<double>(static_cast<double>(tiempos.size()), 1.0);
    double suma = 0.0;
    for (const double t : tiempos) suma += t;
    state.counters["soldiers"] = static_cast<double>(l->m->batalla.soldiers.size());
    state.counters["dead"] = dead(l->m->batalla);
    state.counters["mean_ms"] = suma / medidos;
    state.counters["median_ms"] = percentile(tiempos, 0.5);
    state.counters["p99_ms"] = percentile(tiempos, 0.99);
    state.counters["ticks_ms"] = fuera / medidos;
    state.counters["draws"] = llamadas / medidos;
    state.counters["overlay_batches"] = lotes / medidos;
}
BENCHMARK(BM_HudFrame)->UseManualTime()->Iterations(small_run() ? 6 : 600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
