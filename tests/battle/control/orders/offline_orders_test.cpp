/*
 * Sends typed orders through offline_orders into a real battle and looks at the queue they land
 * in. send keeps the tick it is given, while send_now picks the tick after the battle's current
 * one; in both cases nothing happens to a division until run_due_orders reaches that tick. Both
 * return false for an order the battle cannot take, and the caller has to look at that result.
 */
#include <gtest/gtest.h>

#include "battle/control/orders/order_sink.h"
#include "support/control/control_fixture.h"
#include "platform/core/log.h"

namespace {

using control_test::battle_of;

sim::typed_order move_of(const soldados& b, int division, sim::vec3 punto) {
    sim::typed_order o;
    o.tocado = b.divisioneslista[division].soldado;
    o.punto = punto;
    return o;
}

// Counts the occupied places; movimientos also holds inactive ones.
int queued(const soldados& b) {
    int n = 0;
    for (const soldados::tipo_mover& m : b.movimientos) n += m.activo;
    return n;
}

TEST(OfflineOrders, QueuesForTheStampedTickAndReportsWhatItCannotTake) {
    auto b = battle_of({{0, 1, {300, 0, 150}}, {1, 1, {300, 0, 450}}});
    control::offline_orders ordenes(*b);
    EXPECT_TRUE(ordenes.send(move_of(*b, 0, {320, 0, 200}), 40, -1));
    EXPECT_EQ(queued(*b), 1);
    EXPECT_FLOAT_EQ(b->movimientos[0].tiempo, 40.0f);
    EXPECT_EQ(b->divisioneslista[0].punto, (sim::vec3{300, 0, 150})) << "not before its tick";

    // The refusals below are intended, so logging is off while they happen and goes back to info
    // afterwards.
    plat::set_log_level(plat::log_level::off);
    sim::typed_order ajena = move_of(*b, 0, {320, 0, 200});
    ajena.tocado = 100000;
    EXPECT_FALSE(ordenes.send(ajena, 40, -1)) << "a soldier outside the battle";
    while (queued(*b) < soldados::total_movs) ordenes.send(move_of(*b, 1, {300, 0, 400}), 50, -1);
    // The loop above has filled all total_movs places, so this order is refused although it is
    // valid in itself.
    EXPECT_FALSE(ordenes.send(move_of(*b, 0, {330, 0, 210}), 60, -1)) << "a full queue";
    plat::set_log_level(plat::log_level::info);
}

// The computer opponent's orders are queued for the next tick like any other: never run
// between the fixed steps of the tick in progress.
TEST(OfflineOrders, TheOpponentsOrdersRunAtTheNextTick) {
    auto b = battle_of({{0, 1, {300, 0, 150}}, {1, 1, {300, 0, 450}}});
    b->tiempobucle = 30;
    control::offline_orders ordenes(*b);
    EXPECT_TRUE(ordenes.send_now(move_of(*b, 1, {300, 0, 420}), 1));
    sim::typed_order ataque;
    ataque.kind = sim::order_kind::attack;
    // An attack is given through soldado2 and names an enemy soldier, here the leader of division
    // 0, as its target.
    ataque.tocado = b->divisioneslista[1].soldado2;
    ataque.punto = {300, 0, 150};
    ataque.objetivo = b->divisioneslista[0].soldado;
    EXPECT_TRUE(ordenes.send_now(ataque, 1));
    ASSERT_EQ(queued(*b), 2);
    // The battle is at tick 30, so both are stamped 31: the run at 30 must leave them alone and
    // the run at 31 must take both.
    EXPECT_FLOAT_EQ(b->movimientos[0].tiempo, 31.0f);
    EXPECT_FLOAT_EQ(b->movimientos[1].tiempo, 31.0f);
    b->run_due_orders();
    EXPECT_EQ(b->divisioneslista[1].punto, (sim::vec3{300, 0, 450})) << "not at the tick in progress";
    b->tiempobucle = 31;
    b->run_due_orders();
    EXPECT_EQ(queued(*b), 0);
    EXPECT_EQ(b->divisioneslista[1].divisione, 0) << "the attack, queued second, ran last";

    plat::set_log_level(plat::log_level::off);
    // A negative index names no soldier, so the attack is refused before it reaches the queue.
    ataque.objetivo = -7;
    EXPECT_FALSE(ordenes.send_now(ataque, 1));
    plat::set_log_level(plat::log_level::info);
}

}  // namespace
