#include "app/battle_results.h"

#include "battle/sim/battle_harness.h"
#include "battle/sim/soldados.h"

namespace battle_results {

void end_when_over(soldados& b) {
    const sim::battle_result r = sim::result_of(b);
    if (b.playerganador < 0 && r.ganador >= 0) b.playerganador = r.ganador;
    b.salirtiempo();
}

void write(std::ostream& out, const soldados& b) {
    if (!b.partida_acabada) {
        out << "results: none, the battle was over before it went live\n";
        return;
    }
    out << "results: " << (b.ganador != -1 ? "you won" : "you lost");
    for (int p = 0; p < b.Playerss; ++p) {
        out << "; slot " << p << " survivors " << b.results_soldiers[p] - b.results_dead[p] << " dead "
            << b.results_dead[p] << " points " << b.results_points[p];
    }
    out << "\n";
}

}  // namespace battle_results
