/*
 * Turns the selected divisions into formation orders and sends them as one gesture. The list is
 * built from the battle's state alone; the camera then sends it, ends the pan, zoom and move in
 * progress, and records whether anything was taken.
 */
#include "battle/control/orders/formation_orders.h"

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"

namespace control {

std::vector<sim::typed_order> formation_orders(const soldados& b, std::span<const int> seleccion,
                                               int codigo, bool division) {
    std::vector<sim::typed_order> orders;
    for (const int d : seleccion) {
        if (d < 0 || d >= static_cast<int>(b.divisioneslista.size())) continue;
        sim::typed_order o;
        o.kind = sim::order_kind::formation;
        o.tocado = b.divisioneslista[d].soldado;
        o.formacion = codigo;
        o.division = division;
        orders.push_back(o);
    }
    return orders;
}

}  // namespace control

control::sent_orders camara::recolocar() {
    if (flujo == nullptr) return {};
    mostrarbanderas = true;
    const control::battle_flow& f = *flujo;
    const std::vector<sim::typed_order> orders = control::formation_orders(
        f.b, f.amigosseleccionados, f.tipomover, esdivisionaux);
    // With no orders built, the earlier tocadoaux stays and is the soldier counted below.
    if (!orders.empty()) tocadoaux = orders.back().tocado;
    const control::sent_orders r = send_gesture_orders(orders);
    if (!sesion().jugar && tocadoaux >= 0) flujo->ordenar(tocadoaux);
    isPanning = false;
    isZooming = false;
    moverte = false;
    // One order taken is enough; accionhecha then makes the next seleccionar drop this selection
    // first.
    if (r.sent > 0) {
        vibrarduro();
        accionhecha = true;
    }
    return r;
}
