#pragma once

class soldados;

namespace plat {
class content_registry;
}

namespace control {

// The scene start's shared pieces from the built-in objects of the battle scene: the
// shadow under every soldier with its material, the arrow, and the destination mark's
// mesh and material. The scene start takes them; a battle scene built without a HUD
// takes them through this too.
void take_shared_pieces(soldados& b, plat::content_registry& registro);

}  // namespace control
