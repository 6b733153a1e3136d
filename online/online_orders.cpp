/*
 * Sends each order either to the relay's agreement or to the local offline sink, choosing anew at
 * every call.
 */
#include "online/online_orders.h"

#include "battle/session/battle_session.h"
#include "battle/sim/soldados.h"
#include "online/relayngo.h"

namespace online {

online_orders::online_orders(relayngo& red, soldados& batalla, const battle_session& sesion)
    : red_(red), batalla_(batalla), sesion_(sesion), local_(batalla) {}

// Also true once the relay component is gone, so red_ may be used only after this returns false.
bool online_orders::offline() const { return sesion_.jugar || !red_; }

bool online_orders::send(const sim::typed_order& orden, int tiempo, int playermid) {
    if (offline()) return local_.send(orden, tiempo, playermid);
    // An order that cannot be encoded is refused here and nothing reaches the agreement.
    const std::optional<sim::order_fields> campos = sim::encode_order(batalla_, orden);
    if (!campos) return false;
    return red_->CmdOnChangeTouch(campos->touch, campos->tocado, campos->touch2, static_cast<float>(tiempo),
                                  campos->division, playermid);
}

bool online_orders::send_now(const sim::typed_order& orden, int playermid) {
    if (offline()) return local_.send_now(orden, playermid);
    return send(orden, batalla_.tiempobucle, playermid);
}

}  // namespace online
