#pragma once

#include "battle/sim/detmath.h"
#include "battle/sim/soldados.h"

// Cells of the target grid: 2000 mm squares, indexes 0 to 299 on each axis.
namespace sim {

inline int target_cell(float c) { return to_int(c / 2000.0f); }

inline bool target_cell_exists(int c) { return c >= 0 && c < soldados::limitpos; }

// The search and the refresh use cells 1 to 299 on each axis.
inline bool target_cell_usable(int c) { return c >= 1 && c < soldados::limitpos; }

}  // namespace sim
