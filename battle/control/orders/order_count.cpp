#include "battle/sim/division_run.h"
#include "battle/sim/soldados.h"

void soldados::ordenar(int soldado) {
    if (!sim::valid_soldier(*this, soldado)) return;
    if (tipo_division* d = sim::division_of(*this, soldiers[soldado])) ++d->ordenes;
}
