// Time to generate the game's content: every asset registered under a content key or a
// built-in name, made as a first load makes it, by family and all together. Nothing is
// made before its first load, so this is the most a session could spend on it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/register_content.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/headless_runner.h"
#include "platform/core/object_template.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

namespace {

bool small_run() { return std::getenv("ORMGARD_BENCH_SMALL") != nullptr; }

template <class T>
void make_one(plat::content_registry& registry, const content::registered_asset& a,
              std::vector<plat::pending<plat::asset_handle<T>>>& loads) {
    if (a.builtin) {
        benchmark::DoNotOptimize(registry.builtin<T>(a.name));
    } else {
        loads.push_back(registry.load<T>(a.name));
    }
}

struct generation {
    plat::headless_runner runner;
    std::vector<content::registered_asset> assets;
    std::vector<plat::pending<plat::asset_handle<plat::object_template>>> templates;
    std::vector<plat::pending<plat::asset_handle<plat::mesh>>> meshes;
    std::vector<plat::pending<plat::asset_handle<plat::material>>> materials;
    std::vector<plat::pending<plat::asset_handle<plat::texture>>> textures;
    std::vector<plat::pending<plat::asset_handle<plat::sprite>>> sprites;
    std::vector<plat::pending<plat::asset_handle<plat::audio_clip>>> sounds;

    explicit generation(std::string_view family) {
        assets = content::register_content(runner.engine().content());
        std::erase_if(assets, [family](const auto& a) { return a.name.find(family) == std::string::npos; });
        if (small_run() && assets.size() > 3) assets.resize(3);
    }

    void make_all() {
        auto& registry = runner.engine().content();
        for (const auto& a : assets) {
            switch (a.kind) {
                case content::asset_kind::object_template: make_one(registry, a, templates); break;
                case content::asset_kind::mesh: make_one(registry, a, meshes); break;
                case content::asset_kind::material: make_one(registry, a, materials); break;
                case content::asset_kind::texture: make_one(registry, a, textures); break;
                case content::asset_kind::sprite: make_one(registry, a, sprites); break;
                case content::asset_kind::audio_clip: make_one(registry, a, sounds); break;
            }
        }
        // Keyed loads are made on the main thread's next step.
        runner.run_frames(1, 0.02);
    }
};

// Makes every registered asset whose name holds `family` (all of them for ""), on a
// fresh registry each time so nothing is reused.
void generate(benchmark::State& state, std::string_view family) {
    std::size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<generation>(family);
        state.ResumeTiming();
        g->make_all();
        state.PauseTiming();
        made = g->assets.size();
        g.reset();
        state.ResumeTiming();
    }
    state.counters["assets"] = static_cast<double>(made);
}

// What start-up pays: registering every key and built-in name, generating nothing.
void register_only(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto runner = std::make_unique<plat::headless_runner>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(content::register_content(runner->engine().content()));
        state.PauseTiming();
        runner.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(register_only)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, everything, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, troop_models, "modelos/")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, lod_meshes, "mesh")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, materials, ".mat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, flags, "banderas/")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, portraits, "capturas")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, battlefields, "mess/")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate, sounds, "sounds/")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
