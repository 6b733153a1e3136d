/*
 * Puts a battle's counters, grids, camera choices and order slots back to their empty state.
 */
#include "battle/sim/battle_setup.h"

namespace sim {

void preparar_escena(soldados& b) {
    for (std::array<int, 3>& cuentas : b.especialescant) cuentas.fill(0);
    // `{}` value-initialises the column, so its cell pointers start null.
    b.posiciones2.assign(soldados::celdasposiciones2, {});
    b.posiciones.assign(soldados::limitpos, {});
    b.soldadocamara.fill(-1);
    b.divisioncamara.fill(-1);
    b.movimientos.fill(soldados::tipo_mover{});
    b.proxaccion = 0.0f;  // no order waits
}

}  // namespace sim
