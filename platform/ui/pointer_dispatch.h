#pragma once

#include "platform/core/handle.h"
#include "platform/input/input_events.h"
#include "platform/input/touch.h"
#include "platform/ui/pointer_target.h"

#include <functional>
#include <map>
#include <span>
#include <string_view>

namespace plat {

class ui_frame;

// Hands touches to the widgets they land on. A touch that begins on a touch target
// belongs to the nearest widget above that target, or to no widget at all when there is
// none (the target still hides what lies below it); the UI claims the touches it owns,
// so the battle camera leaves them alone. The mouse's pinch and twist fingers are never
// the UI's. One text widget at a time has the keyboard.
class pointer_dispatch {
public:
    // Screen pixels a touch must move before a drag starts.
    static constexpr float drag_threshold = 10.0f;

    // The frame's whole list of touches; the UI lets go of owned touches missing from it.
    // `claim` marks a touch as the UI's; it is called on every frame of an owned touch.
    void dispatch(const ui_frame& frame, std::span<const touch> touches, const std::function<void(int)>& claim);
    // Touches of their own, such as scripted taps, beside the frame's.
    void feed(const ui_frame& frame, std::span<const touch> touches, const std::function<void(int)>& claim);
    // Typed text and the keys that edit it go to the widget with the keyboard; Enter and
    // Escape end its editing.
    void type(std::string_view text, std::span<const key> pressed);

    bool holds_touches() const { return !pointers_.empty(); }

private:
    struct pointer_state {
        handle<pointer_target> press;
        handle<pointer_target> drag;
        vec2 press_position{0.0f};
        vec2 last_position{0.0f};
        bool dragging = false;
        bool may_click = true;
    };

    void begin(const ui_frame& frame, const touch& t, const std::function<void(int)>& claim);
    void move(pointer_state& s, const touch& t);
    // Without a frame the touch was cancelled: no click.
    void end(pointer_state& s, const touch& t, const ui_frame* frame);
    void let_go(int finger_id, pointer_state& s);
    void start_drag(pointer_state& s, const pointer_event& e);
    void focus_keyboard(pointer_target* target);
    void release_keyboard();

    std::map<int, pointer_state> pointers_;
    handle<pointer_target> keyboard_;
};

}  // namespace plat
