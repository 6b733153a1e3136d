/*
 * Plays a controller's states on a scene object's bones and poses the skinned meshes below it.
 * Each frame late_update() steps the playback in layer_, gathers weighted clips in bones_, writes
 * them out, and then poses the renderers. A bound animation graph takes precedence over the
 * controller's state whenever it has something to show, and its evaluate() can also call
 * apply_pose() directly.
 */
#include "platform/anim/animator.h"

#include "platform/anim/animation_graph_state.h"
#include "platform/anim/skinning.h"
#include "platform/anim/visibility.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/skinned_mesh_renderer.h"

#include <string>

namespace plat {

namespace {

// clips() returns a reference, so the empty case needs a list that outlives the call.
const std::vector<std::shared_ptr<const animation_clip>> no_clips;

}  // namespace

animator::animator(std::shared_ptr<const animator_controller> controller) {
    set_controller(std::move(controller));
}

// The copy shares the controller but starts its playback afresh, and it is not bound to the
// original's graph.
animator::animator(const animator& other)
    : copyable_component<animator>(other), speed_(other.speed_), culling_(other.culling_) {
    set_controller(other.controller_);
}

void animator::set_controller(std::shared_ptr<const animator_controller> controller) {
    controller_ = std::move(controller);
    bones_.clear();
    // Without a controller layer_ keeps its old values, so the methods reading a state from it
    // test controller_ first.
    if (controller_) reset_playback(layer_, *controller_);
}

const std::vector<std::shared_ptr<const animation_clip>>& animator::clips() const {
    return controller_ ? controller_->clips() : no_clips;
}

bool animator::has_state(int hash) const {
    return controller_ && controller_->find_state(hash) >= 0;
}

// An unknown state logs a warning and leaves the current playback as it was.
void animator::play(int state_hash, float normalized_time) {
    const int state = controller_ ? controller_->find_state(state_hash) : -1;
    if (state < 0) {
        log_warning("animator on \"" + object().name() + "\" has no state of hash " +
                    std::to_string(state_hash));
        return;
    }
    request_play(layer_, state, normalized_time);
}

void animator::play(std::string_view state_name, float normalized_time) {
    play(string_to_hash(state_name), normalized_time);
}

// A trigger the controller does not have is dropped silently.
void animator::set_trigger(int hash) {
    if (controller_ && controller_->has_trigger(hash)) plat::set_trigger(layer_, hash);
}

// The plat:: is needed, as the member's own name hides the free function.
void animator::reset_trigger(int hash) { plat::reset_trigger(layer_, hash); }

// Steps the controller's playback even while a graph supplies the pose; the graph's clip times
// move only in its evaluate().
void animator::update(float delta_seconds) {
    if (!controller_) return;
    step_playback(layer_, *controller_, delta_seconds * speed_);
    apply_pose();
}

int animator::current_state_hash() const {
    if (!controller_ || layer_.state < 0) return 0;
    return controller_->states()[layer_.state].hash;
}

std::shared_ptr<const animation_clip> animator::current_clip() const {
    if (!controller_ || layer_.state < 0) return nullptr;
    return controller_->clips()[controller_->states()[layer_.state].clip];
}

float animator::current_clip_length() const {
    const auto clip = current_clip();
    return clip ? clip->length : 0.0f;
}

float animator::current_normalized_time() const {
    return controller_ ? normalized_time(layer_, *controller_) : 0.0f;
}

void animator::apply_pose() {
    bones_.begin_pose();
    if (!add_graph_pose()) add_own_pose();
    bones_.write_pose();
}

// During a fade the old and new clips share a total weight of 1: at a fade weight of 0.25 the old
// clip gets 0.75.
void animator::add_own_pose() {
    if (!controller_ || layer_.state < 0) return;
    const float weight = fade_weight(layer_);
    if (fading(layer_)) {
        const animation_clip& from = controller_->clip_of(layer_.fade_from);
        bones_.add(from, bones_.slots_of(from, object()), from.clip_time(layer_.fade_from_seconds),
                   1.0f - weight);
    }
    const animation_clip& current = controller_->clip_of(layer_.state);
    bones_.add(current, bones_.slots_of(current, object()), current.clip_time(layer_.seconds),
               weight);
}

bool animator::add_graph_pose() {
    // Locking keeps the graph state alive while its clips are read; an expired or unset link gives
    // false.
    const auto graph = graph_.lock();
    return graph && detail::add_output_pose(*graph, graph_output_, bones_, object());
}

void animator::on_activate() {
    if (controller_) reset_playback(layer_, *controller_);
}

void animator::late_update() {
    if (!playing_ || !controller_) return;
    // Returning before update() stops the playback time too, so a culled animator resumes where it
    // stood.
    if (culling_ == animator_culling::stop_when_invisible && !any_renderer_visible(object())) {
        return;
    }
    update(engine().time().delta_time());
    // Done after update(), so that the meshes follow this frame's bones.
    for (skinned_mesh_renderer* skin :
         object().get_components_in_children<skinned_mesh_renderer>()) {
        if (skin->enabled()) pose_renderer(*skin);
    }
}

}  // namespace plat
