#pragma once

#include "platform/anim/bone_pose.h"
#include "platform/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace plat {

class scene_object;

struct bone {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root of the skeleton
    bone_pose bind;   // relative to the parent, in the pose the mesh was modelled in
};

// The bones of a model in parent-first order. Model space is the space of the object
// the bones are built under.
class skeleton {
public:
    // The new bone's index; throws std::invalid_argument for a parent not yet added.
    int add_bone(std::string name, int parent, bone_pose bind = {});
    const std::vector<bone>& bones() const { return bones_; }
    std::size_t size() const { return bones_.size(); }
    // The index of the bone of that name, or -1.
    int find(std::string_view name) const;

    // Each bone's bind placement in model space.
    std::vector<mat4> model_bind_matrices() const;
    // What a skinned mesh keeps per bone: from the mesh's own space, placed by
    // `mesh_to_model` in model space, into the bone's space at bind time.
    std::vector<mat4> bind_poses(const mat4& mesh_to_model) const;

    // Creates one object per bone under `model_root`, placed at its bind pose, and
    // returns them in bone order.
    std::vector<scene_object*> build_bones(scene_object& model_root) const;

private:
    std::vector<bone> bones_;
};

}  // namespace plat
