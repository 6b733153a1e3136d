#pragma once

#include "battle/control/orders/order_sink.h"
#include "platform/core/handle.h"

struct battle_session;

// The road of orders in an online battle: the controls' and the computer opponent's
// orders go to the move agreement, which queues them on every peer at one agreed tick.
// Once the battle has gone over to the machine they take the offline road.
namespace online {

class relayngo;

class online_orders final : public control::order_sink {
public:
    online_orders(relayngo& red, soldados& batalla, const battle_session& sesion);

    bool send(const sim::typed_order& orden, int tiempo, int playermid) override;
    // For the coming tick: the agreement stamps it with the current one.
    bool send_now(const sim::typed_order& orden, int playermid) override;

private:
    bool offline() const;
    plat::handle<relayngo> red_;
    soldados& batalla_;
    const battle_session& sesion_;
    control::offline_orders local_;
};

}  // namespace online
