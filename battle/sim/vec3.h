#pragma once

namespace sim {

// The battle's own float vector. Every operation is written out component by component
// in a fixed order so peers on different compilers get the same bits (no fused
// multiply-add, no library normalisation).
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

inline float dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline vec3 cross(vec3 a, vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// x*x + y*y + z*z summed left to right.
inline float length_squared(vec3 a) { return a.x * a.x + a.y * a.y + a.z * a.z; }
float length(vec3 a);
float distance(vec3 a, vec3 b);

// The battle's direction rule: a / |a|, or the zero vector when |a| <= 1e-5.
vec3 unit(vec3 a);

// Angle between two vectors in degrees, 0 when sqrt(|a|^2 |b|^2) < 1e-15. Computed
// with an arc cosine of our own so it does not depend on the C library.
float angle_degrees(vec3 a, vec3 b);

}  // namespace sim
