#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "battle/sim/battle_harness.h"

// The headless main job until the battle scene exists: two armies from army strings fight
// on an empty field, the computer opponent commanding both, and the progress and the
// result are written out.
namespace headless_battle {

// The divisions of an army string for a player slot, placed as an offline battle places
// them; records that are not nine digits are left out.
std::vector<sim::division_record> divisions_of(std::string_view army, int player);

// Fights slot 0's army against slot 1's through the game loop on a virtual clock: the
// battle's fixed steps, and the camera's late step giving the computer opponent its turns
// for both slots, one every `turn_seconds` of game time. Writes the tick and the live
// soldiers of each side every `progress` ticks, then the result; `observer` sees the
// state hashes as the battle harness gives them. Returns the result; nothing, with the
// reason written out and logged, when the battle cannot be run (a period of 0 or less, an
// army of more than 15 divisions).
std::optional<sim::battle_result> fight(std::string_view army0, std::string_view army1,
                                        int tick_limit, std::ostream& out, int progress = 300,
                                        int turn_seconds = 5,
                                        const sim::hash_observer& observer = {});

}  // namespace headless_battle
