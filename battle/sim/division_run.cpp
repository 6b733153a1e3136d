/*
 * Lookups between soldiers and divisions: where a division's run of slots ends, which division a
 * soldier belongs to, and who is the next living soldier in a run.
 */
#include "battle/sim/division_run.h"

#include <algorithm>

namespace sim {

int division_run_end(const soldados& batalla, const soldados::tipo_division& division) {
    // The end is inclusive, and with no soldiers it is at most -1, so a loop over the run does
    // nothing.
    return std::min(division.ultimo, static_cast<int>(batalla.soldiers.size()) - 1);
}

bool in_division(const soldados::soldado& sold, int indice) {
    return sold.variable.fijo != nullptr && sold.variable.fijo->division == indice;
}

const soldados::tipo_division* division_of(const soldados& batalla, const soldados::soldado& sold) {
    if (sold.variable.fijo == nullptr) return nullptr;
    const int indice = sold.variable.fijo->division;
    if (indice < 0 || indice >= static_cast<int>(batalla.divisioneslista.size())) return nullptr;
    return &batalla.divisioneslista[indice];
}

soldados::tipo_division* division_of(soldados& batalla, const soldados::soldado& sold) {
    return const_cast<soldados::tipo_division*>(
        division_of(static_cast<const soldados&>(batalla), sold));
}

int next_live_in_run(const soldados& batalla, const soldados::tipo_division& division, int desde) {
    const int fin = division_run_end(batalla, division);
    // Starts at the run's first slot when `desde` lies before it; -1 says that nobody from there
    // on is alive.
    for (int i = std::max({desde, division.primero, 0}); i <= fin; ++i) {
        if (batalla.soldiers[i].variable.vivo) return i;
    }
    return -1;
}

}  // namespace sim
