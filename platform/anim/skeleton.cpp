/*
 * Keeps a model's bones in a flat list and derives matrices and scene objects from it. add_bone
 * accepts only a parent already in the list, so a single forward pass finds each parent's result
 * ready before its children need it.
 */
#include "platform/anim/skeleton.h"

#include "platform/core/scene_object.h"

#include <stdexcept>

namespace plat {

int skeleton::add_bone(std::string name, int parent, bone_pose bind) {
    if (parent < -1 || parent >= static_cast<int>(bones_.size())) {
        throw std::invalid_argument("bone \"" + name + "\" names a parent not yet added");
    }
    bones_.push_back(bone{std::move(name), parent, bind});
    return static_cast<int>(bones_.size()) - 1;
}

int skeleton::find(std::string_view name) const {
    // Names may repeat, and the earliest bone added wins.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::vector<mat4> skeleton::model_bind_matrices() const {
    std::vector<mat4> model(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const mat4 local = to_matrix(bones_[i].bind);
        model[i] = bones_[i].parent < 0 ? local : model[bones_[i].parent] * local;
    }
    return model;
}

std::vector<mat4> skeleton::bind_poses(const mat4& mesh_to_model) const {
    std::vector<mat4> poses = model_bind_matrices();
    // Read from the right: mesh space to model space, then into the bone's. With an identity
    // mesh_to_model and an unturned, unscaled bone bound at x = 2, a vertex at x = 3 lands at x =
    // 1.
    for (mat4& m : poses) m = glm::inverse(m) * mesh_to_model;
    return poses;
}

std::vector<scene_object*> skeleton::build_bones(scene_object& model_root) const {
    std::vector<scene_object*> made;
    made.reserve(bones_.size());
    for (const bone& b : bones_) {
        // Objects are made in bone order, so a bone's parent index also finds its parent's object.
        scene_object& parent = b.parent < 0 ? model_root : *made[b.parent];
        scene_object& object = parent.create_child(b.name);
        object.transform().set_local_position(b.bind.position);
        object.transform().set_local_rotation(b.bind.rotation);
        object.transform().set_local_scale(b.bind.scale);
        made.push_back(&object);
    }
    return made;
}

}  // namespace plat
