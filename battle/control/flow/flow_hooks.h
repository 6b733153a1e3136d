#pragma once

class soldados;

namespace control {

// Gives the simulation's requests to end the battle and to take a target highlight off
// their bodies here, and binds the results' and the unlock dialog's buttons when there
// is a HUD; the scene start calls it.
void install_flow_hooks(soldados& b);

}  // namespace control
