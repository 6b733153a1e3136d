/*
 * Builds and runs a clip-mixing graph whose nodes sit in the vectors of one graph_state; the
 * playables handed out are just indexes into them. Nodes are only ever appended, so an index stays
 * good until destroy(). evaluate() moves the clip times on and asks each output's animator to pose
 * itself, and the animator comes back through add_output_pose() to fetch the weighted clips. The
 * graph owns the state, while animators reach it through a weak link they lock for each pose.
 */
#include "platform/anim/animation_graph.h"

#include "platform/anim/animation_graph_state.h"
#include "platform/anim/animator.h"

#include <stdexcept>

namespace plat {

namespace detail {

// Weights go to `bones` as they are, not scaled to a sum of 1. A false result, for an output
// without a source or a mixer without a usable input, tells the animator to show its own state
// instead.
bool add_output_pose(const graph_state& graph, int output, bone_binding& bones,
                     const scene_object& root) {
    const int source = graph.outputs[output].source;
    if (source < 0) return false;
    const graph_state::mixer& mixer = graph.mixers[source];
    bool added = false;
    for (std::size_t i = 0; i < mixer.inputs.size(); ++i) {
        const float weight = mixer.weights[i];
        // Written as !(weight > 0) so that a NaN weight is skipped along with zero and negative
        // ones.
        if (mixer.inputs[i] < 0 || !(weight > 0.0f)) continue;
        const graph_state::clip_node& node = graph.clips[mixer.inputs[i]];
        bones.add(*node.clip, bones.slots_of(*node.clip, root), node.clip->clip_time(node.seconds),
                  weight);
        added = true;
    }
    return added;
}

}  // namespace detail

namespace {

// Throws for an index outside the vector, which includes the -1 of a default-made playable.
template <class T>
T& at(std::vector<T>& items, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        throw std::out_of_range(std::string("animation graph has no such ") + what);
    }
    return items[index];
}

int& input_at(detail::graph_state::mixer& mixer, int input) {
    return at(mixer.inputs, input, "mixer input");
}

}  // namespace

animation_graph::animation_graph(std::string name)
    : state_(std::make_shared<detail::graph_state>()) {
    state_->name = std::move(name);
}

animation_output animation_graph::create_output(std::string name, animator& target) {
    if (!state_) return {};
    const int index = static_cast<int>(state_->outputs.size());
    state_->outputs.push_back({std::move(name), handle<animator>(target), -1});
    // An animator follows one output at a time: binding it again, from this graph or another,
    // replaces the earlier link.
    target.graph_ = state_;
    target.graph_output_ = index;
    return {index};
}

animation_mixer animation_graph::create_mixer(int input_count) {
    if (!state_) return {};
    if (input_count < 0) throw std::invalid_argument("a mixer needs 0 or more inputs");
    const auto count = static_cast<std::size_t>(input_count);
    // Inputs start empty and at weight 0, so each needs both connect() and set_input_weight()
    // before it shows.
    state_->mixers.push_back({std::vector<int>(count, -1), std::vector<float>(count, 0.0f)});
    return {static_cast<int>(state_->mixers.size()) - 1};
}

clip_playable animation_graph::create_clip(std::shared_ptr<const animation_clip> clip) {
    if (!state_) return {};
    if (!clip) throw std::invalid_argument("a clip node needs a clip");
    state_->clips.push_back({std::move(clip), 0.0f, false});
    return {static_cast<int>(state_->clips.size()) - 1};
}

void animation_graph::set_source(animation_output output, animation_mixer mixer) {
    if (!state_) return;
    // Checked before it is stored, because add_output_pose() indexes the mixers without a check.
    at(state_->mixers, mixer.index, "mixer");
    at(state_->outputs, output.index, "output").source = mixer.index;
}

void animation_graph::connect(clip_playable clip, animation_mixer mixer, int input) {
    if (!state_) return;
    at(state_->clips, clip.index, "clip node");
    input_at(at(state_->mixers, mixer.index, "mixer"), input) = clip.index;
}

void animation_graph::set_input_weight(animation_mixer mixer, int input, float weight) {
    if (!state_) return;
    auto& m = at(state_->mixers, mixer.index, "mixer");
    at(m.weights, input, "mixer input") = weight;
}

float animation_graph::input_weight(animation_mixer mixer, int input) const {
    if (!state_) return 0.0f;
    auto& m = at(state_->mixers, mixer.index, "mixer");
    return at(m.weights, input, "mixer input");
}

void animation_graph::set_time(clip_playable clip, float seconds) {
    if (state_) at(state_->clips, clip.index, "clip node").seconds = seconds;
}

float animation_graph::time(clip_playable clip) const {
    return state_ ? at(state_->clips, clip.index, "clip node").seconds : 0.0f;
}

void animation_graph::pause(clip_playable clip) {
    if (state_) at(state_->clips, clip.index, "clip node").paused = true;
}

void animation_graph::play(clip_playable clip) {
    if (state_) at(state_->clips, clip.index, "clip node").paused = false;
}

void animation_graph::evaluate(float delta_seconds) {
    if (!state_) return;
    // Times grow unwrapped; clip_time() loops or clamps them when the pose is taken. All clips
    // move before the first animator is posed, so every output sees the same moment.
    for (auto& node : state_->clips) {
        if (!node.paused) node.seconds += delta_seconds;
    }
    for (const auto& output : state_->outputs) {
        if (animator* target = output.target.get()) target->apply_pose();
    }
}

void animation_graph::destroy() {
    if (!state_) return;
    for (const auto& output : state_->outputs) {
        // An animator since bound to another graph keeps that link: if it went from graph A to B,
        // destroying A leaves it on B.
        if (animator* target = output.target.get(); target && target->graph_.lock() == state_) {
            target->graph_.reset();
            target->graph_output_ = -1;
        }
    }
    state_.reset();
}

}  // namespace plat
