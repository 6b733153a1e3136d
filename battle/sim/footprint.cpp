/*
 * Keeps a soldier's square of contact cells in step with its position. Entering records the
 * position used in `posiciones3`, and leaving works from that record, so both cover the same cells
 * even after the soldier has moved.
 */
#include "battle/sim/soldados.h"

void soldados::enter_footprint(soldadovar& core) {
    const int h = sim::footprint_half(core.fijo->tipo);
    const int cx = contact_cell(core.posiciones.x);
    const int cz = contact_cell(core.posiciones.z);
    for (int dx = -h; dx <= h; ++dx) {
        for (int dz = -h; dz <= h; ++dz) {
            if (usable_contact_cell(cx + dx) && usable_contact_cell(cz + dz)) {
                contact_cell_insert(cx + dx, cz + dz, core.soy);
            }
        }
    }
    core.posiciones3 = core.posiciones;
}

void soldados::leave_footprint(soldadovar& core) {
    const int h = sim::footprint_half(core.fijo->tipo);
    const int ox = contact_cell(core.posiciones3.x);
    const int oz = contact_cell(core.posiciones3.z);
    for (int dx = -h; dx <= h; ++dx) {
        for (int dz = -h; dz <= h; ++dz) {
            // Cells outside the usable range were never entered.
            if (usable_contact_cell(ox + dx) && usable_contact_cell(oz + dz)) {
                contact_cell_remove(ox + dx, oz + dz, core.soy);
            }
        }
    }
}

void soldados::update_footprint(soldadovar& core) {
    const int cx = contact_cell(core.posiciones.x);
    const int cz = contact_cell(core.posiciones.z);
    const bool moved = cx != contact_cell(core.posiciones3.x) ||
                       cz != contact_cell(core.posiciones3.z);
    // Movement inside one cell changes nothing. When the new centre is not usable, the old
    // footprint stays filed.
    if (!moved || !usable_contact_cell(cx) || !usable_contact_cell(cz)) return;
    // Leaving comes first, because entering overwrites the `posiciones3` that leaving reads.
    leave_footprint(core);
    enter_footprint(core);
}

void soldados::remove_body(soldado& sold) { leave_footprint(sold.variable); }
