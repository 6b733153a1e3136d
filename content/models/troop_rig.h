#pragma once

#include "content/models/archetype.h"
#include "content/models/dragon_rig.h"
#include "content/models/mesh_data.h"
#include "content/models/mount_rig.h"

#include <optional>

namespace content {

// The skeleton of a troop model with the joints its meshes and clips are made from.
// Exactly one of the three bodies is set.
struct troop_rig {
    troop_recipe recipe;
    plat::skeleton skeleton;
    int root = 0;
    std::optional<humanoid_rig> figure;  // troops on foot and giants
    std::optional<mount_rig> mount;      // cavalry and kings
    std::optional<dragon_rig> dragon;
};

troop_rig make_rig(const troop_recipe& recipe);
// The mesh of a detail level in model space: y up, +z forward.
mesh_data make_mesh(const troop_rig& rig, detail level);
int submesh_count(const troop_recipe& recipe);

}  // namespace content
