#include "battle/sim/detmath.h"

#include <cmath>
#include <limits>

namespace sim {

float round_half_even(float a) { return std::nearbyint(a); }

std::int32_t to_int(float a) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(a) || std::isinf(a)) return lowest;
    if (a <= -2147483648.0f) return lowest;
    if (a >= 2147483648.0f) return highest;
    return static_cast<std::int32_t>(a);
}

std::int32_t round_to_int(float a) { return to_int(round_half_even(a)); }

float multiply_add_unfused(float a, float b, float c) {
    const float product = a * b;
    return product + c;
}

namespace {

// asin(t) for |t| <= 0.5 by its Taylor series (terms to t^25), Horner form in t^2.
float asin_small(float t) {
    const float t2 = t * t;
    float p = 0.00644721031f;
    p = p * t2 + 0.00731252587f;
    p = p * t2 + 0.00839033581f;
    p = p * t2 + 0.00976160953f;
    p = p * t2 + 0.0115518009f;
    p = p * t2 + 0.0139648438f;
    p = p * t2 + 0.0173527644f;
    p = p * t2 + 0.0223721591f;
    p = p * t2 + 0.0303819444f;
    p = p * t2 + 0.0446428571f;
    p = p * t2 + 0.075f;
    p = p * t2 + 0.166666667f;
    return t + t * (p * t2);
}

}  // namespace

float acos_degrees(float c) {
    constexpr float half_pi = 1.57079633f;
    constexpr float degrees_per_radian = 57.2957795f;
    if (!(c > -1.0f)) c = std::isnan(c) ? 1.0f : -1.0f;
    if (c > 1.0f) c = 1.0f;
    float radians;
    if (c > 0.5f) {
        radians = 2.0f * asin_small(std::sqrt((1.0f - c) * 0.5f));
    } else if (c < -0.5f) {
        radians = 2.0f * half_pi - 2.0f * asin_small(std::sqrt((1.0f + c) * 0.5f));
    } else {
        radians = half_pi - asin_small(c);
    }
    return radians * degrees_per_radian;
}

}  // namespace sim
