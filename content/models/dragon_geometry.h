/*
 * Declares the step that adds a dragon's mesh to a builder.
 */
#pragma once

#include "content/models/archetype.h"
#include "content/models/dragon_rig.h"
#include "content/models/mesh_builder.h"

namespace content {

void add_dragon_body(mesh_builder& b, const dragon_rig& d, detail level);

}  // namespace content
