/*
 * Float vector lengths, unit vectors and angles, with a zero result for vectors too short to have
 * a direction.
 */
#include "battle/sim/vec3.h"

#include <cmath>

#include "battle/sim/detmath.h"

namespace sim {

float length(vec3 a) { return std::sqrt(length_squared(a)); }

float distance(vec3 a, vec3 b) { return length(a - b); }

vec3 unit(vec3 a) {
    const float len = length(a);
    // Written as a negation so that a NaN length also gives the zero vector.
    if (!(len > 1e-5f)) return {};
    return {a.x / len, a.y / len, a.z / len};
}

float angle_degrees(vec3 a, vec3 b) {
    const float denominator = std::sqrt(length_squared(a) * length_squared(b));
    if (denominator < 1e-15f) return 0.0f;
    return acos_degrees(dot(a, b) / denominator);
}

}  // namespace sim
