#pragma once

#include "platform/core/math.h"
#include "platform/render/render_backend.h"

#include <span>
#include <vector>

namespace plat {

// The triangles of a line strip's ribbon: across each point, as wide as the width blended
// from start to end, in the direction square to the line and to the facing direction.
struct ribbon_style {
    float start_width = 1.0f;
    float end_width = 1.0f;
    vec4 start_color{1.0f};
    vec4 end_color{1.0f};
};

// `facing` gives for each point the direction the ribbon faces (towards the camera, or
// the object's z axis).
std::vector<ribbon_vertex> build_ribbon(std::span<const vec3> points, const ribbon_style& style,
                                        const std::vector<vec3>& facing);

}  // namespace plat
