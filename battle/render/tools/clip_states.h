#pragma once

#include <string_view>

namespace tools {

// The frame files' state numbers and the animation states they are played from.
inline constexpr int frame_file_states = 17;

// The state a clip of a troop model is baked as, by the first of the ordered rules its
// name fits; -1 for a clip that fits none, which is not baked. The rules look for parts
// of the name after its first letter, so a name that starts with "attack" and fits no
// other rule (such as "attack2") is not baked.
int clip_state(std::string_view clip_name);

// The animation state played for a frame file state: 0 "Walk", 1 "Run", 2 "Walk2",
// 3 "charge", 4 "Idle", 5 "death", 6 "attack", 7 "attack2", 8 "combat1", 10 "Idle1",
// 11 to 16 "Idle2" to "Idle7"; empty for any other number.
std::string_view state_name(int state);

}  // namespace tools
