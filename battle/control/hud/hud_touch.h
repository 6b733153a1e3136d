#pragma once

class soldados;

// HUD buttons and the camera share one touch.
namespace control {

// The touch belongs to the button pressed: the camera stops its pan and drag and ignores
// the touch until it is released.
void take_touch_for_control(soldados& batalla);

// Touches down this frame; 0 without a camera reading them.
int touches_down(const soldados& batalla);

// The battle scene's exit: the touch is the HUD's, and the app manager goes back to the
// menu, once however often it is pressed.
void leave_battle(soldados& batalla);

}  // namespace control
