/*
 * Declares the function that poses a dragon for one state and phase.
 */
#pragma once

#include "content/models/dragon_rig.h"
#include "content/models/pose.h"
#include "content/models/troop_states.h"

namespace content {

void dragon_motion(pose& p, const dragon_rig& d, troop_state s, float phase, int root);

}  // namespace content
