/*
 * Mixes two bone placements part by part, with slerp for the rotations, and turns a placement into
 * a matrix.
 */
#include "platform/anim/bone_pose.h"

namespace plat {

bone_pose blend(const bone_pose& a, const bone_pose& b, float weight) {
    return {glm::mix(a.position, b.position, weight), glm::slerp(a.rotation, b.rotation, weight),
            glm::mix(a.scale, b.scale, weight)};
}

mat4 to_matrix(const bone_pose& pose) { return trs(pose.position, pose.rotation, pose.scale); }

}  // namespace plat
