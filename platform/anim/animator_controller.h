#pragma once

#include "platform/anim/animation_clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct animator_state {
    std::string name;
    int hash = 0;  // string_hash of the name
    int clip = 0;  // index into the controller's clips
    float speed = 1.0f;
};

// On its trigger, moves from `from` (or from any state) to `to`, cross-fading over
// `fade_seconds` of playback time.
struct animator_transition {
    static constexpr int any_state = -1;
    int trigger = 0;  // hash of the trigger's name
    int from = any_state;
    int to = 0;
    float fade_seconds = 0.25f;
};

// The shared description of an animated model's playback: its clips, its states (the
// first one added plays first), its triggers and the transitions they fire. Animators
// of every copy of a model share one.
class animator_controller {
public:
    int add_clip(std::shared_ptr<const animation_clip> clip);
    // Throws std::invalid_argument for a clip index out of range or a name taken.
    int add_state(std::string name, int clip, float speed = 1.0f);
    // Registers the trigger and a transition it fires; throws std::invalid_argument for a
    // state index out of range.
    void add_transition(std::string_view trigger, int to, float fade_seconds,
                        int from = animator_transition::any_state);

    const std::vector<std::shared_ptr<const animation_clip>>& clips() const { return clips_; }
    const std::vector<animator_state>& states() const { return states_; }
    const std::vector<animator_transition>& transitions() const { return transitions_; }
    // The index of the state with that hash, or -1.
    int find_state(int hash) const;
    bool has_trigger(int hash) const;
    const animation_clip& clip_of(int state) const { return *clips_[states_[state].clip]; }

private:
    std::vector<std::shared_ptr<const animation_clip>> clips_;
    std::vector<animator_state> states_;
    std::vector<animator_transition> transitions_;
    std::vector<int> triggers_;
};

}  // namespace plat
