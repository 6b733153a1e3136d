/*
 * Tests the fixed set of order slots in movimientos: how marcarmover fills them, how
 * run_due_orders empties them and how proxaccion follows the earliest stamp, with 0 for none.
 * Tests queue orders, set tiempobucle by hand and run what is due. Each move has its own x, so a
 * division's punto.x tells which order reached it last. Log lines are collected as well, since a
 * refused or dropped order must leave exactly one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/battle/order_battle.h"
#include "battle/sim/soldados.h"
#include "platform/core/log.h"

namespace {

using battle_test::order_battle;
using battle_test::soldier_of;
using vec3 = soldados::vec3;

// An x other than the -2 of an attack makes the order a plain move.
constexpr vec3 origen_move{3.0f, 0.0f, 0.0f};

// The log sink below captures nothing and cannot reach the fixture, so the lines go to a static
// list. It outlives each test and has to be cleared.
std::vector<std::string>& logged() {
    static std::vector<std::string> lines;
    return lines;
}

class OrderQueue : public ::testing::Test {
protected:
    // The sink is set before the battle is built, so lines logged by the building would be
    // collected too. Tests that count lines clear the list first.
    void SetUp() override {
        logged().clear();
        plat::set_log_sink([](plat::log_level, std::string_view text) {
            logged().emplace_back(text);
        });
        b = order_battle();
    }
    // The sink outlasts the fixture, so it is taken out again for the tests that follow.
    void TearDown() override { plat::set_log_sink(nullptr); }

    void queue_move(int division, float x, float tick) {
        b->marcarmover({x, 0.0f, 300.0f}, soldier_of(*b, division, 0), origen_move, tick, true, 0);
    }
    int active_slots() const {
        int n = 0;
        for (const auto& m : b->movimientos) n += m.activo ? 1 : 0;
        return n;
    }

    std::unique_ptr<soldados> b;
};

TEST_F(OrderQueue, NewOrderTakesTheLowestFreeSlotAndProxaccionTracksTheEarliest) {
    queue_move(0, 100.0f, 7.0f);
    EXPECT_EQ(b->proxaccion, 7.0f);
    queue_move(1, 110.0f, 3.0f);
    EXPECT_EQ(b->proxaccion, 3.0f);
    queue_move(2, 120.0f, 9.0f);
    EXPECT_EQ(b->proxaccion, 3.0f);

    // Running the order stamped 3 frees slot 1, and proxaccion must be worked out again from the
    // remaining stamps 7 and 9.
    b->tiempobucle = 3;
    b->run_due_orders();
    EXPECT_FALSE(b->movimientos[1].activo);
    EXPECT_EQ(b->proxaccion, 7.0f);

    // Slot 1 is the lowest free one, so the new order goes there and slot 3 stays unused.
    queue_move(3, 130.0f, 12.0f);
    EXPECT_TRUE(b->movimientos[1].activo);
    EXPECT_EQ(b->movimientos[1].tocado, soldier_of(*b, 3, 0));
    EXPECT_EQ(b->movimientos[1].tiempo, 12.0f);
    EXPECT_FALSE(b->movimientos[3].activo);
}

TEST_F(OrderQueue, FullQueueDropsTheOrderWithALogLine) {
    for (int i = 0; i < soldados::total_movs; ++i) queue_move(0, 100.0f + i, 50.0f + i);
    ASSERT_EQ(active_slots(), soldados::total_movs);
    logged().clear();
    // Stamped 10, earlier than the 50 of the first queued order, so a proxaccion still at 50 shows
    // that the dropped order left no trace there either.
    queue_move(1, 99.0f, 10.0f);
    EXPECT_EQ(active_slots(), soldados::total_movs);
    EXPECT_EQ(b->proxaccion, 50.0f);
    for (const auto& m : b->movimientos) EXPECT_NE(m.tocado, soldier_of(*b, 1, 0));
    EXPECT_EQ(logged().size(), 1u);
}

// Orders due on the same step run in queue order, even when the later one took a lower slot.
TEST_F(OrderQueue, OrdersDueTogetherRunInTheOrderTheyWereQueued) {
    queue_move(1, 200.0f, 1.0f);   // slot 0, runs first and leaves a gap
    queue_move(0, 120.0f, 10.0f);  // slot 1
    b->tiempobucle = 1;
    b->run_due_orders();
    queue_move(0, 180.0f, 10.0f);  // slot 0, queued later
    ASSERT_TRUE(b->movimientos[0].activo);
    ASSERT_EQ(b->movimientos[0].touch.x, 180.0f);

    b->tiempobucle = 10;
    b->run_due_orders();
    // Both orders go to division 0 and the last to run leaves its point. Run in slot order, 120
    // would have remained.
    EXPECT_EQ(b->divisioneslista[0].punto.x, 180.0f);
    EXPECT_EQ(active_slots(), 0);
    EXPECT_EQ(b->proxaccion, 0.0f);
}

// A stamp at or below 0 is due at once and must not hide behind "none known".
TEST_F(OrderQueue, StampAtOrBelowZeroRunsAtOnce) {
    for (float stamp : {0.0f, -4.0f}) {
        b = order_battle();
        b->tiempobucle = 0;
        queue_move(0, 140.0f + stamp, stamp);
        // 0 means that no order is waiting, so a stamp of 0 has to be recorded as some other
        // value.
        EXPECT_NE(b->proxaccion, 0.0f) << stamp;
        b->run_due_orders();
        EXPECT_EQ(b->divisioneslista[0].punto.x, 140.0f + stamp) << stamp;
        EXPECT_EQ(active_slots(), 0);
        EXPECT_EQ(b->proxaccion, 0.0f);
    }
    // Queued behind a later order, a zero stamp still makes `proxaccion` due.
    b = order_battle();
    queue_move(1, 200.0f, 30.0f);
    queue_move(0, 150.0f, 0.0f);
    b->run_due_orders();
    EXPECT_EQ(b->divisioneslista[0].punto.x, 150.0f);
    // Once the zero-stamped order has run, the one stamped 30 is the earliest left.
    EXPECT_EQ(b->proxaccion, 30.0f);
}

struct bad_order {
    const char* name;
    float punto_x;
    int tocado;  // -1 and -2 stand for "first soldier" and "one past the last soldier"
    float origen_z;
    float tick;
};

TEST_F(OrderQueue, RefusesOrdersWithBadIndexOrNonFiniteValues) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const bad_order casos[] = {
        {"index below 0", 100.0f, -3, 0.0f, 5.0f},
        {"index past the end", 100.0f, -2, 0.0f, 5.0f},
        {"NaN point", nan, -1, 0.0f, 5.0f},
        {"infinite origin", 100.0f, -1, -inf, 5.0f},
        {"NaN tick", 100.0f, -1, 0.0f, nan},
        {"infinite tick", 100.0f, -1, 0.0f, inf},
    };
    for (const bad_order& c : casos) {
        logged().clear();
        int tocado = c.tocado;
        // The battle's size is not known in the table, so -1 and -2 are replaced here. The case
        // below 0 uses -3, which passes through unchanged.
        if (tocado == -1) tocado = 0;
        if (tocado == -2) tocado = static_cast<int>(b->soldiers.size());
        b->marcarmover({c.punto_x, 0.0f, 300.0f}, tocado, {3.0f, 0.0f, c.origen_z}, c.tick, true, 0);
        // A refusal must leave slots and proxaccion alone: a NaN kept there would compare false
        // with every tick.
        EXPECT_EQ(active_slots(), 0) << c.name;
        EXPECT_EQ(b->proxaccion, 0.0f) << c.name;
        EXPECT_EQ(logged().size(), 1u) << c.name;
    }
    // The same battle must still take and run a good order after all the refusals.
    queue_move(0, 160.0f, 2.0f);
    b->tiempobucle = 2;
    b->run_due_orders();
    EXPECT_EQ(b->divisioneslista[0].punto.x, 160.0f);
}

// An attack on one's own soldier or on no soldier at all does nothing, and its slot is
// free again so later orders run.
TEST_F(OrderQueue, AttackOnOwnSideOrOutsideTheBattleDoesNothing) {
    const int propio = soldier_of(*b, 1, 0);
    const int fuera = static_cast<int>(b->soldiers.size()) + 7;
    // All three are stamped 1 and run in the same step, so three log lines are expected, one for
    // each target.
    for (int objetivo : {propio, fuera, -5}) {
        b->marcarmover({100.0f, 0.0f, 100.0f}, soldier_of(*b, 0, 0),
                       {-2.0f, 0.0f, static_cast<float>(objetivo)}, 1.0f, true, 0);
    }
    // Copies, taken before the orders run, to compare with the division and one of its soldiers
    // afterwards.
    const soldados::tipo_division antes = b->divisioneslista[0];
    const soldados::soldado soldado_antes = b->soldiers[soldier_of(*b, 0, 3)];
    // Cleared after queueing, so that only lines logged while the orders run are counted.
    logged().clear();
    b->tiempobucle = 1;
    b->run_due_orders();
    EXPECT_EQ(logged().size(), 3u);
    EXPECT_EQ(active_slots(), 0);
    const soldados::tipo_division& d = b->divisioneslista[0];
    EXPECT_EQ(d.divisione, antes.divisione);
    EXPECT_EQ(d.solddestino, antes.solddestino);
    EXPECT_EQ(d.ultenemigo, antes.ultenemigo);
    EXPECT_EQ(d.punto, antes.punto);
    EXPECT_EQ(d.recolocar, antes.recolocar);
    const soldados::soldado& s = b->soldiers[soldier_of(*b, 0, 3)];
    EXPECT_EQ(s.tiempomover, soldado_antes.tiempomover);

    queue_move(0, 170.0f, 2.0f);
    b->tiempobucle = 2;
    b->run_due_orders();
    EXPECT_EQ(b->divisioneslista[0].punto.x, 170.0f);
}

}  // namespace
