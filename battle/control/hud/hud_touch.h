#pragma once

namespace control {
class battle_flow;
}

// HUD buttons and the camera share one touch.
namespace control {

// The touch belongs to the button pressed: the camera stops its pan and drag and ignores
// the touch until it is released.
void take_touch_for_control(battle_flow& flujo);

// Touches down this frame; 0 without a camera reading them.
int touches_down(const battle_flow& flujo);

// The battle scene's exit: the touch is the HUD's, and the app manager goes back to the
// menu, once however often it is pressed.
void leave_battle(battle_flow& flujo);

}  // namespace control
