#include <cstdint>

#include "battle/control/orders/order_sink.h"
#include "battle/sim/soldados.h"

namespace control {

bool offline_orders::send(const sim::typed_order& orden, int tiempo, int playermid) {
    // The queue numbers every order it takes, and logs one it has no slot for.
    const std::uint32_t antes = batalla_.contadorsecuencia;
    if (!sim::queue_order(batalla_, orden, static_cast<float>(tiempo), playermid)) return false;
    return batalla_.contadorsecuencia != antes;
}

// The next tick, whichever of the current tick's fixed steps the order comes in: orders
// never run between the steps of a tick.
bool offline_orders::send_now(const sim::typed_order& orden, int playermid) {
    return send(orden, batalla_.tiempobucle + 1, playermid);
}

}  // namespace control
