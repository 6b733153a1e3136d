#pragma once

#include <span>

#include "battle/sim/order_encoder.h"

// The execution tick of the local player's orders. The k-th order of one gesture (one
// per selected division, k from 0) runs at max(tiempobucle + 5k, ultimotiempo): a later
// gesture never runs before an earlier one, and rapid gestures do not push their orders
// ever further ahead. Never at the tick in progress, though: an order stamped for it would
// run at that tick or the next depending on how many of its fixed steps had run, so it
// runs at the next tick at the earliest.
namespace control {

class order_sink;

constexpr int gesture_stagger_ticks = 5;

int execution_tick(int tiempobucle, int k, int ultimotiempo);

// What became of a gesture's orders.
struct sent_orders {
    int sent = 0;
    int refused = 0;
};

// Stamps and sends the k-th order of a gesture; `ultimotiempo` follows it when it is
// taken. False when the sink refused it.
bool send_kth(order_sink& ordenes, const sim::typed_order& orden, int k, int tiempobucle,
              int& ultimotiempo, int playermid);

// Stamps and sends the orders in turn; `ultimotiempo` follows every order taken.
sent_orders send_stamped(order_sink& ordenes, std::span<const sim::typed_order> orders,
                         int tiempobucle, int& ultimotiempo, int playermid);

}  // namespace control
