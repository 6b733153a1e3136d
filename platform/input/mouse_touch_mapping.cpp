/*
 * Turns the mouse's moves, presses and wheel steps into finger events appended to the caller's
 * list. gesture_ says which gesture holds the fingers, and a new one begins only when it is none.
 * Beginnings go through start() and endings through lift(), while reset() just forgets.
 * begin_frame() has to run ahead of the frame's mouse calls: it clears the mark of a lift and
 * retries the starts that waited for it.
 */
#include "platform/input/mouse_touch_mapping.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plat {

namespace {

constexpr finger_source one_finger{mouse_touch_device, 0};
constexpr finger_source first_of_two{mouse_touch_device, 1};
constexpr finger_source second_of_two{mouse_touch_device, 2};

}  // namespace

void mouse_touch_mapping::begin_frame(std::vector<finger_event>& out) {
    lifted_this_frame_ = false;
    if (gesture_ == gesture::pinch) run_pinch_frame(out);
    // start() may put an entry back into waiting_, so the loop runs over a list moved out of it.
    auto starts = std::move(waiting_);
    waiting_.clear();
    for (const auto& s : starts) start(s, out);
}

// Steps gathered in one frame move the fingers in the next: the first frame shows them down 400 px
// apart, and one step then takes them to 420. Closing by 25 steps would give -100 and stops at 20.
void mouse_touch_mapping::run_pinch_frame(std::vector<finger_event>& out) {
    if (waiting_steps_ != 0.0f) {
        distance_ = std::max(distance_ + waiting_steps_ * pinch_distance_per_step, pinch_minimum_distance);
        waiting_steps_ = 0.0f;
        place_two_fingers(finger_event::action::move, out);
    }
    if (++frames_since_wheel_ >= pinch_hold_frames) lift(out);
}

void mouse_touch_mapping::start(const waiting_start& s, std::vector<finger_event>& out) {
    if (lifted_this_frame_) {
        // A finger that lifts this frame cannot go down again before the next one.
        waiting_.push_back(s);
        return;
    }
    // If several starts waited, the first one wins and the rest are dropped.
    if (gesture_ != gesture::none) return;
    if (s.is_wheel) {
        start_two_fingers(gesture::pinch, s.position, pinch_start_distance, 0.0f, out);
        // Assigned, not added: steps left over from a pinch that a press cut short must not count
        // here.
        waiting_steps_ = s.steps;
        frames_since_wheel_ = 0;
        return;
    }
    driving_button_ = s.button;
    const bool twists = s.button == mouse_button::right || s.control_held;
    if (twists) {
        start_two_fingers(gesture::twist, s.position, 2.0f * twist_radius, 0.0f, out);
    } else {
        start_finger(s.position, out);
    }
}

void mouse_touch_mapping::start_finger(vec2 position, std::vector<finger_event>& out) {
    gesture_ = gesture::finger;
    out.push_back({finger_event::action::down, one_finger, position});
}

void mouse_touch_mapping::start_two_fingers(gesture g, vec2 centre, float distance, float angle_degrees,
                                            std::vector<finger_event>& out) {
    gesture_ = g;
    centre_ = centre;
    distance_ = distance;
    angle_degrees_ = angle_degrees;
    place_two_fingers(finger_event::action::down, out);
}

void mouse_touch_mapping::place_two_fingers(finger_event::action what, std::vector<finger_event>& out) const {
    const float radians = glm::radians(angle_degrees_);
    // With the centre at (500, 300), a distance of 200 and an angle of 0, the fingers are at (400,
    // 300) and (600, 300).
    const vec2 half = 0.5f * distance_ * vec2(std::cos(radians), std::sin(radians));
    // The first finger is touch 0, so the angle from it to the second is the twist angle.
    out.push_back({what, first_of_two, centre_ - half, true});
    out.push_back({what, second_of_two, centre_ + half, true});
}

void mouse_touch_mapping::lift(std::vector<finger_event>& out) {
    if (gesture_ == gesture::finger) {
        out.push_back({finger_event::action::up, one_finger, pointer_});
    } else if (gesture_ != gesture::none) {
        place_two_fingers(finger_event::action::up, out);
    }
    gesture_ = gesture::none;
    lifted_this_frame_ = true;
}

void mouse_touch_mapping::pointer_moved(vec2 position, std::vector<finger_event>& out) {
    pointer_ = position;
    if (gesture_ == gesture::finger) {
        out.push_back({finger_event::action::move, one_finger, position});
    } else if (gesture_ == gesture::twist) {
        // Measured from the press point and not added up move by move: 180 px to the right is 45
        // degrees, and going back to the starting column gives 0 again.
        angle_degrees_ = (position.x - centre_.x) * twist_degrees_per_pixel;
        place_two_fingers(finger_event::action::move, out);
    }
}

void mouse_touch_mapping::button_changed(mouse_button button, bool down, bool control_held, vec2 position,
                                         std::vector<finger_event>& out) {
    pointer_ = position;
    if (button == mouse_button::middle) return;
    if (!down) {
        if ((gesture_ == gesture::finger || gesture_ == gesture::twist) && button == driving_button_) lift(out);
        // Without this a waiting start could put a finger down after its button's release, with
        // nothing left to lift it. A wheel start names the left button only as a filler, hence the
        // check.
        std::erase_if(waiting_, [button](const waiting_start& s) { return !s.is_wheel && s.button == button; });
        return;
    }
    // A second button does nothing during a drag, and its release is ignored too, as it is not
    // driving_button_.
    if (gesture_ == gesture::finger || gesture_ == gesture::twist) return;
    // A press ends a pinch; its own gesture begins once the pinch's fingers are up.
    if (gesture_ == gesture::pinch) lift(out);
    start({false, button, control_held, 0.0f, position}, out);
}

void mouse_touch_mapping::wheel_turned(float steps, vec2 position, std::vector<finger_event>& out) {
    pointer_ = position;
    if (steps == 0.0f || !std::isfinite(steps)) return;
    if (gesture_ == gesture::pinch) {
        waiting_steps_ += steps;
        frames_since_wheel_ = 0;
        return;
    }
    if (gesture_ != gesture::none) return;
    for (auto& s : waiting_) {
        if (s.is_wheel) {
            s.steps += steps;
            return;
        }
    }
    start({true, mouse_button::left, false, steps, position}, out);
}

void mouse_touch_mapping::reset() {
    gesture_ = gesture::none;
    waiting_steps_ = 0.0f;
    waiting_.clear();
}

}  // namespace plat
