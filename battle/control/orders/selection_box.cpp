/*
 * Folds the selected divisions' formation boxes into one ground box, with half sizes worked out
 * from rows or columns and the division's spacing.
 */
#include "battle/control/orders/selection_box.h"

namespace control {

namespace {

// ceil(n / 2) slots of the division's spacing.
float half_slots(int n, const soldados::tipo_division& d) {
    // Integer division rounds up, so 5 columns count as 3 slots and 4 as 2.
    return static_cast<float>((n + 1) / 2) * static_cast<float>(d.separacion) / soldados::milfloat;
}

}  // namespace

float box_half_x(const soldados::tipo_division& d) { return half_slots(d.columnas, d); }

float box_half_z(const soldados::tipo_division& d) { return half_slots(d.filas, d); }

selection_box box_of(const soldados& batalla, std::span<const int> seleccion) {
    // With no valid index the extents stay inverted, minimo at +infinity.
    selection_box caja;
    for (const int i : seleccion) {
        if (i < 0 || i >= static_cast<int>(batalla.divisioneslista.size())) continue;
        const soldados::tipo_division& d = batalla.divisioneslista[static_cast<std::size_t>(i)];
        caja.x.include(d.punto.x, box_half_x(d));
        caja.z.include(d.punto.z, box_half_z(d));
    }
    return caja;
}

}  // namespace control
