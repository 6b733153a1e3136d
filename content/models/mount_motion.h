#pragma once

#include "content/models/figure_geometry.h"
#include "content/models/mount_rig.h"
#include "content/models/pose.h"
#include "content/models/troop_states.h"

namespace content {

void mounted_motion(pose& p, const mount_rig& m, const outfit& rider, troop_state s, float phase, int root);

}  // namespace content
