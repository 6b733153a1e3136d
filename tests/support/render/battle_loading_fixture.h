#pragma once

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/render/battle_drawing.h"
#include "platform/core/headless_runner.h"
#include "platform/prefs/prefs_store.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace test_support {

// A headless engine with the game's generated content and the battle scene, to load
// battles from army strings. Every key the loading asks for is counted.
struct battle_loading_fixture {
    using armies = std::array<std::string, 4>;

    battle_loading_fixture();

    // Loads map `mapa` with the two armies; `before` may set further inputs (more slots and
    // their armies, factors) first. True when loading ended within the frame limit.
    bool load(std::string ejercito1, std::string ejercito2, int mapa = 1,
              const std::function<void(control::battle_manager&, armies&)>& before = {});
    // The battle camera `altura` over the point and behind it, looking at it.
    void look_from_above(plat::vec3 hacia, float altura);
    // Runs frames until `condition` holds; false after `frames` frames.
    bool run_until(const std::function<bool()>& condition, int frames = 5000);

    soldados& b() { return manager->batalla; }
    battle_drawing& d() { return manager->dibujo; }
    control::battle_flow& flow() { return manager->flujo; }
    battle_session& session() { return manager->sesion; }
    plat::engine& e() { return runner.engine(); }

    plat::headless_runner runner;
    plat::prefs_store prefs;
    std::unique_ptr<listasoldados> catalogo;
    control::battle_manager* manager = nullptr;
    std::map<std::string, int> requested;
    // Frames each load waits, by key; none by default.
    std::function<int(std::string_view)> delay;
};

}  // namespace test_support
