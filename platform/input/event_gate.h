#pragma once

#include "platform/input/input_events.h"

#include <vector>

namespace plat {

// Lets each finger, mouse button and key change state at most once a frame, so that a tap
// or a click shorter than a frame still shows its press in one frame and its release in
// the next. What has to wait keeps its order and comes first in the next frame.
class event_gate {
public:
    // This frame's events, after those held back from the previous frame.
    std::vector<input_event> admit(std::vector<input_event> events);
    void clear() { waiting_.clear(); }

private:
    std::vector<input_event> waiting_;
};

}  // namespace plat
