/*
 * Puts the twelve animation state constants through one set, where a repeated value fails because
 * its insert is refused, and holds each outside -1..99, which is read as no state or as a
 * transition.
 */
#include "battle/sim/soldados.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(AnimationHash, TheTwelveStateHashesAreDistinctAndNoneReadsAsAnIndex) {
    const int hashes[] = {soldados::walk,     soldados::run,     soldados::walk2,
                          soldados::charge,   soldados::combat1, soldados::attack,
                          soldados::attackb,  soldados::entrada, soldados::entrada1,
                          soldados::entrada3, soldados::death,   soldados::death2};
    std::set<int> seen;
    for (const int h : hashes) {
        SCOPED_TRACE(h);
        EXPECT_TRUE(seen.insert(h).second) << "two state names share a hash";
        EXPECT_TRUE(h < -1 || h > 99) << "a hash in -1..99 reads as none or a transition";
    }
}

}  // namespace
