#pragma once

namespace control {
class battle_flow;
}

namespace plat {
class scene;
class scene_object;
}  // namespace plat

namespace control {

class battle_hud;

// Builds the battle scene's HUD in `escena`: the canvas "Canvas" with every HUD object the
// battle's HUD operations use and the later HUD parts find by name, its buttons bound to
// those operations on `batalla`, and the HUD record on the canvas, which `batalla.hud`
// then names; the controls' HUD references and clips, and the camera's selection box when
// `batalla` has its camera. The one-shot sound source goes on `sonido` (the battle
// manager's object).
battle_hud& build_battle_hud(plat::scene& escena, battle_flow& flujo, plat::scene_object& sonido);

}  // namespace control
