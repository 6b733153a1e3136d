#pragma once

#include "content/models/archetype.h"

#include <array>
#include <string>
#include <string_view>

namespace content {

// The animation states every troop model has, with a trigger of the same name each, in
// the order of the model's clips: the battle's state index for the first ten.
enum class troop_state { walk, run, walk2, charge, combat1, attack, attack2, idle, idle1, idle3, death, death2 };
inline constexpr int troop_state_count = 12;

inline constexpr std::array<std::string_view, troop_state_count> troop_state_names = {
    "Walk", "Run", "Walk2", "charge", "combat1", "attack", "attack2", "Idle", "Idle1", "Idle3", "death", "death2"};

float state_length(troop_state s);
bool state_loops(troop_state s);
// The clip's own name, in the naming style the frame baking tool sorts clips by.
std::string clip_name(archetype kind, troop_state s);

}  // namespace content
