#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/soldados.h"
#include "battle/sim/detmath.h"
#include "battle/sim/vec3.h"

namespace {

// 1 + 2^-12 squared is 1 + 2^-11 + 2^-24; a fused multiply-add keeps the 2^-24 that the
// rounded product loses, so the two-rounding result is exactly 0.
TEST(Determinism, MultiplyAddIsNotContracted) {
    volatile float a = 1.0f + 1.0f / 4096.0f;
    volatile float c = -(1.0f + 1.0f / 2048.0f);
    ASSERT_NE(std::fmaf(a, a, c), 0.0f);
    EXPECT_EQ(sim::multiply_add_unfused(a, a, c), 0.0f);
    const float here = a * a + c;
    EXPECT_EQ(here, 0.0f);
}

TEST(Determinism, RoundingIsHalfToEven) {
    struct caso {
        float in;
        float out;
    };
    const caso casos[] = {{0.5f, 0.0f},   {1.5f, 2.0f},       {2.5f, 2.0f},
                          {-0.5f, -0.0f}, {-1.5f, -2.0f},     {-2.5f, -2.0f},
                          {3.49f, 3.0f},  {49.5f, 50.0f},     {0.0f, 0.0f}};
    for (const caso& k : casos) EXPECT_EQ(sim::round_half_even(k.in), k.out) << k.in;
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
    EXPECT_EQ(sim::to_int(std::numeric_limits<float>::infinity()), lowest);
    EXPECT_EQ(sim::to_int(-std::numeric_limits<float>::infinity()), lowest);
    EXPECT_EQ(sim::to_int(std::numeric_limits<float>::quiet_NaN()), lowest);
    EXPECT_EQ(sim::to_int(3e9f), highest);
    EXPECT_EQ(sim::to_int(-3e9f), lowest);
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

TEST(Determinism, AngleInDegrees) {
    struct caso {
        sim::vec3 a;
        sim::vec3 b;
        float grados;
    };
    const caso casos[] = {
        {{1, 0, 0}, {1, 0, 0}, 0.0f},     {{1, 0, 0}, {0, 0, 1}, 90.0f},
        {{1, 0, 0}, {-1, 0, 0}, 180.0f},  {{1, 0, 0}, {1, 0, 1}, 45.0f},
        {{1, 0, 0}, {-1, 0, 1}, 135.0f},  {{1, 0, 0}, {1, 0, 1.7320508f}, 60.0f},
        {{2, 0, 0}, {0.5f, 0, 0.8660254f}, 60.0f}, {{1, 0, 0}, {0, 0, 0}, 0.0f},
    };
    for (const caso& k : casos) {
        EXPECT_NEAR(sim::angle_degrees(k.a, k.b), k.grados, 2e-4f)
            << k.b.x << " " << k.b.z;
    }
    // Our own arc cosine stays within float accuracy over the whole range.
    for (int i = -1000; i <= 1000; ++i) {
        const float c = static_cast<float>(i) / 1000.0f;
        EXPECT_NEAR(sim::acos_degrees(c), std::acos(static_cast<double>(c)) * 57.29577951308232,
                    1e-3)
            << c;
    }
}

}  // namespace
