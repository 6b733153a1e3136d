#pragma once

#include "platform/core/math.h"

// The square of a field where touches pick and orders lead: [30, tamanomapa - 22] world
// units on both ground axes.
namespace control {

inline constexpr int field_low_margin = 30;
inline constexpr int field_high_margin = 22;

// A ground point outside the square: a touch that starts there only pans.
bool outside_playable(plat::vec3 punto, int tamanomapa);

// A centre whose half extent is `medio`, kept inside the square on one axis; the upper
// bound first, so what is too wide sits against the low edge.
float keep_in_field(float centro, float medio, int tamanomapa);

}  // namespace control
