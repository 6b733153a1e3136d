#pragma once

#include "content/images/drawing.h"

// The symbols that mark troop types and factions on flags and icons.
namespace content {

// Troop type codes 1 to 7 and 9; code 0 is the king's crown.
void draw_troop_emblem(image& img, int tipo, rgba c);
// Faction ids 1 to 8.
void draw_faction_emblem(image& img, int fraccion, rgba c);

}  // namespace content
