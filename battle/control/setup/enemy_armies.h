#pragma once

#include <string>

#include "battle/control/flow/app_manager.h"

namespace plat {
class random;
}

// The machine's armies of the offline battles, written as army strings: the king first,
// then rows of up to seven divisions laid out from left to right, each division's x cell
// the row's running offset plus its half-width plus 92. The draws come from the app's
// generator, never the battle's.
namespace control {

// Half-width in cells of a division of troop type `tipo` in formation `modo`.
int half_width(int tipo, int modo);

// The enemy of story stage `stage`: stage / 20 + 8 records (15 from stage 160), of the
// faction stage mod 8 + 1; the first half ranged and large troops (record 1 a giant),
// the second foot troops starting each row at a drawn offset. Draws, in order: the rows'
// depth, then per record its troop type, its formation and, at a second-half row's start,
// the offset.
std::string story_army(int stage, plat::random& rng);

// The enemy composed in the offline menu: the king and `cbtotal` divisions, archers,
// wizards, spearmen, cavalry, infantry and heavy infantry in that order, without drawn
// offsets. Whatever the counts say, there are at most 14 divisions besides the king and
// the faction and counts stay in their ranges.
std::string custom_army(const custom_battle& cb, plat::random& rng);

}  // namespace control
