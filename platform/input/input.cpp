/*
 * Queues input events between frames and, in sample(), turns them into one frame of touch, mouse,
 * key and text state. Device events pass the device gate into dispatch(), which updates that state
 * and gathers finger events, real ones and those the mouse mapping makes, in fingers_. These pass
 * the finger gate into the tracker. Loss of focus is handled once the frame's events are in, and
 * the pointer is placed last, from the finished touches.
 */
#include "platform/input/input.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace plat {

const touch& input::get_touch(int index) const {
    const auto all = tracker_.touches();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        throw std::out_of_range("get_touch: no touch " + std::to_string(index) + " this frame");
    }
    return all[static_cast<std::size_t>(index)];
}

// Also finds a touch in the frame where it ends or is cancelled; null means that no touch of this
// frame has the id. The pointer lasts until the next sample().
const touch* input::find_touch(int finger_id) const {
    for (const auto& t : tracker_.touches()) {
        if (t.finger_id == finger_id) return &t;
    }
    return nullptr;
}

void input::take_touch(int finger_id) { tracker_.take(finger_id); }

void input::sample() {
    // Clears fingers_, so it has to run before the mouse mapping adds its first finger events of
    // the frame.
    begin_frame();
    mouse_touches_.begin_frame(fingers_);
    auto events = std::move(queued_);
    queued_.clear();
    for (const auto& e : device_gate_.admit(std::move(events))) dispatch(e);

    // Fingers made from the mouse have not met a gate yet, so fingers get a gate of their own; the
    // tracker relies on one down or up per finger and frame.
    std::vector<input_event> fingers(fingers_.begin(), fingers_.end());
    for (const auto& e : finger_gate_.admit(std::move(fingers))) tracker_.apply(std::get<finger_event>(e));
    // Comes before end_frame(), so that the touches show as cancelled in this frame's records.
    if (focus_lost_) lose_focus();
    tracker_.end_frame();
    place_pointer();
}

void input::begin_frame() {
    mouse_.begin_frame();
    keys_.begin_frame();
    wheel_ = 0.0f;
    text_.clear();
    fingers_.clear();
    focus_lost_ = false;
    tracker_.begin_frame();
}

void input::dispatch(const input_event& event) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, finger_event>) {
                fingers_.push_back(e);
                pointer_follows_real_touch_ = true;
            } else if constexpr (std::is_same_v<E, mouse_move_event>) {
                mouse_position_ = e.position;
                pointer_follows_real_touch_ = false;
                // Fingers made here go straight into fingers_ and not through dispatch(), so they
                // do not set pointer_follows_real_touch_.
                mouse_touches_.pointer_moved(e.position, fingers_);
            } else if constexpr (std::is_same_v<E, mouse_button_event>) {
                mouse_.change(index(e.button), e.down);
                pointer_follows_real_touch_ = false;
                mouse_touches_.button_changed(e.button, e.down, control_held(), mouse_position_, fingers_);
            } else if constexpr (std::is_same_v<E, mouse_wheel_event>) {
                wheel_ += e.steps;
                pointer_follows_real_touch_ = false;
                mouse_touches_.wheel_turned(e.steps, mouse_position_, fingers_);
            } else if constexpr (std::is_same_v<E, key_event>) {
                keys_.change(index(e.key), e.down);
            } else if constexpr (std::is_same_v<E, text_event>) {
                text_ += e.text;
            } else {
                focus_lost_ = true;
            }
        },
        event);
}

void input::lose_focus() {
    tracker_.cancel_all();
    mouse_touches_.reset();
    // Clearing both gates drops the events they hold back, so that an old press cannot arrive next
    // frame, after everything was let go.
    finger_gate_.clear();
    device_gate_.clear();
    mouse_.release_all();
    keys_.release_all();
}

void input::place_pointer() {
    pointer_down_ = false;
    const auto all = tracker_.touches();
    bool found_real = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool lifting = all[i].phase == touch_phase::ended || all[i].phase == touch_phase::cancelled;
        if (!lifting) pointer_down_ = true;
        // from_mouse() looks up the tracker's own list by the index of a frame record; the two are
        // sure to match once end_frame() has run.
        if (!found_real && !tracker_.from_mouse(i)) {
            found_real = true;
            last_real_touch_position_ = all[i].position;
        }
    }
    pointer_position_ = pointer_follows_real_touch_ ? last_real_touch_position_ : mouse_position_;
}

bool input::control_held() const { return key_held(key::left_control) || key_held(key::right_control); }

void input::inject_finger_down(std::int64_t finger, vec2 position, std::int64_t device) {
    queued_.push_back(finger_event{finger_event::action::down, {device, finger}, position});
}

void input::inject_finger_move(std::int64_t finger, vec2 position, std::int64_t device) {
    queued_.push_back(finger_event{finger_event::action::move, {device, finger}, position});
}

void input::inject_finger_up(std::int64_t finger, vec2 position, std::int64_t device) {
    queued_.push_back(finger_event{finger_event::action::up, {device, finger}, position});
}

void input::inject_mouse_move(vec2 position) { queued_.push_back(mouse_move_event{position}); }

void input::inject_mouse_button(mouse_button button, bool down) {
    queued_.push_back(mouse_button_event{button, down});
}

void input::inject_mouse_wheel(float steps) { queued_.push_back(mouse_wheel_event{steps}); }

void input::inject_key(plat::key k, bool down) { queued_.push_back(key_event{k, down}); }

// The text is copied, so the view need only live for the call.
void input::inject_text(std::string_view utf8) { queued_.push_back(text_event{std::string(utf8)}); }

void input::inject_focus_lost() { queued_.push_back(focus_lost_event{}); }

}  // namespace plat
