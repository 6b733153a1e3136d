/*
 * Checks that sim::default_fp_environment() notices altered rounding or subnormal handling, and
 * that a battle tick aborts under such a change. changes() supplies the alterations, and the first
 * test applies them one at a time between saving and restoring the environment.
 */
#include "battle/sim/fp_environment.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <functional>

#include "support/battle/order_battle.h"

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace {

struct change {
    const char* name;
    std::function<void()> apply;
};

std::vector<change> changes() {
    std::vector<change> c = {
        {"rounding upward", [] { std::fesetround(FE_UPWARD); }},
        {"rounding downward", [] { std::fesetround(FE_DOWNWARD); }},
        {"rounding toward zero", [] { std::fesetround(FE_TOWARDZERO); }},
    };
#if defined(__x86_64__) || defined(__i386__)
    constexpr unsigned flush_to_zero = 0x8000;
    constexpr unsigned denormals_are_zero = 0x0040;
    // The rounding field is zero by default, so OR-ing in this one bit selects upward rounding and
    // leaves the other control bits alone.
    constexpr unsigned round_up_in_sse = 0x4000;
    c.push_back({"flush to zero", [] { _mm_setcsr(_mm_getcsr() | flush_to_zero); }});
    c.push_back({"subnormals read as zero", [] { _mm_setcsr(_mm_getcsr() | denormals_are_zero); }});
    c.push_back({"rounding upward in the vector unit alone",
                 [] { _mm_setcsr(_mm_getcsr() | round_up_in_sse); }});
#endif
    return c;
}

// Each change a driver might make is seen, and undoing it restores the default.
TEST(FpEnvironment, EveryChangeFromTheDefaultIsSeen) {
    ASSERT_TRUE(sim::default_fp_environment());
    for (const change& c : changes()) {
        std::fenv_t saved;
        std::fegetenv(&saved);
        c.apply();
        EXPECT_FALSE(sim::default_fp_environment()) << c.name;
        std::fesetenv(&saved);
        EXPECT_TRUE(sim::default_fp_environment()) << c.name;
    }
}

TEST(FpEnvironmentDeathTest, ATickInAnotherEnvironmentStopsTheProcess) {
    if (!sim::fp_environment_checked_each_tick()) GTEST_SKIP() << "a build without the check";
    // The threadsafe style runs the test again from its start in a child process, so the setup
    // below is repeated there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto battle = battle_test::order_battle();
    battle->empezada = true;
    // A tick in the default environment has to pass first, so the death below can be put down to
    // the rounding change. That change happens in the child and does not reach later tests.
    battle->fixed_step();
    EXPECT_DEATH(
        {
            std::fesetround(FE_UPWARD);
            battle->fixed_step();
        },
        "floating-point environment is not the default one");
}

}  // namespace
