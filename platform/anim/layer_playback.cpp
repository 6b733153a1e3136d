/*
 * Steps an animator's playback, with everything it remembers held in one plain struct. Plays and
 * triggers are only recorded when asked for; step_playback then acts on them, taking the pending
 * play first, at most one transition next, and the passing of time last. In the state, fade and
 * pending indices -1 stands for none, and is tested for before the index is used.
 */
#include "platform/anim/layer_playback.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

void end_fade(layer_playback& layer) {
    layer.fade_from = -1;
    layer.fade_from_seconds = 0.0f;
    layer.fade_elapsed = 0.0f;
    layer.fade_length = 0.0f;
}

void apply_pending_play(layer_playback& layer, const animator_controller& controller) {
    if (layer.pending_state < 0) return;
    layer.state = layer.pending_state;
    // A normalized time of 1.5 in a clip of 2 seconds gives 3 seconds; whole cycles are kept.
    layer.seconds = layer.pending_normalized_time * controller.clip_of(layer.state).length;
    layer.pending_state = -1;
    end_fade(layer);
}

bool trigger_set(const layer_playback& layer, int hash) {
    return std::find(layer.triggers.begin(), layer.triggers.end(), hash) != layer.triggers.end();
}

const animator_transition* transition_to_fire(const layer_playback& layer,
                                              const animator_controller& controller) {
    for (const animator_transition& t : controller.transitions()) {
        const bool from_here = t.from == animator_transition::any_state || t.from == layer.state;
        // A transition into the current state is passed over with its trigger left set, so it can
        // still fire once another state is current.
        if (from_here && t.to != layer.state && trigger_set(layer, t.trigger)) return &t;
    }
    return nullptr;
}

void fire_transition(layer_playback& layer, const animator_transition& t) {
    reset_trigger(layer, t.trigger);
    if (t.fade_seconds > 0.0f) {
        // Saved before state and seconds are overwritten below. A transition fired during a fade
        // replaces it, and the state that was fading out drops from the blend at once.
        layer.fade_from = layer.state;
        layer.fade_from_seconds = layer.seconds;
        layer.fade_elapsed = 0.0f;
        layer.fade_length = t.fade_seconds;
    } else {
        end_fade(layer);
    }
    layer.state = t.to;
    layer.seconds = 0.0f;
}

void advance(layer_playback& layer, const animator_controller& controller, float seconds) {
    layer.seconds += seconds * controller.states()[layer.state].speed;
    if (!fading(layer)) return;
    layer.fade_from_seconds += seconds * controller.states()[layer.fade_from].speed;
    // The fade runs on playback time without the states' own speeds, and forwards even when
    // playback runs backwards. With a length of 0.25, two steps of 0.1 bring it to 0.2, a weight
    // of 0.8, and a third ends it.
    layer.fade_elapsed += std::abs(seconds);
    if (layer.fade_elapsed >= layer.fade_length) end_fade(layer);
}

}  // namespace

void reset_playback(layer_playback& layer, const animator_controller& controller) {
    layer = layer_playback{};
    if (!controller.states().empty()) layer.state = 0;
}

void request_play(layer_playback& layer, int state, float normalized_time) {
    layer.pending_state = state;
    layer.pending_normalized_time = normalized_time >= 0.0f ? normalized_time : 0.0f;
}

void set_trigger(layer_playback& layer, int hash) {
    if (!trigger_set(layer, hash)) layer.triggers.push_back(hash);
}

void reset_trigger(layer_playback& layer, int hash) { std::erase(layer.triggers, hash); }

void step_playback(layer_playback& layer, const animator_controller& controller,
                   float playback_seconds) {
    apply_pending_play(layer, controller);
    if (layer.state < 0) return;
    if (const animator_transition* t = transition_to_fire(layer, controller)) {
        fire_transition(layer, *t);
    }
    // A state entered in this step already moves on by the step's full time.
    advance(layer, controller, playback_seconds);
}

bool fading(const layer_playback& layer) { return layer.fade_from >= 0; }

float fade_weight(const layer_playback& layer) {
    if (!fading(layer)) return 1.0f;
    // The length is above 0 here, since only a transition with a positive fade sets fade_from.
    return std::clamp(layer.fade_elapsed / layer.fade_length, 0.0f, 1.0f);
}

float normalized_time(const layer_playback& layer, const animator_controller& controller) {
    if (layer.state < 0) return 0.0f;
    const float length = controller.clip_of(layer.state).length;
    return length > 0.0f ? layer.seconds / length : 0.0f;
}

}  // namespace plat
