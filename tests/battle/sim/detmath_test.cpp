/*
 * Pins down the float arithmetic that the battle simulation relies on to give the same result on
 * each run and build. The cases cover unfused multiply-add, rounding, conversion to int, unit
 * vectors and angle limits. Comparisons are exact, with no tolerance, because a difference in the
 * last bit is already a failure here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/sim/soldados.h"
#include "battle/sim/detmath.h"
#include "battle/sim/vec3.h"

namespace {

// 1 + 2^-12 squared is 1 + 2^-11 + 2^-24; a fused multiply-add keeps the 2^-24 that the
// rounded product loses, so the two-rounding result is exactly 0.
TEST(Determinism, MultiplyAddIsNotContracted) {
    // Volatile operands keep the compiler from working out the results in advance, so the
    // arithmetic runs as the build really generates it.
    volatile float a = 1.0f + 1.0f / 4096.0f;
    volatile float c = -(1.0f + 1.0f / 2048.0f);
    // Confirms that these operands do separate the two methods; otherwise the zero checks below
    // would prove nothing.
    ASSERT_NE(std::fmaf(a, a, c), 0.0f);
    EXPECT_EQ(sim::multiply_add_unfused(a, a, c), 0.0f);
    // A plain expression checks the compiler settings of this test itself, apart from the helper
    // function.
    const float here = a * a + c;
    EXPECT_EQ(here, 0.0f);
}

TEST(Determinism, RoundingIsHalfToEven) {
    struct caso {
        float in;
        float out;
    };
    // The -0.0 row does not check the sign, since -0.0f and 0.0f compare equal.
    const caso casos[] = {{0.5f, 0.0f},   {1.5f, 2.0f},       {2.5f, 2.0f},
                          {-0.5f, -0.0f}, {-1.5f, -2.0f},     {-2.5f, -2.0f},
                          {3.49f, 3.0f},  {49.5f, 50.0f},     {0.0f, 0.0f}};
    for (const caso& k : casos) EXPECT_EQ(sim::round_half_even(k.in), k.out) << k.in;
    // Rounds to whole hundreds with ties going to the even hundred: 250 is 2.5 hundreds and
    // becomes 200, while 350 is 3.5 hundreds and becomes 400.
    EXPECT_EQ(soldados::RoundToNearestHalfb(250.0f), 200.0f);
    EXPECT_EQ(soldados::RoundToNearestHalfb(350.0f), 400.0f);
    EXPECT_EQ(soldados::RoundToNearestHalfb(-150.0f), -200.0f);
    EXPECT_EQ(soldados::RoundToNearestHalfb(32049.0f), 32000.0f);
}

TEST(Determinism, TruncationSaturatesAndMapsNonFiniteToLowest) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    EXPECT_EQ(sim::to_int(2.9f), 2);
    EXPECT_EQ(sim::to_int(-2.9f), -2);
    // Positive infinity goes to the lowest int, unlike a large finite value such as 3e9, which
    // stops at the highest.
    EXPECT_EQ(sim::to_int(std::numeric_limits<float>::infinity()), lowest);
    EXPECT_EQ(sim::to_int(-std::numeric_limits<float>::infinity()), lowest);
    EXPECT_EQ(sim::to_int(std::numeric_limits<float>::quiet_NaN()), lowest);
    EXPECT_EQ(sim::to_int(3e9f), highest);
    EXPECT_EQ(sim::to_int(-3e9f), lowest);
    EXPECT_EQ(sim::to_int(-2147483648.0f), lowest);
    EXPECT_EQ(sim::to_int(2147483520.0f), 2147483520);  // the largest float below 2^31
    EXPECT_EQ(sim::to_int(2147483648.0f), highest);
    EXPECT_EQ(sim::round_to_int(2.5f), 2);
    EXPECT_EQ(sim::round_to_int(-3.5f), -4);
}

TEST(Determinism, UnitVectorIsZeroAtOrBelowTheThreshold) {
    EXPECT_EQ(sim::unit({0.0f, 0.0f, 0.0f}), (sim::vec3{}));
    EXPECT_EQ(sim::unit({1e-5f, 0.0f, 0.0f}), (sim::vec3{}));
    const sim::vec3 u = sim::unit({3.0f, 0.0f, 4.0f});
    EXPECT_EQ(u, (sim::vec3{3.0f / 5.0f, 0.0f, 4.0f / 5.0f}));
    EXPECT_EQ(soldados::roundnormalesv({0.0f, 0.0f, 2.0f}), (sim::vec3{0.0f, 0.0f, 1.0f}));
}

// Angles are compared as cosines: 90 degrees is not below 90, and a vector too short to
// have a direction makes an angle of 0, below every limit.
TEST(Determinism, AngleLimitsAreComparedAsCosines) {
    struct caso {
        sim::vec3 a;
        sim::vec3 b;
        float limite;  // cosine of the limit
        bool debajo;
    };
    // The limit 0.5 stands for 60 degrees. A z of 1.8 gives a cosine of about 0.486, so the angle
    // is above the limit; a z of 1.6 gives about 0.530, which is below it even though the first
    // vector has length 2.
    const caso casos[] = {
        {{1, 0, 0}, {0, 0, 1}, 0.0f, false},          {{1, 0, 0}, {1, 0, 1000}, 0.0f, true},
        {{1, 0, 0}, {-1, 0, 1}, 0.0f, false},         {{1, 0, 0}, {1, 0, 1.8f}, 0.5f, false},
        {{2, 0, 0}, {1, 0, 1.6f}, 0.5f, true},        {{1, 0, 0}, {1, 0, 1.01f}, 0.70710677f, false},
        {{1, 0, 0}, {1, 0, 0.99f}, 0.70710677f, true}, {{1, 0, 0}, {0, 0, 0}, 0.70710677f, true},
        {{0, 0, 0}, {-1, 0, 0}, 0.70710677f, true},
    };
    for (const caso& k : casos) {
        EXPECT_EQ(sim::angle_between(k.a, k.b).below(k.limite), k.debajo)
            << k.a.x << " " << k.b.x << " " << k.b.z << " " << k.limite;
    }
}

}  // namespace
