#pragma once

#include <string>
#include <vector>

#include "battle/sim/soldados.h"

namespace battle_test {

// Checks the bookkeeping a tick must leave consistent and returns one line per violation
// found (at most `max_report`), empty when everything holds:
// - a live soldier's `rivales` is the number of live soldiers engaged with it, and a live
//   engaged soldier's `soldrival` is its `rival`;
// - a cell holds a soldier only while it is in the contact grid, once, and only inside its
//   footprint; occupant arrays are packed from slot 0 and their last slot stays free;
// - target grid cells hold live soldiers whose `posiciones2` lies in that cell;
// - live counts per division and per player agree with the soldiers;
// - the live soldiers of a division hold distinct slots inside the formation.
std::vector<std::string> check_invariants(const soldados& batalla, std::size_t max_report = 20);

}  // namespace battle_test
