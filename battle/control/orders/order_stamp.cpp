/*
 * Gives each order of a gesture its execution tick and hands it to the sink. Whole lists and
 * single orders both go through send_kth and share the camera's ultimotiempo, so the ticks of
 * successive orders taken never go backwards.
 */
#include "battle/control/orders/order_stamp.h"

#include <algorithm>

#include "battle/control/camera/camara.h"
#include "battle/control/orders/order_sink.h"
#include "battle/sim/soldados.h"
#include "platform/core/log.h"

namespace control {

int execution_tick(int tiempobucle, int k, int ultimotiempo) {
    // At tick 100 with ultimotiempo 0, orders 0, 1 and 2 run at 101, 105 and 110; with
    // ultimotiempo 112 all three run at 112.
    return std::max({tiempobucle + gesture_stagger_ticks * k, ultimotiempo, tiempobucle + 1});
}

bool send_kth(order_sink& ordenes, const sim::typed_order& orden, int k, int tiempobucle,
              int& ultimotiempo, int playermid) {
    const int sello = execution_tick(tiempobucle, k, ultimotiempo);
    // A refused order leaves ultimotiempo alone, so it cannot hold back later ones.
    if (!ordenes.send(orden, sello, playermid)) return false;
    ultimotiempo = sello;
    return true;
}

sent_orders send_stamped(order_sink& ordenes, std::span<const sim::typed_order> orders,
                         int tiempobucle, int& ultimotiempo, int playermid) {
    sent_orders r;
    // k counts refused orders too, so those after a refusal keep their own stagger.
    for (std::size_t k = 0; k < orders.size(); ++k) {
        if (send_kth(ordenes, orders[k], static_cast<int>(k), tiempobucle, ultimotiempo, playermid)) {
            ++r.sent;
        } else {
            ++r.refused;
        }
    }
    return r;
}

}  // namespace control

namespace {

// A gesture's orders carry no ordering player of their own.
constexpr int sin_jugador = -1;

bool serves_a_battle(const camara& c) {
    if (c.flujo != nullptr && c.ordenes != nullptr) return true;
    plat::log_error("camera orders refused: the camera serves no battle");
    return false;
}

}  // namespace

control::sent_orders camara::send_gesture_orders(std::span<const sim::typed_order> orders) {
    // Without a battle the whole list is reported as refused.
    if (!serves_a_battle(*this)) return {0, static_cast<int>(orders.size())};
    return control::send_stamped(*ordenes, orders, batalla().tiempobucle, ultimotiempo,
                                 sin_jugador);
}

bool camara::send_gesture_order(const sim::typed_order& orden, int k) {
    if (!serves_a_battle(*this)) return false;
    return control::send_kth(*ordenes, orden, k, batalla().tiempobucle, ultimotiempo,
                             sin_jugador);
}
