#pragma once

#include <string_view>

class listasoldados;

namespace control {
class app_manager;
}

namespace plat {
class engine;
class input;
class prefs_store;
}  // namespace plat

// The battle scene, content scene "game": the object "soldados" with the battle manager
// and the computer opponent, the main camera with its battle camera over the field, and
// the HUD; then the scene start of the battle's parts. A battle is then loaded into it.
namespace control {

inline constexpr std::string_view battle_scene_key = "game";

// What the scene takes from the app: everything here outlives the scene.
struct battle_scene_setup {
    plat::prefs_store* prefs = nullptr;
    const listasoldados* catalogo = nullptr;
    plat::input* toques = nullptr;  // the frame's touches; none: the camera takes no touch
    app_manager* tienda = nullptr;
    // Without the HUD there is no intro either: the crowd's own pictures and benchmarks
    // see the field alone.
    bool with_hud = true;
};

// Makes the scene loadable under `battle_scene_key`.
void register_battle_scene(plat::engine& e, battle_scene_setup setup);

}  // namespace control
