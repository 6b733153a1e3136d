#pragma once

#include "platform/core/math.h"

namespace plat {

// A bone's placement relative to its parent bone: what clips key and animators write.
struct bone_pose {
    vec3 position{0.0f, 0.0f, 0.0f};
    quat rotation = identity_rotation();
    vec3 scale{1.0f, 1.0f, 1.0f};
};

// From a (weight 0) to b (weight 1): positions and scales in a straight line, rotations
// at an even turning rate along the shorter way round.
bone_pose blend(const bone_pose& a, const bone_pose& b, float weight);

mat4 to_matrix(const bone_pose& pose);

}  // namespace plat
