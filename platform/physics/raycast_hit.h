#pragma once

#include "platform/core/math.h"

namespace plat {

class component;

// Where a ray met a collider or a terrain.
struct raycast_hit {
    vec3 point{0.0f};
    vec3 normal{0.0f, 1.0f, 0.0f};  // unit length, facing the ray's side
    float distance = 0.0f;          // from the ray's origin
    const component* collider = nullptr;
};

}  // namespace plat
