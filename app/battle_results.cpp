/*
 * Turns the flow's result figures into one line of text, or a note when the battle never reached
 * its results.
 */
#include "app/battle_results.h"

#include "battle/control/flow/battle_flow.h"
#include "battle/sim/soldados.h"

namespace battle_results {

void write(std::ostream& out, const control::battle_flow& f) {
    if (!f.partida_acabada) {
        out << "results: none, the battle was over before it went live\n";
        return;
    }
    // A ganador of -1 is the loss; any other value counts as a win.
    out << "results: " << (f.ganador != -1 ? "you won" : "you lost");
    for (int p = 0; p < f.b.Playerss; ++p) {
        out << "; slot " << p << " survivors " << f.results_soldiers[p] - f.results_dead[p] << " dead "
            << f.results_dead[p] << " points " << f.results_points[p];
    }
    out << "\n";
}

}  // namespace battle_results
