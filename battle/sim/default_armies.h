#pragma once

#include <string_view>

namespace sim {

// The army of a new player: 14 Humans divisions. The army reader falls back on it, so
// every peer reads an army without its king as this one.
inline constexpr std::string_view default_army =
    "101587199123714368133720322153643280143763271143856324163565370112127324163409371"
    "193507263133416324113569317113253371113264317";

// What the lobby sends when the player has no stored army (9 divisions), its king first.
inline constexpr std::string_view lobby_default_army =
    "101498271112371263122691333143277353133495425133626426133362425163417348163567348";

}  // namespace sim
