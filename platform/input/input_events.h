#pragma once

#include "platform/core/math.h"

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

namespace plat {

enum class mouse_button { left, right, middle };
inline constexpr int mouse_button_count = 3;

// The keys the game and its text fields read. Escape is also the phone's back button.
enum class key { escape, backspace, enter, left, right, left_control, right_control };
inline constexpr int key_count = 7;

// A finger of one touch device; the mouse's stand-in fingers use their own device.
struct finger_source {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    auto operator<=>(const finger_source&) const = default;
};
inline constexpr std::int64_t mouse_touch_device = std::numeric_limits<std::int64_t>::min();

// What one input device reported between two frames, in screen pixels (origin bottom-left,
// y up). SDL's events and the injection API both arrive in this form.
struct finger_event {
    enum class action { down, move, up } what;
    finger_source source;
    vec2 position;
    // One of the two fingers of the mouse's pinch or twist.
    bool gesture = false;
};
struct mouse_move_event {
    vec2 position;
};
struct mouse_button_event {
    mouse_button button;
    bool down;
};
struct mouse_wheel_event {
    float steps;  // positive away from the user
};
struct key_event {
    plat::key key;
    bool down;
};
struct text_event {
    std::string text;  // UTF-8
};
struct focus_lost_event {};

using input_event = std::variant<finger_event, mouse_move_event, mouse_button_event,
                                 mouse_wheel_event, key_event, text_event, focus_lost_event>;

}  // namespace plat
