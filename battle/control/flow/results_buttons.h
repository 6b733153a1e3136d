#pragma once

namespace control {

class battle_flow;

// Binds the results' buttons (statistics, ranking, new troops), the close buttons of the
// statistics and ranking panels and the unlock dialog's (next, previous, close) to their
// operations, when the battle has a HUD; the scene start calls it.
void bind_results_buttons(battle_flow& f);

}  // namespace control
