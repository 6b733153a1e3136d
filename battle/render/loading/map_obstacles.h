#pragma once

#include "battle/render/battle_drawing.h"

// The map's buildings (the hierarchy of "edificios": every "casa" and "manzana") and its
// trees, entered into the battle as obstacles. Once, after the soldiers exist and before
// the placing orders.
void enter_map_obstacles(battle_drawing& d);
