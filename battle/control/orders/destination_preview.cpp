// While a move is dragged, its destination keeps the whole selection inside the field and
// every selected division shows where each of its live soldiers will stand.
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/camera/playable_square.h"
#include "battle/control/orders/selection_box.h"
#include "battle/control/camera/world_vectors.h"
#include "battle/sim/division_run.h"
#include "battle/sim/slot_geometry.h"
#include "battle/sim/soldados.h"

namespace {

using division = soldados::tipo_division;

// The troop type of the division's soldiers; -1 when its run holds none.
int troop_type_of(const soldados& b, const division& d) {
    if (sim::division_run_end(b, d) < d.primero) return -1;
    const soldados::soldadofijo* fijo = b.soldiers[static_cast<std::size_t>(d.primero)].variable.fijo;
    return fijo != nullptr ? fijo->tipo : -1;
}

}  // namespace

void camara::preview_move() {
    control::battle_flow& f = *flujo;
    const soldados& b = f.b;
    mostrarbanderas = true;
    f.marcarenemigos();  // the selection's mean point
    // The box of the whole selection keeps the destination inside the field.
    const control::selection_box caja = control::box_of(b, f.amigosseleccionados);
    mouseOrigin2aux.x = control::keep_in_field(mouseOrigin2aux.x, caja.x.half(), tamanomapa);
    mouseOrigin2aux.z = control::keep_in_field(mouseOrigin2aux.z, caja.z.half(), tamanomapa);
    for (const int indice : f.amigosseleccionados) {
        if (indice >= 0 && indice < static_cast<int>(b.divisioneslista.size())) {
            preview_division(indice);
        }
    }
}

// The division's centre keeps its place relative to the selection's mean, inside the
// field; its live soldiers' slots around it become its indicators, in soldier order.
void camara::preview_division(int indice) {
    const control::battle_flow& f = *flujo;
    const soldados& b = f.b;
    const division& d = b.divisioneslista[static_cast<std::size_t>(indice)];
    const int tipo = troop_type_of(b, d);
    if (tipo < 0) return;
    const float paso = sim::order_spacing(tipo);
    const sim::vec3 desvio = d.punto - f.amigospuntomedio;
    const float cx = control::keep_in_field(
        mouseOrigin2aux.x + desvio.x,
        paso * static_cast<float>(d.columnamaxima - d.columnaminima) / 2.0f, tamanomapa);
    const float cz = control::keep_in_field(
        mouseOrigin2aux.z + desvio.z,
        paso * static_cast<float>(d.filamaxima - d.filaminima) / 2.0f, tamanomapa);
    const sim::vec3 centro_mm{cx * soldados::milfloat, 0.0f, cz * soldados::milfloat};
    const int fin = sim::division_run_end(b, d);
    int n = 0;
    for (int i = d.primero; i <= fin; ++i) {
        const soldados::soldado& s = b.soldiers[static_cast<std::size_t>(i)];
        if (!sim::in_division(s, indice) || !s.variable.vivo) continue;
        // The slot as the move's execution will round and bound it.
        const sim::vec3 destino =
            sim::slot_destination(b, centro_mm, sim::order_slot_offset(s, s.fila, s.columna, paso,
                                                                       d.filas, d.columnas)) /
            soldados::milfloat;
        place_indicator(indice, n++,
                        {destino.x, ground_height(destino.x, destino.z) + indicator_lift, destino.z});
    }
}
