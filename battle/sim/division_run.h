#pragma once

#include "battle/sim/soldados.h"

// A division's soldiers are one index run [primero, ultimo]; every walk over them stays
// inside that run and inside `soldiers`.
namespace sim {

// The index names a soldier of `soldiers`.
inline bool valid_soldier(const soldados& batalla, int indice) {
    return static_cast<std::size_t>(indice) < batalla.soldiers.size();  // negatives wrap
}

// The last soldier index a walk over the division may reach; below `primero` when the
// run is empty or lies outside `soldiers`.
int division_run_end(const soldados& batalla, const soldados::tipo_division& division);

// The soldier is a soldier of division `indice`.
bool in_division(const soldados::soldado& sold, int indice);

// The division of a deployed soldier, or null for a soldier without one.
soldados::tipo_division* division_of(soldados& batalla, const soldados::soldado& sold);
const soldados::tipo_division* division_of(const soldados& batalla, const soldados::soldado& sold);

// The first soldier of the run from `desde` on that is alive (`vivo`), -1 when none.
int next_live_in_run(const soldados& batalla, const soldados::tipo_division& division, int desde);

}  // namespace sim
