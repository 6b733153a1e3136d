// Loading a battle headless: content made on first load, the battle scene with its HUD,
// the shared materials, then rungame from the terrain to the placing orders, every load one
// frame of the loop on a virtual clock. Two armies (the default army against its
// generated opponent, about 3,000 soldiers) and four default armies (about 6,400). The
// goal is under 2 s a battle. ORMGARD_BENCH_SMALL loads a king and two divisions a side.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "battle/control/flow/battle_manager.h"
#include "battle/control/flow/battle_scene.h"
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"
#include "mirrored_army.h"

namespace {

bool small() { return std::getenv("ORMGARD_BENCH_SMALL") != nullptr; }

std::string army() { return small() ? "101587199112100300133200300" : std::string(sim::default_army); }

void BM_LoadBattle(benchmark::State& state) {
    const int jugadores = static_cast<int>(state.range(0));
    int frames = 0;
    int soldiers = 0;
    for (auto _ : state) {
        plat::headless_runner runner;
        content::register_content(runner.engine().content());
        plat::prefs_store prefs;
        const listasoldados catalogo;
        control::register_battle_scene(runner.engine(), {&prefs, &catalogo});
        runner.engine().load_scene(std::string(control::battle_scene_key));
        runner.run_frames(1, 0.02);
        control::battle_manager& m = *control::battle_manager_of(runner.engine());
        m.sesion.Playerss = jugadores;
        m.sesion.mapa = 1;
        runner.run_until([&] { return m.dibujo.todolisto; }, 0.02, 100000);
        m.dibujo.rungame({army(), bench::mirrored_army(army(), catalogo), army(), army()});
        frames = 0;
        runner.run_until([&] { return ++frames, m.dibujo.loading_over(); }, 0.02, 100000);
        if (!m.dibujo.todocargado) state.SkipWithError("the battle did not load");
        soldiers = m.batalla.playersize;
    }
    state.counters["frames"] = frames;
    state.counters["soldiers"] = soldiers;
}
BENCHMARK(BM_LoadBattle)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
