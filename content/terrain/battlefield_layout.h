#pragma once

#include "content/terrain/battlefield_look.h"
#include "platform/terrain/height_field.h"
#include "platform/terrain/terrain.h"

#include <vector>

// Where things lie on a battlefield. The terrain covers 1200 x 1200 units from
// (-300, -300), so the 600 x 600 field of battle, (0, 0) to (600, 600) in the world, sits
// in its middle with room for the four-army battle's shift.
namespace content {

inline constexpr float terrain_size = 1200.0f;
inline constexpr float terrain_origin = -300.0f;
inline constexpr float field_size = 600.0f;

plat::height_field battlefield_heights(const battlefield_look& look);
// Woods all round the field and a few clumps on it, away from where armies deploy.
std::vector<plat::tree_instance> battlefield_trees(const battlefield_look& look);

}  // namespace content
