#pragma once

#include <optional>

#include "battle/sim/game_codes.h"
#include "battle/sim/vec3.h"

class soldados;

// The one place orders are put into the fields a queue slot and the move command message
// carry, and read back from them. The controls, the computer opponent, the move agreement
// and the battle harness describe an order by its kind; nobody builds the vectors by hand.
//
//   sim::typed_order o{.kind = sim::order_kind::attack, .tocado = leader, .objetivo = enemy};
//   sim::queue_order(batalla, o, stamp);                  // offline: straight into the queue
//   if (auto fields = sim::encode_order(batalla, o)) ...  // online: to the move agreement
namespace sim {

enum class order_kind { move, attack, formation };

struct typed_order {
    order_kind kind = order_kind::move;
    int tocado = -1;       // a soldier of the ordering division (its leader, usually)
    vec3 punto;            // world units: a move's destination; the others carry it along
    vec3 origen;           // move only: kept as the division's `punto2`
    int objetivo = -1;     // attack only: the aimed enemy soldier
    int formacion = 2;     // formation change only: code 2 to 6
    bool division = true;  // formation change only: false records the code and moves nobody
};

// An order as fields: the point's y carries a formation code (2 to 6), an origin whose
// x truncates to -2 marks an attack on the soldier whose index is the origin's z.
struct order_fields {
    vec3 touch;
    int tocado = -1;
    vec3 touch2;
    bool division = true;
};

// The fields of a typed order. Refused with a log line (nothing returned): an ordering
// soldier or an aimed soldier outside the battle, a formation code outside 2 to 6, a move
// whose origin would read as the attack mark, a value that is not a finite number.
std::optional<order_fields> encode_order(const soldados& batalla, const typed_order& orden);

// Encodes the order and queues it for tick `tiempo` (`marcarmover`); false when refused.
bool queue_order(soldados& batalla, const typed_order& orden, float tiempo, int playermid = -1);

// What fields mean, tested in this order: a formation code in the point's y, the attack
// mark in the origin's x, else a move.
order_kind kind_of(const order_fields& campos);
int formation_code_of(const order_fields& campos);
int attack_target_of(const order_fields& campos);

// Every number of the order and its tick is finite; logs the refusal otherwise. Queued
// orders and the placing orders of deployment both pass through it.
bool finite_order(const order_fields& campos, float tiempo);

}  // namespace sim
