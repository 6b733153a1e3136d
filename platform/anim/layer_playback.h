#pragma once

#include "platform/anim/animator_controller.h"

#include <vector>

namespace plat {

// The state machine of an animator's one layer: the state playing and how far in, the
// state it is fading from, a play asked for and not yet applied, and the triggers set.
// Once a transition fires, its destination is the current state; the fade only blends
// the pose.
struct layer_playback {
    int state = -1;
    float seconds = 0.0f;  // clip seconds played in the state, past its length too

    int fade_from = -1;  // -1: no fade
    float fade_from_seconds = 0.0f;
    float fade_elapsed = 0.0f;
    float fade_length = 0.0f;

    int pending_state = -1;
    float pending_normalized_time = 0.0f;

    std::vector<int> triggers;
};

// Starts the controller's first state from its beginning, or nothing without states.
void reset_playback(layer_playback& layer, const animator_controller& controller);
// Asks for `state` at `normalized_time` (a negative one: from the start) on the next step.
void request_play(layer_playback& layer, int state, float normalized_time);
void set_trigger(layer_playback& layer, int hash);
void reset_trigger(layer_playback& layer, int hash);

// One step of `playback_seconds` (already scaled by the animator's speed; 0 poses in
// place): applies a pending play, fires the first transition whose trigger is set and
// that leads elsewhere, then moves the states and the fade on.
void step_playback(layer_playback& layer, const animator_controller& controller,
                   float playback_seconds);

bool fading(const layer_playback& layer);
// How far the fade has come: 0 shows the state faded from, 1 the current one.
float fade_weight(const layer_playback& layer);
// Seconds played over the current clip's length: 1 at the end of the first cycle.
float normalized_time(const layer_playback& layer, const animator_controller& controller);

}  // namespace plat
