#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Deterministic number helpers of the battle: every peer must get the same bits, so
// rounding and float-to-int conversion go through these and nowhere else. Inline, as the
// contact grid converts coordinates to cells on every step.
namespace sim {

// Half to even in the default rounding mode (never std::round, never + 0.5).
inline float round_half_even(float a) { return std::nearbyint(a); }

// Truncation toward zero that never invokes undefined behaviour: NaN and both
// infinities give the smallest int, other values outside the int range saturate.
inline std::int32_t to_int(float a) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    // The usual case first: one range test, which NaN fails too.
    if (a > -2147483648.0f && a < 2147483648.0f) return static_cast<std::int32_t>(a);
    if (a >= 2147483648.0f && !std::isinf(a)) return highest;
    return lowest;
}

// Half-to-even rounding to a whole number, as an int (saturating like to_int).
inline std::int32_t round_to_int(float a) { return to_int(round_half_even(a)); }

// a * b + c with two roundings. Kept out of line so a contracting build of this file
// is what the contraction test catches.
float multiply_add_unfused(float a, float b, float c);

}  // namespace sim
