#pragma once

#include "platform/core/math.h"

namespace control {
class battle_flow;
}

// The flags over each division, its target highlight and the order arrows of the
// selection, as the frame step keeps them.
namespace control {

// Flags stand only over leaders while the camera is higher than this.
inline constexpr float leader_flag_height = 11.0f;
// Arrows are drawn only to a point farther than this, world units.
inline constexpr float arrow_min_distance = 6.0f;

// The ground height at (x, z): the battle's terrain, else flat at 0.
float ground_of(const battle_flow& f, float x, float z);

}  // namespace control
