/*
 * Fixes the behaviour that callers of the seeded generator rely on: a seed determines the
 * sequence, draws stay within their bounds, and each instance keeps its own state.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The sequence for a seed is part of the battle's lockstep contract: a change here
// changes every army deployed on every peer, so it is pinned.
TEST(Random, SequenceForSeedIsPinned) {
    plat::random r(115);
    std::vector<std::uint32_t> got;
    for (int i = 0; i < 4; ++i) got.push_back(r.next_u32());
    const std::vector<std::uint32_t> pinned = {1786263149u, 1457700464u, 2750162893u, 4036626740u};
    EXPECT_EQ(got, pinned);
}

TEST(Random, ReseedRestartsTheSequence) {
    plat::random a(7);
    const std::int32_t first = a.range(0, 1000000);
    a.range(0, 10);
    a.seed(7);
    EXPECT_EQ(a.range(0, 1000000), first);
}

TEST(Random, RangesStayInBounds) {
    plat::random r(3);
    for (int i = 0; i < 20000; ++i) {
        // Integer ranges exclude the upper bound, so this yields -3 to 3, while the float draws
        // may reach theirs.
        const std::int32_t n = r.range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        const float f = r.range(2.0f, 5.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 5.0f);
        const float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 1), 5);
    // The span here is 4294967295, too wide for a signed 32-bit integer.
    const std::int32_t wide = r.range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, EveryValueOfASmallRangeIsDrawn) {
    plat::random r(11);
    int seen[10] = {};
    for (int i = 0; i < 1000; ++i) ++seen[r.range(0, 10)];
    // A thousand draws average 100 per value; the fixed seed makes the counts repeatable.
    for (int count : seen) EXPECT_GT(count, 50);
}

TEST(Random, SeparateInstancesDoNotDisturbEachOther) {
    plat::random a(42), b(42);
    plat::random::app().next_u32();
    EXPECT_EQ(a.next_u32(), b.next_u32());
}

}  // namespace
