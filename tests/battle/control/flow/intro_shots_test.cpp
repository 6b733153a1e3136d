/*
 * Checks the intro's camera moves and captions as plain functions of their arguments, with no
 * scene behind them. Most tests hand a slot and a position to a shot function and compare the
 * returned move field by field. Where a shot needs the ground height it takes a callback, which a
 * constant stub fills here. Shot positions and angles are compared exactly, while flight times,
 * turned angles and arcs get some tolerance.
 */
#include <gtest/gtest.h>

#include "battle/control/flow/intro_motion.h"
#include "battle/control/flow/intro_shots.h"

namespace {

using plat::vec3;

float flat(float, float) { return 2.0f; }

// Beside the soldier toward its own side of the field, turning toward the enemy; bigger
// troops are filmed from further off, and a soldier standing still straight from the side.
TEST(IntroShots, CloseUpsStandBesideTheSoldierBySlotAndTroop) {
    struct caso {
        int player;
        int tipo;
        bool parado;
        vec3 desde;  // from a soldier at (100, 0, 50); the ground is 2 high
        float yaw_desde;
        float yaw_hasta;
    };
    // Measured from (100, 50) in x and z, type 1 in slot 0 is offset by (-1, +1.5), and slot 1
    // flips the z. Slots 2 and 3 put the 1.5 along x instead. Type 7 triples slot 0's offset to
    // (-3, +4.5). A standing soldier loses the 1.5 part and keeps the other: (-1, 0).
    const caso casos[] = {
        {0, 1, false, {99.0f, 2.4f, 51.5f}, 135.0f, 90.0f},
        {1, 1, false, {99.0f, 2.4f, 48.5f}, 45.0f, 90.0f},
        {2, 1, false, {101.5f, 2.4f, 49.0f}, -45.0f, 0.0f},
        {3, 1, false, {98.5f, 2.4f, 49.0f}, 45.0f, 0.0f},
        {0, 7, false, {97.0f, 2.4f, 54.5f}, 135.0f, 90.0f},
        {0, 4, false, {98.0f, 2.4f, 56.0f}, 135.0f, 90.0f},
        {1, 9, false, {98.0f, 2.4f, 47.0f}, 45.0f, 90.0f},
        {0, 1, true, {99.0f, 2.4f, 50.0f}, 135.0f, 90.0f},
        {2, 4, true, {100.0f, 2.4f, 48.0f}, -45.0f, 0.0f},
    };
    for (const caso& c : casos) {
        const control::intro_move m = control::close_up_shot(c.player, {100.0f, 0.0f, 50.0f}, c.tipo, c.parado, flat);
        EXPECT_EQ(m.desde, c.desde) << "slot " << c.player << ", type " << c.tipo;
        EXPECT_EQ(m.hasta, c.desde + vec3(0.0f, 4.0f, 0.0f));
        EXPECT_EQ(m.yaw_desde, c.yaw_desde);
        EXPECT_EQ(m.yaw_hasta, c.yaw_hasta);
        EXPECT_EQ(m.pitch_desde, 0.0f);
        EXPECT_EQ(m.pitch_hasta, 20.0f);
    }
}

// Behind is lower z for slot 0 and higher z for slot 1. The camera backs off from 10 to 20 behind
// the army: z 50 gives 40 then 30, z 550 gives 560 then 570.
TEST(IntroShots, OverviewsRiseBehindTheArmy) {
    const control::intro_move m0 = control::overview_shot(0, {100.0f, 0.0f, 50.0f}, flat);
    EXPECT_EQ(m0.desde, vec3(100.0f, 10.0f, 40.0f));
    EXPECT_EQ(m0.hasta, vec3(100.0f, 21.0f, 30.0f));
    EXPECT_EQ(m0.yaw_desde, 0.0f);
    const control::intro_move m1 = control::overview_shot(1, {100.0f, 0.0f, 550.0f}, flat);
    EXPECT_EQ(m1.desde, vec3(100.0f, 10.0f, 560.0f));
    EXPECT_EQ(m1.hasta, vec3(100.0f, 21.0f, 570.0f));
    EXPECT_EQ(m1.yaw_hasta, 180.0f);
    EXPECT_EQ(m1.pitch_desde, 25.0f);
    EXPECT_EQ(m1.pitch_hasta, 22.0f);
}

TEST(IntroShots, GlidesComeHalfwayToTheDivisionFromItsFront) {
    struct caso {
        int player;
        vec3 desde;
        float yaw;
        float posrcaux;
    };
    // The start lies 8 away from the division, and posrcaux is the yaw turned by 180: 270 gives
    // 90.
    const caso casos[] = {{0, {100, 1.5f, 58}, 180, 0}, {1, {100, 1.5f, 42}, 0, 180},
                          {2, {108, 1.5f, 50}, 270, 90}, {3, {92, 1.5f, 50}, 90, 270}};
    for (const caso& c : casos) {
        const control::intro_move m = control::army_glide(c.player, {100.0f, 0.0f, 50.0f});
        EXPECT_EQ(m.desde, c.desde);
        EXPECT_EQ(m.hasta, vec3((c.desde.x + 100.0f) / 2.0f, 1.0f, (c.desde.z + 50.0f) / 2.0f));
        EXPECT_EQ(m.yaw_desde, c.yaw);
        EXPECT_EQ(m.posrcaux, c.posrcaux);
    }
}

TEST(IntroShots, CaptionsAddWinsOnlyWhenThereAreAny) {
    EXPECT_EQ(control::name_caption("Ann", ""), "Ann");
    EXPECT_EQ(control::name_caption("Ann", "0"), "Ann");
    EXPECT_EQ(control::name_caption("Ann", "5"), "Ann 5 WINS");
    EXPECT_EQ(control::name_caption("Ann", "-3"), "Ann");
    EXPECT_EQ(control::name_caption("Ann", "x7"), "Ann");
    EXPECT_EQ(control::soldiers_caption(123), "123 SOLDIERS");
}

// The eased fraction lags about a second behind the clock: a flight meant to last 4
// seconds ends after about 7, one meant to last 5 after about 8.
TEST(IntroShots, FlightsLastAsLongAsTheirFormulaSays) {
    for (const auto& [rate, from, to] : {std::tuple{0.25f, 7.0f, 7.4f}, std::tuple{0.2f, 7.8f, 8.2f}}) {
        float tt = 0.0f;
        float t = 0.0f;
        const float dt = 1.0f / 60.0f;
        // Ends on the first frame whose fraction passes 1; a fraction that merely crept up to 1
        // would never leave the loop.
        while (!(tt > 1.0f)) {
            t += dt;
            tt = control::chase_fraction(tt, dt, t, rate);
        }
        EXPECT_GT(t, from);
        EXPECT_LT(t, to);
    }
}

TEST(IntroShots, AnglesTurnTheShortWayAndArcsMeetTheirEnds) {
    EXPECT_FLOAT_EQ(control::lerp_angle(350.0f, 10.0f, 0.5f), 360.0f);
    // A fraction over 1 stops at the end angle, where extrapolating would give 45.
    EXPECT_FLOAT_EQ(control::lerp_angle(135.0f, 90.0f, 2.0f), 90.0f);
    EXPECT_FLOAT_EQ(control::lerp_angle(-45.0f, 0.0f, 0.5f), -22.5f);
    const vec3 a{100.0f, 10.0f, 40.0f};
    const vec3 b{100.0f, 21.0f, 30.0f};
    EXPECT_LT(glm::length(control::slerp_unclamped(a, b, 0.0f) - a), 1e-4f);
    EXPECT_LT(glm::length(control::slerp_unclamped(a, b, 1.0f) - b), 1e-3f);
    // Equal ends have no angle between them, and the usual slerp formula would divide by the sine
    // of zero. A NaN result would fail this comparison too.
    EXPECT_LT(glm::length(control::slerp_unclamped(a, a, 0.5f) - a), 1e-4f);
}

}  // namespace
