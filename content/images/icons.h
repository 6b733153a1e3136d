#pragma once

#include "content/images/image.h"

// The small pictures of the HUD and the menus.
namespace content {

// A faction's shield: its emblem on its armour colour inside a gold rim.
image clan_icon(int fraccion);
// A troop type's symbol in white with a dark outline, on a clear ground.
image troop_marker(int tipo);
// A tuft of grass blades for the terrain's detail layer, in one of several greens.
image grass_tuft(int variant);

}  // namespace content
