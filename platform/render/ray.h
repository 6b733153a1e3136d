#pragma once

#include "platform/core/math.h"

namespace plat {

// A half line: cameras make them from screen points, physics and terrain cast them.
struct ray {
    vec3 origin{0.0f};
    vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    vec3 point_at(float distance) const { return origin + direction * distance; }
};

}  // namespace plat
