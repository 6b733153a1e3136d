// The army builder's map with a full army of 15 divisions: the time to build the map from
// the stored army (from the build's start to its end, undrawn, on the virtual clock, so
// the figure is the work alone; the build also waits one frame a division), the CPU time
// of one frame of the map drawn (the recording backend: the draws are made and submitted,
// the GPU's share is not counted) with the camera high over the army and close to it,
// and the cost of one save of the stored army, which a drag would pay every frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_scenes.h"
#include "app/army/pantallaarmy.h"
#include "app/menu/entrada.h"
#include "app/shell/advert_consent.h"
#include "app/troop_unlocks.h"
#include "battle/sim/default_armies.h"
#include "bench/menu_frames.h"
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"
#include "profile/preference_keys.h"

namespace {

constexpr double frame_seconds = 0.02;
constexpr int frame_limit = 20000;
// The default army and one more infantry division: 15.
const std::string full_army = std::string(sim::default_army) + "113077627";

struct map_rig {
    plat::headless_runner runner;
    plat::prefs_store prefs;
    plat::input input;
    plat::ui_system ui{runner.engine()};
    listasoldados catalogo;
    troop_unlocks desbloqueos{catalogo, prefs};
    advert_consent consent;
    std::unique_ptr<plat::graphics> graphics;

    map_rig() {
        plat::screen::set_size(1280, 720);
        plat::engine& e = runner.engine();
        graphics = std::make_unique<plat::graphics>(e, std::make_unique<plat::recording_backend>());
        graphics->set_drawing(false);
        content::register_content(e.content());
        e.on_input([this] { input.sample(); });
        ui.attach(input);
        pref::write(prefs, pref::soldados, full_army);
        pref::write(prefs, pref::fraccion, 20);  // past the help of a new player
        register_app_scenes(e, {&prefs, &catalogo, &desbloqueos, &consent, &input, "https://example.test", {}, {}});
        e.load_scene("tessavar");
        runner.run_frames(1, frame_seconds);
    }
    entrada& menu() { return *runner.engine().find_object("Canvas")->get_component<entrada>(); }
    bool shown(std::string_view path) { return bench_menu::shown(runner.engine(), path); }
    template <class C>
    bool until(C condition) {
        return bench_menu::frames_until(runner, ui, condition, frame_limit, frame_seconds);
    }
    // Up to the first frame of the map's build.
    bool to_build_start() {
        return until([&] { return menu().finintro; }) && ui.tap("customize") && until([&] { return menu().construyendo; });
    }
    bool built() { return until([&] { return !menu().construyendo && !shown("entrada1"); }); }
};

void BM_ArmyMapBuild(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto r = std::make_unique<map_rig>();
        if (!r->to_build_start()) {
            state.SkipWithError("the map's build did not start");
            return;
        }
        const auto before = r->runner.engine().time().frame_count();
        state.ResumeTiming();
        while (r->menu().construyendo) r->runner.run_frames(1, frame_seconds);
        state.PauseTiming();
        frames = static_cast<int>(r->runner.engine().time().frame_count() - before);
        if (r->menu().listaobjeto.size() != 15) state.SkipWithError("not the whole army");
        r.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ArmyMapBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// arg 0: the camera high over the army (far poses); 1: close to a division (idle animation).
void BM_ArmyMapFrame(benchmark::State& state) {
    map_rig r;
    if (!r.to_build_start() || !r.built()) {
        state.SkipWithError("the map was not built");
        return;
    }
    pantallaarmy& mapa = *r.menu().pantallaarmyscript;
    if (state.range(0) == 1) mapa.inicio(r.menu().listaobjeto[7]->transform().position(), true);
    r.graphics->set_drawing(true);
    r.runner.run_frames(5, frame_seconds);
    for (auto _ : state) r.runner.run_frames(1, frame_seconds);
}
BENCHMARK(BM_ArmyMapFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One write and save of the stored army to a file, as a store on a phone would.
void BM_StoredArmySave(benchmark::State& state) {
    const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "ormgard_army_save_bench";
    std::filesystem::create_directories(carpeta);
    plat::prefs_store prefs(carpeta / "prefs.txt");
    int paso = 0;
    for (auto _ : state) {
        pref::write(prefs, pref::soldados, full_army.substr(0, full_army.size() - 3) + std::to_string(100 + paso++ % 800));
        benchmark::DoNotOptimize(prefs.save());
    }
    std::filesystem::remove_all(carpeta);
}
BENCHMARK(BM_StoredArmySave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
