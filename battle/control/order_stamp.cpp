/*
 * Stamps the orders of one gesture with execution ticks and hands them to the order sink, counting
 * those accepted and refused. The camera supplies the battle's current tick and its own
 * `ultimotiempo`, which carries the last accepted stamp into the next gesture.
 */
#include "battle/control/order_stamp.h"

#include <algorithm>

#include "battle/control/camara.h"
#include "battle/control/order_sink.h"
#include "battle/soldados.h"
#include "platform/core/log.h"

namespace control {

int execution_tick(int tiempobucle, int k, int ultimotiempo) {
    // The last stamp is a floor: at tick 100 with a last stamp of 130, order 0 gets 130, so stamps
    // never run backwards.
    return std::max(tiempobucle + gesture_stagger_ticks * k, ultimotiempo);
}

sent_orders send_stamped(order_sink& ordenes, std::span<const sim::typed_order> orders,
                         int tiempobucle, int& ultimotiempo, int playermid) {
    sent_orders r;
    for (std::size_t k = 0; k < orders.size(); ++k) {
        const int sello = execution_tick(tiempobucle, static_cast<int>(k), ultimotiempo);
        if (ordenes.send(orders[k], sello, playermid)) {
            // Only an accepted order raises the floor; a refused one still uses up its place in
            // the stagger.
            ultimotiempo = sello;
            ++r.sent;
        } else {
            ++r.refused;
        }
    }
    return r;
}

}  // namespace control

control::sent_orders camara::send_gesture_orders(std::span<const sim::typed_order> orders) {
    if (soldadossript == nullptr || ordenes == nullptr) {
        plat::log_error("camera orders refused: the camera serves no battle");
        return {0, static_cast<int>(orders.size())};
    }
    // A gesture's orders carry no ordering player of their own.
    constexpr int sin_jugador = -1;
    return control::send_stamped(*ordenes, orders, soldadossript->tiempobucle, ultimotiempo,
                                 sin_jugador);
}
