/*
 * Places bones by model-space position, storing each as an offset from its parent. Plain
 * subtraction is enough only while the parents' bind poses are unturned.
 */
#include "content/models/bone_placement.h"

namespace content {

plat::vec3 bind_position(const plat::skeleton& skeleton, int bone) {
    return plat::vec3(skeleton.model_bind_matrices().at(static_cast<std::size_t>(bone))[3]);
}

int add_bone_at(plat::skeleton& skeleton, std::string name, int parent, plat::vec3 model_position) {
    // A negative parent makes a root bone.
    const plat::vec3 base = parent >= 0 ? bind_position(skeleton, parent) : plat::vec3(0.0f);
    plat::bone_pose bind;
    bind.position = model_position - base;
    return skeleton.add_bone(std::move(name), parent, bind);
}

}  // namespace content
