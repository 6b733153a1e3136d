#pragma once

#include "platform/input/input_events.h"
#include "platform/input/touch.h"

#include <span>
#include <vector>

namespace plat {

// Follows the fingers from their events and gives each frame its touch records: a finger
// begins, moves or stands, and ends (or is cancelled) in one frame, then is gone. Touches
// keep the order in which they began; a finger id is the smallest one free when it begins.
class touch_tracker {
public:
    void begin_frame();
    // At most one down or up per finger and frame (the event gate sees to it).
    void apply(const finger_event& e);
    void cancel_all();
    void end_frame();

    std::span<const touch> touches() const { return frame_; }
    // Marks the finger's touch as the UI's until it ends.
    void take(int finger_id);
    bool from_mouse(std::size_t index) const { return tracked_.at(index).source.device == mouse_touch_device; }

private:
    enum class lift { none, ended, cancelled };
    struct tracked {
        finger_source source;
        touch record;
        vec2 previous_position{0.0f};
        bool began_this_frame = true;
        lift lifted = lift::none;
    };

    tracked* find(finger_source source);
    int free_finger_id() const;

    std::vector<tracked> tracked_;
    std::vector<touch> frame_;
};

}  // namespace plat
