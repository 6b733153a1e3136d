#pragma once

#include "content/models/troop_rig.h"
#include "platform/anim/animator_controller.h"

#include <memory>

namespace content {

// The model's controller: a clip for each of its states in state order, the states
// named as the game plays them ("Idle" plays first), and a trigger of each state's name
// that cross-fades to it from any state.
std::shared_ptr<const plat::animator_controller> make_controller(const troop_rig& rig);

}  // namespace content
