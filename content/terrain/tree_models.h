#pragma once

#include "content/models/mesh_data.h"
#include "content/terrain/battlefield_look.h"

namespace content {

// A tree standing on its origin, y up, a few dozen triangles, coloured from the
// battlefield's nature palette.
mesh_data tree_mesh(tree_kind kind);

}  // namespace content
