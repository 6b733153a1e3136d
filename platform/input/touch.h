#pragma once

#include "platform/core/math.h"

namespace plat {

enum class touch_phase { began, moved, stationary, ended, cancelled };

// One finger on the screen as the frame sees it. Positions are in pixels with the origin
// at the bottom-left corner and y up.
struct touch {
    int finger_id = 0;
    vec2 position{0.0f};
    // Movement since the previous frame; zero on the frame the finger went down.
    vec2 delta_position{0.0f};
    touch_phase phase = touch_phase::began;
    // Set when the touch began on an interactive widget: it belongs to the UI until it ends.
    bool taken = false;
    // A finger of the mouse's pinch or twist: a camera gesture, which the UI never takes.
    bool gesture = false;
};

}  // namespace plat
