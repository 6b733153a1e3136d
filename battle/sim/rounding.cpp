/*
 * Normalises and flattens vectors and snaps coordinates; flattening zeroes y and leaves x and z
 * unrounded.
 */
#include "battle/sim/soldados.h"
#include "battle/sim/detmath.h"

soldados::vec3 soldados::roundnormalesv(vec3 v) { return sim::unit(v); }

soldados::vec3 soldados::RoundToNearestHalfV3(vec3 v) { return {v.x, 0.0f, v.z}; }

// Ties go to the even hundred: 250 gives 200, 350 gives 400.
float soldados::RoundToNearestHalfb(float a) { return sim::round_half_even(a / 100.0f) * 100.0f; }
