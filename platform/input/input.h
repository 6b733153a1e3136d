#pragma once

#include "platform/input/event_gate.h"
#include "platform/input/input_events.h"
#include "platform/input/mouse_touch_mapping.h"
#include "platform/input/touch.h"
#include "platform/input/touch_tracker.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Touch, mouse and keys as the game reads them: events queue up between frames and
// sample(), at the loop's input step, turns them into the frame's state, which stays the
// same until the next sample. The mouse also drives touches (see mouse_touch_mapping),
// so every gesture works on a desktop. Positions are pixels, origin bottom-left, y up.
//
// The inject_* calls feed the events: SDL's events arrive through them, and tests and
// scripted runs call them frame by frame.
class input {
public:
    void sample();

    // Touches of this frame in the order they began, real ones and the mouse's.
    int touch_count() const { return static_cast<int>(tracker_.touches().size()); }
    std::span<const touch> touches() const { return tracker_.touches(); }
    // Throws std::out_of_range outside [0, touch_count()).
    const touch& get_touch(int index) const;
    const touch* find_touch(int finger_id) const;
    // The UI's claim on a touch that began on one of its widgets; kept until it ends.
    void take_touch(int finger_id);

    // The primary pointer: down while any touch is; at the mouse when the mouse drives the
    // touches, else at the first real touch (or where the last one was).
    bool pointer_down() const { return pointer_down_; }
    vec2 pointer_position() const { return pointer_position_; }

    vec2 mouse_position() const { return mouse_position_; }
    bool mouse_held(mouse_button b) const { return mouse_.held[index(b)]; }
    bool mouse_pressed(mouse_button b) const { return mouse_.pressed[index(b)]; }
    bool mouse_released(mouse_button b) const { return mouse_.released[index(b)]; }
    // Wheel steps this frame, positive away from the user.
    float mouse_wheel() const { return wheel_; }

    bool key_held(plat::key k) const { return keys_.held[index(k)]; }
    bool key_pressed(plat::key k) const { return keys_.pressed[index(k)]; }
    bool key_released(plat::key k) const { return keys_.released[index(k)]; }
    // The phone's back button, which the desktop's Escape key stands for.
    bool back_pressed() const { return key_pressed(key::escape); }
    // Text typed this frame, UTF-8, for input fields.
    const std::string& text_input() const { return text_; }

    void inject_finger_down(std::int64_t finger, vec2 position, std::int64_t device = 0);
    void inject_finger_move(std::int64_t finger, vec2 position, std::int64_t device = 0);
    void inject_finger_up(std::int64_t finger, vec2 position, std::int64_t device = 0);
    void inject_mouse_move(vec2 position);
    void inject_mouse_button(mouse_button button, bool down);
    void inject_mouse_wheel(float steps);
    void inject_key(plat::key k, bool down);
    void inject_text(std::string_view utf8);
    // The window lost the focus: touches are cancelled and buttons and keys let go.
    void inject_focus_lost();

private:
    template <int N>
    struct button_states {
        std::array<bool, N> held{};
        std::array<bool, N> pressed{};
        std::array<bool, N> released{};
        void begin_frame() {
            pressed.fill(false);
            released.fill(false);
        }
        void change(int i, bool down) {
            if (held[i] == down) return;
            held[i] = down;
            (down ? pressed : released)[i] = true;
        }
        void release_all() {
            for (int i = 0; i < N; ++i) change(i, false);
        }
    };

    static int index(mouse_button b) { return static_cast<int>(b); }
    static int index(plat::key k) { return static_cast<int>(k); }

    void begin_frame();
    void dispatch(const input_event& e);
    void lose_focus();
    void place_pointer();
    bool control_held() const;

    std::vector<input_event> queued_;
    event_gate device_gate_;
    event_gate finger_gate_;
    mouse_touch_mapping mouse_touches_;
    touch_tracker tracker_;
    std::vector<finger_event> fingers_;
    bool focus_lost_ = false;

    bool pointer_down_ = false;
    vec2 pointer_position_{0.0f};
    bool pointer_follows_real_touch_ = false;
    vec2 last_real_touch_position_{0.0f};
    vec2 mouse_position_{0.0f};
    button_states<mouse_button_count> mouse_;
    button_states<key_count> keys_;
    float wheel_ = 0.0f;
    std::string text_;
};

}  // namespace plat
