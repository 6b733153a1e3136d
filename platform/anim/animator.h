#pragma once

#include "platform/anim/animator_controller.h"
#include "platform/anim/bone_binding.h"
#include "platform/anim/layer_playback.h"
#include "platform/core/component.h"
#include "platform/core/string_hash.h"

#include <memory>
#include <string_view>
#include <vector>

namespace plat {

namespace detail {
struct graph_state;
}

enum class animator_culling {
    always_animate,
    // Neither time nor pose moves while no renderer of the object is in a camera's view.
    stop_when_invisible,
};

// Plays an animated object's controller on its bones (objects named as the clips'
// tracks, below this one). The loop moves it on by game time times its speed in the
// late step, after every update has asked for states and triggers, and then skins the
// skinned renderers below it into their posed meshes. A play or trigger takes effect at
// the next update: call update(0) to pose at once. A clip-mixing graph bound to the
// animator shows instead of the animator's own state while one of its mixer weights is
// above 0. Each time its object turns active again the animator starts over from the
// first state with no trigger set, so a pooled model comes back without the state of its
// last use.
class animator : public copyable_component<animator> {
public:
    animator() = default;
    explicit animator(std::shared_ptr<const animator_controller> controller);
    // A copy plays the same controller on its own bones from the first state's start,
    // with no trigger set, bound to no graph and not stopped.
    animator(const animator& other);

    void set_controller(std::shared_ptr<const animator_controller> controller);
    const animator_controller* controller() const { return controller_.get(); }
    // The controller's clips in its order; empty without a controller.
    const std::vector<std::shared_ptr<const animation_clip>>& clips() const;

    static int string_to_hash(std::string_view name) { return string_hash(name); }
    bool has_state(int hash) const;

    // The state at `normalized_time` of its clip (1 = one cycle in), or from its start
    // for a negative time; ends any cross-fade. An unknown state is refused with a log
    // line and the current one goes on.
    void play(int state_hash, float normalized_time = -1.0f);
    void play(std::string_view state_name, float normalized_time = -1.0f);
    // A trigger stays set until a transition it fires is taken or it is reset. Unknown
    // triggers are ignored.
    void set_trigger(int hash);
    void set_trigger(std::string_view name) { set_trigger(string_to_hash(name)); }
    void reset_trigger(int hash);
    void reset_trigger(std::string_view name) { reset_trigger(string_to_hash(name)); }

    // Moves playback on by `delta_seconds` times the speed (0 poses in place) and writes
    // the pose to the bones.
    void update(float delta_seconds);

    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }

    // Of the current state, which is a transition's destination from the moment it fires.
    int current_state_hash() const;
    std::shared_ptr<const animation_clip> current_clip() const;
    float current_clip_length() const;
    float current_normalized_time() const;
    bool in_transition() const { return fading(layer_); }

    // The loop no longer moves or poses this animator, while play(), update() and a
    // graph still pose it: baking instances cost nothing between their bakes. Copies of
    // a stopped model play.
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }

    void set_culling(animator_culling culling) { culling_ = culling; }
    animator_culling culling() const { return culling_; }

    // Writes the current pose (the graph's or the animator's own) to the bones.
    void apply_pose();

protected:
    void on_activate() override;
    void late_update() override;

private:
    friend class animation_graph;

    void add_own_pose();
    bool add_graph_pose();

    std::shared_ptr<const animator_controller> controller_;
    layer_playback layer_;
    float speed_ = 1.0f;
    bool playing_ = true;
    animator_culling culling_ = animator_culling::always_animate;
    bone_binding bones_;
    std::weak_ptr<const detail::graph_state> graph_;
    int graph_output_ = -1;
};

}  // namespace plat
