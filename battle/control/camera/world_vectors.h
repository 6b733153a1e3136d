#pragma once

#include "battle/sim/vec3.h"
#include "platform/core/math.h"

// The simulation keeps its own vector type; the camera and the scene work in GLM's.
namespace control {

inline plat::vec3 to_plat(sim::vec3 v) { return {v.x, v.y, v.z}; }
inline sim::vec3 to_sim(plat::vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace control
