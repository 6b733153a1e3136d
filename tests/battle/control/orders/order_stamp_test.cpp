/*
 * Checks the tick at which orders are stamped to run, first for single orders through
 * execution_tick and then for whole gestures through send_stamped. The last stamp is passed in and
 * updated by the caller's variable, which is what links one gesture to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/control/orders/order_stamp.h"
#include "support/control/control_fixture.h"

namespace {

using control_test::recording_sink;

TEST(OrderStamp, LaterOrdersNeverRunEarlierAndRapidGesturesDoNotPileUp) {
    struct caso {
        const char* nombre;
        int tiempobucle;
        int k;
        int ultimotiempo;
        int sello;
    };
    // The stamp is the larger of the last stamp and the current tick plus 5k, or plus 1 when k is
    // 0. At tick 101 with a last stamp of 110, k = 1 gives 106 and is raised to 110, while k = 3
    // gives 116 and stands.
    const caso casos[] = {
        {"the first order of the battle runs at the next tick, never the one in progress", 100, 0, -1, 101},
        {"the second division of a gesture", 100, 1, -1, 105},
        {"the third", 100, 2, 105, 110},
        {"a gesture a tick later waits for the last order", 101, 0, 110, 110},
        {"and its next division does not run further ahead", 101, 1, 110, 110},
        {"a stagger that passes the last order", 101, 3, 110, 116},
        {"an equal stamp stays", 109, 0, 110, 110},
        {"a last order at the tick in progress is not run then", 110, 0, 110, 111},
        {"a gesture after a pause runs at the tick after its own", 300, 0, 110, 301},
    };
    for (const caso& c : casos) {
        EXPECT_EQ(control::execution_tick(c.tiempobucle, c.k, c.ultimotiempo), c.sello) << c.nombre;
    }
}

std::vector<sim::typed_order> moves(int n) {
    std::vector<sim::typed_order> orders(static_cast<std::size_t>(n));
    for (sim::typed_order& o : orders) o.tocado = 0;
    return orders;
}

TEST(OrderStamp, AGestureStampsItsOrdersInTurnAndFollowsOnlyThoseTaken) {
    recording_sink sink;
    int ultimotiempo = -1;
    control::sent_orders r = control::send_stamped(sink, moves(3), 100, ultimotiempo, -1);
    EXPECT_EQ(r.sent, 3);
    EXPECT_EQ(r.refused, 0);
    EXPECT_EQ(ultimotiempo, 110);

    // The limit counts orders over both gestures: 0 to 3 are taken, 4 is refused, and the one
    // after it counts as refused too.
    sink.rechazar_desde = 4;  // the second order of the next gesture is refused
    r = control::send_stamped(sink, moves(3), 101, ultimotiempo, -1);
    EXPECT_EQ(r.sent, 1);
    EXPECT_EQ(r.refused, 2);
    ASSERT_EQ(sink.enviadas.size(), 4u);
    const int sellos[] = {101, 105, 110, 110};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(sink.enviadas[k].tiempo, sellos[k]) << k;
    // The third order of the second gesture would have been stamped 101 + 10 = 111; since it was
    // not taken, the last stamp stays at 110.
    EXPECT_EQ(ultimotiempo, 110);
}

}  // namespace
