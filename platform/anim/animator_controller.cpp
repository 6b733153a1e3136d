/*
 * Builds up a controller's clips, states and transitions, which refer to one another by index, and
 * looks states and triggers up by hash. Clips go in before the states that play them, and states
 * before the transitions between them, as each index is checked against what has been added so
 * far. Nothing is taken out again, so an index once returned stays good.
 */
#include "platform/anim/animator_controller.h"

#include "platform/core/string_hash.h"

#include <algorithm>
#include <stdexcept>

namespace plat {

int animator_controller::add_clip(std::shared_ptr<const animation_clip> clip) {
    if (!clip) throw std::invalid_argument("a controller's clip must exist");
    clips_.push_back(std::move(clip));
    return static_cast<int>(clips_.size()) - 1;
}

int animator_controller::add_state(std::string name, int clip, float speed) {
    if (clip < 0 || clip >= static_cast<int>(clips_.size())) {
        throw std::invalid_argument("state \"" + name + "\" names a clip the controller lacks");
    }
    const int hash = string_hash(name);
    // Hashes are compared, not names, so a different name with the same hash is refused too.
    if (find_state(hash) >= 0) throw std::invalid_argument("state \"" + name + "\" added twice");
    states_.push_back(animator_state{std::move(name), hash, clip, speed});
    return static_cast<int>(states_.size()) - 1;
}

void animator_controller::add_transition(std::string_view trigger, int to, float fade_seconds,
                                         int from) {
    const int count = static_cast<int>(states_.size());
    if (to < 0 || to >= count || from < animator_transition::any_state || from >= count) {
        throw std::invalid_argument("transition on \"" + std::string(trigger) +
                                    "\" names a state the controller lacks");
    }
    const int hash = string_hash(trigger);
    if (!has_trigger(hash)) triggers_.push_back(hash);
    // Kept in the order added, which decides between transitions that could fire at once. A
    // negative fade becomes 0, a switch without blending.
    transitions_.push_back(animator_transition{hash, from, to, std::max(fade_seconds, 0.0f)});
}

int animator_controller::find_state(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

bool animator_controller::has_trigger(int hash) const {
    return std::find(triggers_.begin(), triggers_.end(), hash) != triggers_.end();
}

}  // namespace plat
