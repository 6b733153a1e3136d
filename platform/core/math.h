#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

// Presentation maths only: the battle simulation keeps its own vector type, because
// GLM's results are not guaranteed bit for bit across builds.
// World axes: y is up, +z is forward, +x is right.
using vec2 = glm::vec2;
using vec3 = glm::vec3;
using vec4 = glm::vec4;
using quat = glm::quat;
using mat3 = glm::mat3;
using mat4 = glm::mat4;

inline constexpr vec3 world_up{0.0f, 1.0f, 0.0f};
inline constexpr vec3 world_forward{0.0f, 0.0f, 1.0f};
inline constexpr vec3 world_right{1.0f, 0.0f, 0.0f};

inline quat identity_rotation() { return quat(1.0f, 0.0f, 0.0f, 0.0f); }
inline mat4 identity_matrix() { return mat4(1.0f); }

// The rotation that turns +z onto `forward` and +y as close to `up` as it can go.
// A zero forward gives the identity; an up parallel to forward picks another up.
quat look_rotation(vec3 forward, vec3 up = world_up);

// Translation * rotation * scale.
mat4 trs(vec3 position, quat rotation, vec3 scale);

// Angles in degrees about x (pitch), y (yaw) and z (roll), applied roll first, then pitch,
// then yaw: rotation = yaw * pitch * roll.
quat euler_degrees(vec3 angles);
// The inverse of euler_degrees, each angle in (-180, 180]; at pitch +-90 the roll is 0.
vec3 to_euler_degrees(quat rotation);

}  // namespace plat
