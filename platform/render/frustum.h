#pragma once

#include "platform/core/math.h"
#include "platform/render/bounds.h"

#include <array>

namespace plat {

// normal . p + distance = 0, the normal of unit length.
struct plane {
    vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    // Positive on the side the normal points to.
    float signed_distance(vec3 p) const { return glm::dot(normal, p) + distance; }
};

// Left, right, bottom, top, near, far; normals point into the frustum.
using frustum_planes = std::array<plane, 6>;

// The planes of a projection times view matrix (depth -1 to 1).
frustum_planes planes_of(const mat4& view_projection);

// True unless the box lies wholly outside one plane (a box near a corner may pass).
bool bounds_in_frustum(const frustum_planes& planes, const bounds& box);

}  // namespace plat
