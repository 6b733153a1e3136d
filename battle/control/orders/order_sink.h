#pragma once

#include "battle/sim/order_encoder.h"

// The one road by which orders leave the controls and the computer opponent. Offline the
// battle's own queue takes them; online the move agreement plugs in behind the same calls.
namespace control {

class order_sink {
public:
    virtual ~order_sink() = default;

    // An order to run at tick `tiempo`. False when it was refused: an order the encoder
    // cannot carry, or a full queue. The controls confirm only what was taken.
    virtual bool send(const sim::typed_order& orden, int tiempo, int playermid) = 0;
    // A computer opponent's order, for the coming tick: offline the next one, online the
    // move agreement's. False when it was refused.
    virtual bool send_now(const sim::typed_order& orden, int playermid) = 0;
};

// Offline: the order queue (`marcarmover`).
class offline_orders final : public order_sink {
public:
    explicit offline_orders(soldados& batalla) : batalla_(batalla) {}

    bool send(const sim::typed_order& orden, int tiempo, int playermid) override;
    bool send_now(const sim::typed_order& orden, int playermid) override;

private:
    soldados& batalla_;
};

}  // namespace control
