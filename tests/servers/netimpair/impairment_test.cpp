/*
 * Checks the pure functions behind the impairments: fate_of gives the same loss and delay for the
 * same plan, direction and number, and blacked_out tells whether a moment lies in a dark window.
 */
#include "servers/netimpair/impairment.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using srv::flow;

TEST(Impairment, FatesFollowFromTheSeedAlone) {
    srv::impairment plan;
    plan.delay_ms = 40.0;
    plan.jitter_ms = 20.0;
    plan.loss = 0.1;
    plan.seed = 7;
    srv::impairment other = plan;
    other.seed = 8;
    int lost = 0;
    int same_as_other = 0;
    for (std::uint64_t n = 0; n < 10000; ++n) {
        const auto fate = srv::fate_of(plan, flow::to_target, n);
        const auto again = srv::fate_of(plan, flow::to_target, n);
        EXPECT_EQ(fate.lost, again.lost);
        EXPECT_EQ(fate.delay_ms, again.delay_ms);
        EXPECT_GE(fate.delay_ms, 40.0);
        EXPECT_LT(fate.delay_ms, 60.0);
        lost += fate.lost;
        same_as_other += fate.delay_ms == srv::fate_of(other, flow::to_target, n).delay_ms;
    }
    // A loss of 0.1 over 10000 draws means about 1000 lost, with a standard deviation of 30, so
    // 150 is five of them.
    EXPECT_NEAR(lost, 1000, 150);
    EXPECT_EQ(same_as_other, 0);
    EXPECT_NE(srv::fate_of(plan, flow::to_target, 3).delay_ms, srv::fate_of(plan, flow::to_client, 3).delay_ms)
        << "each direction draws its own";

    srv::impairment clean;
    EXPECT_FALSE(srv::fate_of(clean, flow::to_client, 5).lost);
    EXPECT_EQ(srv::fate_of(clean, flow::to_client, 5).delay_ms, 0.0);
    srv::impairment cut;
    cut.loss = 1.0;
    EXPECT_TRUE(srv::fate_of(cut, flow::to_target, 5).lost);
}

TEST(Impairment, BlackoutsHoldFromTheirStartForTheirLength) {
    srv::impairment plan;
    plan.blackouts = {{1.0, 0.5}, {3.0, 2.0}};
    struct at_case {
        double seconds;
        bool dark;
    };
    // A window includes its start and excludes its end: {1.0, 0.5} is dark at 1.0 and 1.49 and
    // clear at 1.5, and {3.0, 2.0} ends at 5.0.
    for (const auto& c : {at_case{0.99, false}, at_case{1.0, true}, at_case{1.49, true}, at_case{1.5, false},
                          at_case{4.9, true}, at_case{5.0, false}}) {
        EXPECT_EQ(srv::blacked_out(plan, c.seconds), c.dark) << c.seconds;
    }
}

}  // namespace
