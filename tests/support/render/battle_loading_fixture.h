#pragma once

#include "battle/control/camera/camara.h"
#include "battle/render/battle_drawing.h"
#include "battle/render/loading/offline_battle.h"
#include "platform/core/headless_runner.h"
#include "platform/prefs/prefs_store.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace test_support {

// A headless engine with the game's generated content and the battle scene, to load
// battles from army strings. Every key the loading asks for is counted.
struct battle_loading_fixture {
    battle_loading_fixture();

    // Loads map `mapa` with the two armies; `before` may set further inputs (more slots,
    // factors) first. True when loading ended within the frame limit.
    bool load(std::string ejercito1, std::string ejercito2, int mapa = 1,
              const std::function<void(soldados&)>& before = {});
    // Runs frames until `condition` holds; false after `frames` frames.
    bool run_until(const std::function<bool()>& condition, int frames = 5000);

    soldados& b() { return *batalla; }
    battle_drawing& d() { return batalla->drawing(); }
    plat::engine& e() { return runner.engine(); }

    plat::headless_runner runner;
    plat::prefs_store prefs;
    std::unique_ptr<listasoldados> catalogo;
    soldados* batalla = nullptr;
    std::map<std::string, int> requested;
    // Frames each load waits, by key; none by default.
    std::function<int(std::string_view)> delay;
};

}  // namespace test_support
