/*
 * Builds rotations and transform matrices from directions and angles, and reads angles back out of
 * a rotation. to_euler_degrees relies on the exact multiplication order in euler_degrees, so the
 * two must change together.
 */
#include "platform/core/math.h"

#include <cmath>

namespace plat {

namespace {

constexpr float tiny_length = 1e-6f;

// Expects a unit `forward`, as the 0.9 test below assumes. With forward and up both (0, 1, 0) the
// cross product is zero, so world_right steps in and the side is (0, 0, 1).
vec3 any_side_axis(vec3 forward, vec3 up) {
    vec3 side = glm::cross(up, forward);
    if (glm::length(side) > tiny_length) return glm::normalize(side);
    // Up parallel to forward: any other axis gives a valid, if arbitrary, roll.
    const vec3 other = std::abs(forward.y) < 0.9f ? world_up : world_right;
    return glm::normalize(glm::cross(other, forward));
}

}  // namespace

quat look_rotation(vec3 forward, vec3 up) {
    if (glm::length(forward) <= tiny_length) return identity_rotation();
    const vec3 z = glm::normalize(forward);
    const vec3 x = any_side_axis(z, up);
    const vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(mat3(x, y, z)));
}

mat4 trs(vec3 position, quat rotation, vec3 scale) {
    mat4 m = glm::mat4_cast(rotation);
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = vec4(position, 1.0f);
    return m;
}

quat euler_degrees(vec3 angles) {
    const vec3 r = glm::radians(angles);
    const quat pitch = glm::angleAxis(r.x, world_right);
    const quat yaw = glm::angleAxis(r.y, world_up);
    const quat roll = glm::angleAxis(r.z, world_forward);
    return yaw * pitch * roll;
}

vec3 to_euler_degrees(quat rotation) {
    // m[column][row] of yaw * pitch * roll; see euler_degrees.
    const mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sin_pitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sin_pitch);
    float yaw;
    float roll;
    if (std::abs(sin_pitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // With pitch at 90 degrees yaw and roll turn about the same axis and only their difference
        // is left: yaw 30 with roll 10 reads back as yaw 20, roll 0.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    return glm::degrees(vec3(pitch, yaw, roll));
}

}  // namespace plat
