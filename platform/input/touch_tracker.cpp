/*
 * Turns a frame's finger events into touch records. begin_frame() drops the fingers that lifted
 * last frame and notes where the others stood, apply() and cancel_all() change the tracked
 * fingers, and end_frame() derives phases and deltas and copies the records to frame_. From then
 * until the next begin_frame() both lists have the same order and length.
 */
#include "platform/input/touch_tracker.h"

#include <algorithm>

namespace plat {

void touch_tracker::begin_frame() {
    std::erase_if(tracked_, [](const tracked& t) { return t.lifted != lift::none; });
    for (auto& t : tracked_) {
        t.previous_position = t.record.position;
        t.began_this_frame = false;
    }
}

touch_tracker::tracked* touch_tracker::find(finger_source source) {
    for (auto& t : tracked_) {
        if (t.source == source && t.lifted == lift::none) return &t;
    }
    return nullptr;
}

// A finger that lifted this frame still holds its id: with 0, 1 and 2 tracked a new one gets 3,
// and once 1 is gone the next gets 1.
int touch_tracker::free_finger_id() const {
    int id = 0;
    while (std::any_of(tracked_.begin(), tracked_.end(),
                       [id](const tracked& t) { return t.record.finger_id == id; })) {
        ++id;
    }
    return id;
}

void touch_tracker::apply(const finger_event& e) {
    tracked* t = find(e.source);
    if (e.what == finger_event::action::down && !t) {
        tracked fresh;
        fresh.source = e.source;
        fresh.record.finger_id = free_finger_id();
        fresh.record.position = e.position;
        fresh.record.gesture = e.gesture;
        fresh.previous_position = e.position;
        tracked_.push_back(fresh);
        return;
    }
    // A move or an up of a finger that never went down is dropped; a second down of a
    // finger that is down (a lost up) counts as a move.
    if (!t) return;
    t->record.position = e.position;
    if (e.what == finger_event::action::up) t->lifted = lift::ended;
}

void touch_tracker::cancel_all() {
    for (auto& t : tracked_) {
        if (t.lifted == lift::none) t.lifted = lift::cancelled;
    }
}

// Marks the tracked record, which carries the claim into later frames, and its copy, so that the
// claim shows at once in this frame.
void touch_tracker::take(int finger_id) {
    for (auto& t : tracked_) {
        if (t.record.finger_id == finger_id) t.record.taken = true;
    }
    for (auto& r : frame_) {
        if (r.finger_id == finger_id) r.taken = true;
    }
}

void touch_tracker::end_frame() {
    frame_.clear();
    for (auto& t : tracked_) {
        touch& r = t.record;
        // Covers the whole frame, however many moves came: from x = 10 by way of 14 to 20 gives
        // 10.
        r.delta_position = t.began_this_frame ? vec2(0.0f) : r.position - t.previous_position;
        // Cancelling outranks the other phases, even for a finger that began in this frame.
        if (t.lifted == lift::cancelled) {
            r.phase = touch_phase::cancelled;
        } else if (t.began_this_frame) {
            r.phase = touch_phase::began;
        } else if (t.lifted == lift::ended) {
            r.phase = touch_phase::ended;
        } else {
            r.phase = r.delta_position == vec2(0.0f) ? touch_phase::stationary : touch_phase::moved;
        }
        frame_.push_back(r);
    }
}

}  // namespace plat
