#pragma once

#include "battle/render/battle_drawing.h"
#include "platform/core/task.h"

// The field's limits line: a ribbon of 400 points one unit above the ground round the
// field, lying on it, in the colour of the limits material.
plat::task<> draw_limits_line(battle_drawing& d);
