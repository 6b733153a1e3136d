#include <string>

#include "battle/sim/division_run.h"
#include "battle/sim/order_encoder.h"
#include "battle/sim/soldados.h"
#include "platform/core/log.h"

namespace {

// The value an order's tick leaves in `proxaccion`. 0 there means "none known", so an
// order stamped at or below 0, due at once, is kept as -1.
float proxaccion_key(float tiempo2) { return tiempo2 <= 0.0f ? -1.0f : tiempo2; }

bool due(const soldados::tipo_mover& orden, int tiempobucle) {
    return orden.activo && orden.tiempo <= static_cast<float>(tiempobucle);
}

bool acceptable_order(const soldados& batalla, soldados::vec3 touchp, int tocadoo,
                      soldados::vec3 mouseorigenn, float tiempo2) {
    if (!sim::valid_soldier(batalla, tocadoo)) {
        plat::log_warning("order refused: soldier index " + std::to_string(tocadoo) +
                          " is outside the battle");
        return false;
    }
    return sim::finite_order({touchp, tocadoo, mouseorigenn, true}, tiempo2);
}

// The due slot whose order was queued first, -1 when none is due.
int first_queued_due(const soldados& batalla) {
    int elegido = -1;
    for (int s = 0; s < soldados::total_movs; ++s) {
        if (!due(batalla.movimientos[s], batalla.tiempobucle)) continue;
        if (elegido < 0 || batalla.secuenciamovs[s] < batalla.secuenciamovs[elegido]) elegido = s;
    }
    return elegido;
}

}  // namespace

void soldados::marcarmover(vec3 touchp, int tocadoo, vec3 mouseorigenn, float tiempo2,
                           bool division, int /*playermid*/) {
    if (!acceptable_order(*this, touchp, tocadoo, mouseorigenn, tiempo2)) return;
    // It still runs, at the next fixed step, but later than the tick it was meant for.
    if (tiempo2 < static_cast<float>(tiempobucle)) {
        plat::log_warning("late order: stamped for tick " + std::to_string(sim::to_int(tiempo2)) +
                          " and queued at tick " + std::to_string(tiempobucle));
    }
    int libre = -1;
    for (int s = 0; s < total_movs; ++s) {
        const tipo_mover& orden = movimientos[s];
        if (!orden.activo) {
            if (libre < 0) libre = s;
            continue;
        }
        const float clave = proxaccion_key(orden.tiempo);
        if (proxaccion == 0.0f || clave < proxaccion) proxaccion = clave;
    }
    if (libre < 0) {
        plat::log_warning("order dropped: all " + std::to_string(total_movs) +
                          " queue slots are taken");
        return;
    }
    tipo_mover& orden = movimientos[libre];
    orden.touch = touchp;
    orden.activo = true;
    orden.tocado = tocadoo;
    orden.touch2 = mouseorigenn;
    orden.tiempo = tiempo2;
    orden.division = division;
    secuenciamovs[libre] = contadorsecuencia++;
    const float clave = proxaccion_key(tiempo2);
    if (proxaccion == 0.0f || proxaccion > clave) proxaccion = clave;
}

void soldados::run_due_orders() {
    if (proxaccion == 0.0f || !(proxaccion <= static_cast<float>(tiempobucle))) return;
    for (int s = first_queued_due(*this); s >= 0; s = first_queued_due(*this)) {
        // The slot is freed first, so an order that fails cannot hold the queue.
        const tipo_mover orden = movimientos[s];
        movimientos[s].activo = false;
        if (tipo_division* d = sim::valid_soldier(*this, orden.tocado)
                                   ? sim::division_of(*this, soldiers[orden.tocado])
                                   : nullptr) {
            d->moviendo = true;
        }
        movesoldiers(orden.touch, orden.touch2, 0, orden.tocado, orden.division);
    }
    proxaccion = 0.0f;
    for (const tipo_mover& orden : movimientos) {
        if (!orden.activo) continue;
        const float clave = proxaccion_key(orden.tiempo);
        if (proxaccion == 0.0f || clave < proxaccion) proxaccion = clave;
    }
}
