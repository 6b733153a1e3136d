#include <gtest/gtest.h>

#include <vector>

#include "battle/render/crowd/death_groups.h"

namespace {

using crowd::matrix_list;

plat::mat4 at_height(float y) {
    plat::mat4 m(1.0f);
    m[3][1] = y;
    return m;
}

TEST(DeathGroups, ADyingSoldierJoinsTheGroupWhoseClipBeganLast) {
    // 45 frames: groups at offsets 0, 15 and 30.
    EXPECT_EQ(crowd::death_offsets(45).k1, 15);
    EXPECT_EQ(crowd::death_offsets(45).k2, 30);
    struct caso {
        int contframe;
        int grupo;
    };
    // In comments, each group's frame into its clip (A0, A1, A2). A group on its first
    // frame is not taken by groups 1 and 2, so the body goes to group 0.
    const std::vector<caso> casos = {
        {0, 0},   // (0, 15, 30)
        {5, 0},   // (5, 20, 35)
        {15, 0},  // (15, 30, 0)
        {16, 2},  // (16, 31, 1)
        {30, 0},  // (30, 0, 15)
        {31, 1},  // (31, 1, 16)
        {44, 1},  // (44, 14, 29)
        {90 + 16, 2},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.contframe);
        EXPECT_EQ(crowd::death_group(45, c.contframe), c.grupo);
    }
    EXPECT_EQ(crowd::death_offsets(10).k2, 7);  // 10 / 1.5 = 6.67
    EXPECT_EQ(crowd::death_offsets(3).k2, 2);   // 3 / 1.5 = 2
}

TEST(DeathGroups, AGroupHandsItsBodiesToTheGroundOnItsWrapAndTheGroundSinksOtherwise) {
    crowd::listas_division l;
    l.transformListDeath = {at_height(1.0f)};
    l.transformListDeathSuelo = {at_height(0.5f)};
    l.transformListDeath2 = {at_height(2.0f)};
    l.transformListDeathSuelo2 = {at_height(0.8f)};

    // From 44 to 45: group 0's clip wraps, group 1 (15 ahead) does not.
    crowd::hand_over_or_sink(l, 45, 45, 44, 0.1f);
    EXPECT_TRUE(l.transformListDeath.empty());
    EXPECT_EQ(l.transformListDeathSuelo, (matrix_list{at_height(1.0f)}));  // no sinking yet
    EXPECT_EQ(l.transformListDeath2, (matrix_list{at_height(2.0f)}));
    ASSERT_EQ(l.transformListDeathSuelo2.size(), 1u);
    EXPECT_FLOAT_EQ(l.transformListDeathSuelo2[0][3][1], 0.7f);

    // From 45 to 46 nothing wraps: both ground lists sink.
    crowd::hand_over_or_sink(l, 45, 46, 45, 0.1f);
    EXPECT_FLOAT_EQ(l.transformListDeathSuelo[0][3][1], 0.9f);
    EXPECT_FLOAT_EQ(l.transformListDeathSuelo2[0][3][1], 0.6f);

    // A slow frame from 46 to 75 passes counter 75, where group 1 (15 ahead) begins its
    // next cycle: (75 + 15) / 45 = 2 against (46 + 15) / 45 = 1.
    crowd::hand_over_or_sink(l, 45, 75, 46, 0.3f);
    EXPECT_TRUE(l.transformListDeath2.empty());
    EXPECT_EQ(l.transformListDeathSuelo2, (matrix_list{at_height(2.0f)}));
}

TEST(DeathGroups, EachBodyLiesOnTheGroundForOneCycleOfItsGroupAndIsThenDropped) {
    // Bodies die at every counter of three cycles of a 45-frame clip, frames of 1 to 3
    // counters long; each must reach the ground exactly once and leave it a cycle later.
    constexpr int n = 45;
    for (int paso = 1; paso <= 3; ++paso) {
        SCOPED_TRACE(paso);
        crowd::listas_division l;
        std::vector<int> en_suelo(200, 0);
        std::vector<bool> estaba(200, false);
        for (int c = paso, ant = 0; c < 6 * n; ant = c, c += paso) {
            if (c < 3 * n) {
                plat::mat4 cuerpo = at_height(100.0f);
                cuerpo[3][0] = static_cast<float>(c);
                crowd::dying_list(l, crowd::death_group(n, c)).push_back(cuerpo);
            }
            crowd::hand_over_or_sink(l, n, c, ant, 0.0f);
            std::vector<bool> esta(200, false);
            for (int g = 0; g < 3; ++g) {
                for (const plat::mat4& m : crowd::lying_list(l, g)) esta[static_cast<int>(m[3][0])] = true;
            }
            for (int k = 0; k < 200; ++k) {
                en_suelo[k] += esta[k] && !estaba[k];
                estaba[k] = esta[k];
            }
        }
        for (int c = paso; c < 3 * n; c += paso) EXPECT_EQ(en_suelo[c], 1) << "body of counter " << c;
        for (int g = 0; g < 3; ++g) EXPECT_TRUE(crowd::lying_list(l, g).empty());
    }
}

}  // namespace
