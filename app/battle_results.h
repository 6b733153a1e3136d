#pragma once

#include <ostream>

class soldados;

// The end of a battle as the main job sees it: the battle ended, and the results'
// figures written out.
namespace battle_results {

// Ends a battle the steps found over: until the frame step's deaths have named a winner,
// the one slot left standing is it. Nothing happens once the battle has ended.
void end_when_over(soldados& b);

// "results: you won|lost" and, per player slot, the survivors, the dead and the points the
// results screen shows.
void write(std::ostream& out, const soldados& b);

}  // namespace battle_results
