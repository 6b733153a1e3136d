#pragma once

#include "platform/ui/listeners.h"
#include "platform/ui/pointer_target.h"

#include <memory>
#include <string>

namespace plat {

class rect_transform;

enum class scroll_movement {
    unrestricted,  // the content goes wherever it is dragged (the game keeps its own limits)
    clamped,       // the content stays over the viewport
};

// Content larger than its viewport, moved by dragging, coasting on after a release
// until it slows to a stop. The content is the child `content_path`, the viewport the
// child `viewport_path` (or the scroll view itself), which should carry a rect_mask.
// The moved listeners hear every frame in which the content's place or size changed,
// by a drag, by coasting or by the game setting it.
class scroll_view : public pointer_target {
public:
    std::string content_path = "Viewport/Content";
    std::string viewport_path = "Viewport";
    bool horizontal = true;
    bool vertical = true;
    scroll_movement movement = scroll_movement::clamped;
    bool inertia = true;
    // The part of its speed the content keeps after one second of coasting.
    float deceleration_rate = 0.135f;

    rect_transform* content() const;
    rect_transform* viewport() const;
    vec2 velocity() const { return velocity_; }
    // The content stays where it now stands, wherever its owner just put it: no glide
    // follows, and a drag's speed counts only from here.
    void stop_movement();

    void add_listener(listeners<>::handler h) { moved_.add(std::move(h)); }
    void remove_all_listeners() { moved_.remove_all(); }

    bool drags() const override { return true; }
    void begin_drag(const pointer_event& e) override;
    void drag(const pointer_event& e) override;
    void end_drag(const pointer_event& e) override;

    std::unique_ptr<component> clone() const override;

protected:
    void update() override;
    void late_update() override;

private:
    vec2 pointer_in_content_parent(vec2 screen) const;
    void move_content_to(vec2 anchored);
    vec2 clamp_offset(vec2 anchored) const;

    vec2 velocity_{0.0f};
    bool dragging_ = false;
    vec2 drag_start_pointer_{0.0f};
    vec2 drag_start_content_{0.0f};
    vec2 last_position_{0.0f};
    vec2 last_size_{0.0f};
    bool seen_ = false;
    listeners<> moved_;
};

}  // namespace plat
