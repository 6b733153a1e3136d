#pragma once

#include "content/models/figure_geometry.h"
#include "content/models/pose.h"
#include "content/models/troop_states.h"

namespace content {

// A figure on foot: gait, stance, blows, idles and falls, `root` being the bone at its
// feet that a fall turns about.
void figure_motion(pose& p, const humanoid_rig& r, const outfit& o, troop_state s, float phase, int root);
// The upper body of a rider: the mount carries the rest.
void rider_motion(pose& p, const humanoid_rig& r, const outfit& o, troop_state s, float phase);

}  // namespace content
