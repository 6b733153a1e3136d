#pragma once

#include <cmath>

namespace sim {

// The battle's own float vector. Every operation is written out component by component
// in a fixed order so peers on different compilers get the same bits (no fused
// multiply-add, no library normalisation). The helpers are inline: the contact scan
// calls them for every neighbour of every moving soldier.
struct vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const vec3&, const vec3&) = default;
};

inline vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline vec3 operator*(vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline vec3 operator*(float s, vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
inline vec3 operator/(vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
inline vec3& operator+=(vec3& a, vec3 b) { return a = a + b; }
inline vec3& operator-=(vec3& a, vec3 b) { return a = a - b; }

inline bool is_finite(vec3 a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

inline float dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline vec3 cross(vec3 a, vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// x*x + y*y + z*z summed left to right.
inline float length_squared(vec3 a) { return a.x * a.x + a.y * a.y + a.z * a.z; }
inline float length(vec3 a) { return std::sqrt(length_squared(a)); }
inline float distance(vec3 a, vec3 b) { return length(a - b); }

// The battle's direction rule: a / |a|, or the zero vector when |a| <= 1e-5. Forced
// inline: g++ keeps it out of line across the many callers, the moving step's among them.
[[gnu::always_inline]] inline vec3 unit(vec3 a) {
    const float len = length(a);
    if (!(len > 1e-5f)) return {};
    return a / len;
}

// The angle between two vectors, held as its cosine: the battle only compares angles with
// limits, and an angle is below a limit exactly when its cosine is above the limit's
// (0 for 90 degrees, 0.5 for 60, 0.70710677 for 45), so no arc cosine is needed. Vectors
// too short to have a direction (|a| |b| < 1e-15) make an angle of 0.
struct angle {
    float cosine = 1.0f;
    bool below(float cosine_of_limit) const { return cosine > cosine_of_limit; }
};
// The same with both squared lengths already known (one vector met against many).
inline angle angle_between(vec3 a, float a_length_squared, vec3 b, float b_length_squared) {
    const float denominator = std::sqrt(a_length_squared * b_length_squared);
    if (denominator < 1e-15f) return {};
    return {dot(a, b) / denominator};
}
inline angle angle_between(vec3 a, vec3 b) {
    return angle_between(a, length_squared(a), b, length_squared(b));
}

}  // namespace sim
