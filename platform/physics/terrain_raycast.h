#pragma once

#include "platform/physics/raycast_hit.h"
#include "platform/render/ray.h"
#include "platform/terrain/height_field.h"

#include <limits>
#include <optional>

namespace plat {

class terrain;

// The first point within `max_distance` where the ray meets the bilinear surface of the
// height field over its rectangle, from above or below; the ray is in the field's frame.
// It walks the cells under the ray and solves the crossing inside each one.
std::optional<raycast_hit> raycast(const height_field& field, const ray& r, float max_distance);

// The same against a terrain in the world; none when the terrain is off or inactive.
std::optional<raycast_hit> raycast(const terrain& t, const ray& r,
                                   float max_distance = std::numeric_limits<float>::infinity());

}  // namespace plat
