#pragma once

#include "content/images/image.h"
#include "content/models/archetype.h"

namespace content {

inline constexpr int portrait_pixels = 128;

// A troop model in the colour of player slot `team`, seen from the front left and a
// little above, on a clear ground.
image portrait(const troop_recipe& recipe, int team);

}  // namespace content
