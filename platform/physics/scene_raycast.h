#pragma once

#include "platform/physics/raycast_hit.h"
#include "platform/render/ray.h"

#include <limits>
#include <optional>

namespace plat {

class engine;

// The nearest hit within `max_distance` among the terrains and the box colliders that are
// not triggers, on the active objects of every loaded scene.
std::optional<raycast_hit> raycast(const engine& e, const ray& r,
                                   float max_distance = std::numeric_limits<float>::infinity());

}  // namespace plat
