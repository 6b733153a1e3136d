/*
 * Checks how typed orders become the raw fields of the battle's order queue. encode_order gives
 * the fields and kind_of reads the kind back from them, while queue_order puts the order in a
 * slot, or refuses it with a log line. run_due_orders then carries it out once tiempobucle reaches
 * its stamp.
 */
#include "battle/sim/order_encoder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "support/battle/order_battle.h"
#include "support/platform/log_capture.h"

namespace {

using battle_test::order_battle;
using battle_test::soldier_of;
using sim::order_kind;
using sim::typed_order;
using vec3 = soldados::vec3;

// Members are initialised in the order they are declared, so b has to come before the two indices
// that are looked up in it.
class OrderEncoder : public ::testing::Test {
protected:
    std::unique_ptr<soldados> b = order_battle();
    const int propio = soldier_of(*b, 0, 0);
    const int enemigo = soldier_of(*b, 2, 5);
};

// What each kind writes, and that the fields read back as the same kind.
TEST_F(OrderEncoder, EachKindWritesItsFieldsAndReadsBackTheSame) {
    // The order to encode, followed by the fields expected from it.
    struct caso {
        const char* nombre;
        typed_order orden;
        vec3 touch;
        vec3 touch2;
        bool division;
    };
    // The kind shows in the fields themselves. Formation code 6 at (300, 0, 150) gives touch (300,
    // 6, 150) and a zero touch2, and an attack puts -2 and the target's index in touch2. Both drop
    // the origin (9, 9, 9) they were given.
    const caso casos[] = {
        {"move, its y dropped", {order_kind::move, propio, {120.5f, 4, 340}, {3, 0, 0}},
         {120.5f, 0, 340}, {3, 0, 0}, true},
        {"move with a negative origin", {order_kind::move, propio, {1, 0, 2}, {-1.5f, 0, -7}},
         {1, 0, 2}, {-1.5f, 0, -7}, true},
        {"attack", {order_kind::attack, propio, {300, 5, 150}, {9, 9, 9}, enemigo},
         {300, 0, 150}, {-2, 0, static_cast<float>(enemigo)}, true},
        {"formation change",
         {order_kind::formation, propio, {300, 0, 150}, {9, 9, 9}, -1, 6},
         {300, 6, 150}, {0, 0, 0}, true},
        {"formation code only",
         {order_kind::formation, propio, {0, 0, 0}, {}, -1, 2, false},
         {0, 2, 0}, {0, 0, 0}, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto campos = sim::encode_order(*b, c.orden);
        // Fatal on failure, because the lines below read through the optional.
        ASSERT_TRUE(campos.has_value());
        EXPECT_EQ(campos->touch, c.touch);
        EXPECT_EQ(campos->touch2, c.touch2);
        EXPECT_EQ(campos->tocado, propio);
        EXPECT_EQ(campos->division, c.division);
        // Works from the encoded fields alone, so two kinds that wrote the same pattern would fail
        // here.
        EXPECT_EQ(sim::kind_of(*campos), c.orden.kind);
    }
}

// What cannot be encoded is refused with a log line and queues nothing; before the
// encoder, a bad formation code became a move and a missing target an automatic one.
TEST_F(OrderEncoder, RefusesWhatItCannotEncode) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first index past the last soldier.
    const int fuera = static_cast<int>(b->soldiers.size());
    struct caso {
        const char* nombre;
        typed_order orden;
        const char* razon;
    };
    // Codes 1 and 7 lie just outside the codes 2 and 6 accepted above. The origin x of -2.5 is
    // refused although an attack writes exactly -2, whereas -1.5 passes as a move.
    const caso casos[] = {
        {"formation code 1", {order_kind::formation, propio, {}, {}, -1, 1}, "formation code 1"},
        {"formation code 7", {order_kind::formation, propio, {}, {}, -1, 7}, "formation code 7"},
        {"attack on no soldier", {order_kind::attack, propio, {}, {}, -1}, "does not exist"},
        {"attack past the end", {order_kind::attack, propio, {}, {}, fuera}, "does not exist"},
        {"move that reads as an attack", {order_kind::move, propio, {1, 0, 1}, {-2.5f, 0, 3}},
         "would mark an attack"},
        {"ordering soldier outside", {order_kind::move, fuera, {1, 0, 1}, {}}, "not in the battle"},
        {"point not finite", {order_kind::move, propio, {nan, 0, 1}, {}}, "not a finite number"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Made anew for each case, so a line logged by an earlier case cannot satisfy this one.
        const test_support::log_capture log;
        EXPECT_FALSE(sim::queue_order(*b, c.orden, 3.0f));
        EXPECT_TRUE(log.contains(c.razon));
        // The cases share one battle, so each slot must still be free after every refusal.
        for (const soldados::tipo_mover& m : b->movimientos) EXPECT_FALSE(m.activo);
    }
}

TEST_F(OrderEncoder, QueuedOrdersRunAtTheirTick) {
    ASSERT_TRUE(sim::queue_order(*b, {order_kind::attack, propio, {}, {}, enemigo}, 4.0f));
    // The clock is set by hand, so only run_due_orders acts. At 3 the order stamped 4 must wait,
    // and at 4 it must aim division 0 at division 2, the one that enemigo belongs to.
    b->tiempobucle = 3;
    b->run_due_orders();
    EXPECT_EQ(b->divisioneslista[0].divisione, -1);
    b->tiempobucle = 4;
    b->run_due_orders();
    EXPECT_EQ(b->divisioneslista[0].divisione, 2);
    EXPECT_EQ(b->divisioneslista[0].solddestino, enemigo);
}

}  // namespace
