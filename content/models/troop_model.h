#pragma once

#include "content/models/troop_rig.h"
#include "platform/core/object_template.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace content {

// Where the skinned renderer sits under the model's root: turned -90 degrees about x for
// tilted models, whose meshes are modelled z-up, unturned for the others.
plat::mat4 renderer_placement(const troop_recipe& recipe);

// A detail level's mesh in its renderer's space, with the rig's bind poses and weights.
// The near mesh and the "mesh2" and "mesh3" poses of one rig share bones and bind poses,
// so any of them can go on the model's renderer.
std::shared_ptr<plat::mesh> make_troop_mesh(const troop_rig& rig, detail level, std::string name);

// The model: its root (named `name`) carries the animator; the bones hang below it from a
// bone named "root"; the child "mesh" holds the skinned renderer with `materials`, one
// per sub-mesh.
std::shared_ptr<plat::object_template> make_troop_template(const troop_recipe& recipe, std::string name,
                                                           std::vector<std::shared_ptr<plat::material>> materials);

}  // namespace content
