#pragma once

#include <ostream>

namespace control {
class battle_flow;
}

// The end of a battle as the main job sees it: the results' figures written out.
namespace battle_results {

// "results: you won|lost" and, per player slot, the survivors, the dead and the points the
// results screen shows.
void write(std::ostream& out, const control::battle_flow& f);

}  // namespace battle_results
