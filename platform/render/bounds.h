#pragma once

#include "platform/core/math.h"

namespace plat {

// An axis-aligned box by centre and half sizes: meshes' local bounds, renderers' world
// bounds for culling, and viewport boxes for box selection.
struct bounds {
    vec3 center{0.0f};
    vec3 extents{0.0f};

    static bounds from_min_max(vec3 lo, vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    vec3 min() const { return center - extents; }
    vec3 max() const { return center + extents; }
    vec3 size() const { return extents * 2.0f; }
    // Edges count as inside.
    bool contains(vec3 point) const;
    void encapsulate(vec3 point);
};

// The world box around a local box placed by `local_to_world`.
bounds transformed(const bounds& local, const mat4& local_to_world);

}  // namespace plat
