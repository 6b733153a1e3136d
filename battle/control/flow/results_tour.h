#pragma once

#include <string>

class soldados;

namespace control {
class battle_flow;
}

namespace plat {
class prefs_store;
}

namespace control {

class battle_hud;

inline constexpr int end_text_count = 6;

// The end text `fintxtcon` (0 to 5) of the camera tour: the flight, the gold, the
// victories, the streak, the record and the result. The stored figures are read from
// `prefs`, their defaults without it.
std::string end_text(int fintxtcon, bool gana, const plat::prefs_store* prefs);

// The division the tour shows after `xult`: the first with live soldiers after it,
// wrapping round; -2 when none has any.
int next_tour_division(const soldados& b, int xult);

// salirescribirf: the shot of the last death, then the rounds of the tour.
void start_results_tour(battle_flow& f, battle_hud& h);

}  // namespace control
