#pragma once

#include <cstdint>

// Deterministic number helpers of the battle: every peer must get the same bits, so
// rounding and float-to-int conversion go through these and nowhere else.
namespace sim {

// Half to even in the default rounding mode (never std::round, never + 0.5).
float round_half_even(float a);

// Truncation toward zero that never invokes undefined behaviour: NaN and both
// infinities give the smallest int, other values outside the int range saturate.
std::int32_t to_int(float a);

// Half-to-even rounding to a whole number, as an int (saturating like to_int).
std::int32_t round_to_int(float a);

// a * b + c with two roundings. Kept out of line so a contracting build of this file
// is what the contraction test catches.
float multiply_add_unfused(float a, float b, float c);

// The arc cosine in degrees of a value clamped to [-1, 1], from a polynomial of our own.
float acos_degrees(float c);

}  // namespace sim
