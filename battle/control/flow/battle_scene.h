#pragma once

#include <string_view>

class listasoldados;

namespace control {
class app_manager;
class unlock_offers;
}

namespace plat {
class engine;
class input;
class prefs_store;
class scene;
}  // namespace plat

// The battle scene, content scene "game": the object "soldados" with the battle manager
// and the computer opponent, the main camera with its battle camera over the field, and
// the HUD with the offline set-up; then the scene start of the battle's parts. The set-up
// loads a story or custom battle into it as the app manager's battle type says.
namespace control {

inline constexpr std::string_view battle_scene_key = "game";

// What the scene takes from the app: everything here outlives the scene.
struct battle_scene_setup {
    plat::prefs_store* prefs = nullptr;
    const listasoldados* catalogo = nullptr;
    plat::input* toques = nullptr;  // the frame's touches; none: the camera takes no touch
    app_manager* tienda = nullptr;
    unlock_offers* catalogo_dialogo = nullptr;  // what the unlock dialog may offer
    // Without the HUD there is no intro either: the crowd's own pictures and benchmarks
    // see the field alone.
    bool with_hud = true;
};

// Makes the scene loadable under `battle_scene_key`.
void register_battle_scene(plat::engine& e, battle_scene_setup setup);
// Builds the scene into `escena`, for a builder that finds its setup as the scene loads.
void build_battle_scene(plat::scene& escena, const battle_scene_setup& setup);

}  // namespace control
