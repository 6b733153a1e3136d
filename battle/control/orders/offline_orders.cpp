#include <cstdint>
#include <optional>

#include "battle/control/orders/order_sink.h"

namespace control {

bool offline_orders::send(const sim::typed_order& orden, int tiempo, int playermid) {
    // The queue numbers every order it takes, and logs one it has no slot for.
    const std::uint32_t antes = batalla_.contadorsecuencia;
    if (!sim::queue_order(batalla_, orden, static_cast<float>(tiempo), playermid)) return false;
    return batalla_.contadorsecuencia != antes;
}

bool offline_orders::send_now(const sim::typed_order& orden, int playermid) {
    const std::optional<sim::order_fields> campos = sim::encode_order(batalla_, orden);
    if (!campos) return false;
    batalla_.movesoldiers(campos->touch, campos->touch2, playermid, campos->tocado,
                          campos->division);
    return true;
}

}  // namespace control
