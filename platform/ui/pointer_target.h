#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/input/input_events.h"

#include <string_view>

namespace plat {

// A touch (or the mouse's stand-in finger) as a widget sees it, in screen pixels.
struct pointer_event {
    int pointer_id = 0;
    vec2 position{0.0f};
    vec2 press_position{0.0f};
    vec2 delta{0.0f};  // since the touch's previous event
};

// An interactive widget. A touch that begins on a graphic of its tree, with no nearer
// widget in between, belongs to it: it hears the press, the release and, when the touch
// ends on it again without having dragged, the click. A widget that drags takes the
// touch's movement once the touch has moved past the drag threshold, or at once; a
// drag that passes to another widget cancels the press's click.
class pointer_target : public component {
public:
    // Presses still land on a widget that is not interactable; it only ignores them.
    bool interactable() const { return interactable_; }
    void set_interactable(bool on);

    virtual void pointer_down(const pointer_event&) {}
    virtual void pointer_up(const pointer_event&) {}
    virtual void click(const pointer_event&) {}

    virtual bool drags() const { return false; }
    virtual bool drags_at_once() const { return false; }
    virtual void begin_drag(const pointer_event&) {}
    virtual void drag(const pointer_event&) {}
    virtual void end_drag(const pointer_event&) {}

    // Widgets that edit text take the keyboard when clicked, until a press elsewhere.
    virtual bool takes_keyboard() const { return false; }
    virtual void keyboard_focus(bool) {}
    virtual void text_typed(std::string_view) {}
    virtual void key_pressed(plat::key) {}

protected:
    pointer_target() = default;
    pointer_target(const pointer_target& other) = default;
    virtual void interactable_changed() {}

private:
    bool interactable_ = true;
};

}  // namespace plat
