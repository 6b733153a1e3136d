#pragma once

class camara;

namespace plat {
class input;
class prefs_store;
class terrain;
}  // namespace plat

// The battle camera readied for an offline battle against the machine.
namespace control {

class battle_flow;

struct camera_inputs {
    plat::input* toques = nullptr;  // none: nobody touches the battle, the machine plays both
    plat::terrain* terreno = nullptr;
    const plat::prefs_store* prefs = nullptr;
};

// Readies the battle camera on the scene's main camera object for the battle of `flujo`:
// its touches, ground and stored settings, orders into the battle's own queue, the
// computer opponent for slot 1, and slot 0 for the local player when there are touches,
// else for the machine as well.
void ready_offline_camera(camara& c, battle_flow& flujo, const camera_inputs& entradas);

// The camera behind the middle of the local player's army, facing the middle of the
// others, at a playing height: where the player takes over until the intro hands over.
void look_over_own_army(camara& c);

// The battle's controls go live from the camera's pose: its height over the ground,
// within the camera's limits, is where the gestures take it from; the opponent's turns
// and the touches begin.
void start_controls(camara& c);

}  // namespace control
