#pragma once

#include "content/images/image.h"

#include <string_view>

// The cloth pictures of the flags over divisions.
namespace content {

enum class flag_state { team, selected, targeted };

// The flag of troop type `tipo` (0 for the king) in the colour of player slot `slot`,
// or in the selected or targeted look, which is the same for every slot.
image division_flag(int tipo, flag_state state, int slot = 0);
// The standard-bearer's pennant: pattern 1 for infantry, 2 for the other troops.
image pennant(int slot, int pattern);

}  // namespace content
