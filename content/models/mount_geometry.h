#pragma once

#include "content/models/figure_geometry.h"
#include "content/models/mount_rig.h"

namespace content {

// The mount in sub-mesh 0; the rider and the horse blanket in sub-mesh `rider_submesh`.
void add_mounted(mesh_builder& b, const mount_rig& m, const outfit& rider, detail level, int rider_submesh);

}  // namespace content
