#pragma once

#include "platform/anim/animation_clip.h"
#include "platform/anim/bone_pose.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

#include <utility>
#include <vector>

namespace plat {

// The bones an animator moves: one slot per bone name that a clip it sampled keys,
// bound to the first object of that name below the animator's object. A slot remembers
// the bone's placement when it was bound, which bones that the clips being blended do
// not key fall back to. Poses are built by adding weighted clip samples, then written.
class bone_binding {
public:
    // Forgets every slot, as a copy of the animator must: its bones are other objects.
    void clear();
    std::size_t size() const { return slots_.size(); }

    // The slot of each track of `clip`, -1 for a bone not found below `root`.
    const std::vector<int>& slots_of(const animation_clip& clip, const scene_object& root);

    void begin_pose();
    void add(const animation_clip& clip, const std::vector<int>& track_slots, float clip_seconds,
             float weight);
    // Writes the blended placements to the bones still alive.
    void write_pose();

private:
    struct slot {
        handle<scene_object> bone;
        bone_pose rest;
        vec3 position_sum{0.0f};
        vec4 rotation_sum{0.0f};
        vec3 scale_sum{0.0f};
        float weight = 0.0f;
    };

    int bind(const std::string& name, const scene_object& root);
    void accumulate(slot& s, const bone_pose& pose, float weight);

    std::vector<slot> slots_;
    std::vector<std::pair<const animation_clip*, std::vector<int>>> clip_slots_;
    float pose_weight_ = 0.0f;
};

}  // namespace plat
