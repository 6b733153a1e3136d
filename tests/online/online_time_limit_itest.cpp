#include <gtest/gtest.h>

#include "battle/control/flow/battle_manager.h"
#include "support/render/battle_loading_fixture.h"

namespace {

constexpr const char* small_army = "101300600153300650";

// Online the time limit counts ticks: every peer's battle is decided at the first grid
// refresh tick past 15 000, whatever its clock said; offline it stays real seconds. While
// the lockstep gate holds a tick back, the fixed steps leave the battle where it is.
TEST(OnlineTimeLimit, TheBattleIsDecidedAtTheFirstRefreshTickPastFifteenThousand) {
    test_support::battle_loading_fixture f;
    ASSERT_TRUE(f.load(small_army, small_army));
    control::battle_manager& m = *f.manager;
    soldados& b = m.batalla;
    b.tiempobucle = 15000;
    EXPECT_LT(m.elapsed(), 900.0f) << "offline: real seconds since loading";
    m.tiempo_por_ticks = true;
    EXPECT_EQ(m.elapsed(), 900.0f);
    b.tiempobucle = 14990;
    b.empezada = true;
    int decidido = -1;
    m.on_tick = [&](int t) {
        if (decidido < 0 && b.decidida) decidido = t;
    };
    m.tick_gate = [](int t) { return t < 15005; };
    ASSERT_FALSE(f.run_until([&] { return b.tiempobucle > 15005; }, 200));
    EXPECT_EQ(b.tiempobucle, 15005);
    EXPECT_FALSE(b.decidida);
    m.tick_gate = nullptr;
    ASSERT_TRUE(f.run_until([&] { return decidido >= 0; }, 500));
    EXPECT_EQ(decidido, 15020) << "decided by the refresh tick 15019";
}

}  // namespace
