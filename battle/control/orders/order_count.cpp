/*
 * Counts orders per division, found through the ordering soldier; the list grows with zeros, so
 * division 4 on an empty list makes five entries.
 */
#include "battle/control/flow/battle_flow.h"
#include "battle/sim/division_run.h"

void control::battle_flow::ordenar(int soldado) {
    if (!sim::valid_soldier(b, soldado)) return;
    const soldados::soldadofijo* fijo = b.soldiers[static_cast<std::size_t>(soldado)].variable.fijo;
    if (fijo == nullptr || fijo->division < 0) return;
    const auto division = static_cast<std::size_t>(fijo->division);
    if (division >= ordenes.size()) ordenes.resize(division + 1, 0);
    ++ordenes[division];
}
