/*
 * Checks the rules that a battle applies while loading: terrain by map, drawing distances by
 * quality, the border line's points, soldier counts and tree kinds. The tests compare direct calls
 * with tables of expected values, except the quality test, which stores a preference, lets a
 * battle_drawing configure itself from it and reads its fields back.
 */
#include "battle/render/loading/loading_rules.h"
#include "battle/sim/battle_setup.h"
#include "battle/sim/soldados.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

#include <gtest/gtest.h>

#include "battle/render/battle_drawing.h"

#include <optional>

namespace {

// Maps 7, 9 and -1 expect the same terrain 8 and lightmap 0, so a number without a row of its own,
// even a negative one, has to fall back to these.
TEST(LoadingRules, EachMapLoadsItsTerrainWithItsLightmapAndFootsteps) {
    struct map_case {
        int mapa;
        int suelo;
        int lightmap;
        const char* pisada;
    };
    for (const map_case& c : {map_case{0, 3, 1, "attack2"}, {1, 1, 6, "stepSound4"}, {2, 2, 5, "attack1"},
                              {3, 4, 2, "attack2"}, {4, 5, 3, "attack2"}, {5, 6, 4, "attack2"},
                              {6, 7, 7, "attack2"}, {7, 8, 0, "attack2"}, {9, 8, 0, "attack2"},
                              {-1, 8, 0, "attack2"}}) {
        const loading_rules::map_terrain t = loading_rules::terrain_of(c.mapa);
        EXPECT_EQ(t.suelo, c.suelo) << c.mapa;
        EXPECT_EQ(t.lightmap, c.lightmap) << c.mapa;
        EXPECT_EQ(t.pisada, c.pisada) << c.mapa;
    }
}

TEST(LoadingRules, TheQualitySettingGivesTheBandDistances) {
    struct quality_case {
        std::optional<float> calidad;  // none: nothing stored
        int discercamax, discercacmax;
        float discerca, discercac;
        int discerca2, discerca2c, maxcerca;
    };
    // maxcerca runs in a straight line from 10 to 50, so 0.3 gives 10 + 0.3 * 40 = 22. The row
    // with nothing stored expects the figures of 0.5, which pins the default.
    for (const quality_case& c : {quality_case{0.0f, 5, 15, 5, 15, 20, 30, 10},
                                  {0.5f, 13, 23, 10, 20, 40, 55, 30},
                                  {std::nullopt, 13, 23, 10, 20, 40, 55, 30},
                                  {0.3f, 9, 19, 8, 18, 32, 45, 22},
                                  {1.0f, 20, 30, 15, 25, 60, 80, 50}}) {
        SCOPED_TRACE(c.calidad.value_or(-1.0f));
        plat::prefs_store prefs;
        if (c.calidad) pref::write(prefs, pref::calidad, *c.calidad);
        soldados b;
        battle_session sesion;
        battle_drawing d{b, sesion};
        d.prefs = &prefs;
        d.configurarcalidad();
        EXPECT_EQ(d.calidad.discercamax, c.discercamax);
        EXPECT_EQ(d.calidad.discercacmax, c.discercacmax);
        EXPECT_EQ(d.calidad.discerca, c.discerca);
        EXPECT_EQ(d.calidad.discercac, c.discercac);
        EXPECT_EQ(d.calidad.discerca2, c.discerca2);
        EXPECT_EQ(d.calidad.discerca2c, c.discerca2c);
        EXPECT_EQ(d.calidad.maxcerca, c.maxcerca);
    }
}

TEST(LoadingRules, TheLimitsLineGoesRoundTheFieldAndClosesNearItsStart) {
    const auto p = loading_rules::limits_line_ground();
    struct point_case {
        int i;
        float x, z;
    };
    // The first two sides advance 5.47 a point, so the corner is at 30 + 5.47 * 100 = 577. The way
    // back takes steps of 5: point 299 is at 577 - 5 * 99 = 82, and point 300 jumps to x 30. Point
    // 399 leaves the pattern to close the loop.
    for (const point_case& c : {point_case{0, 30.0f, 30.0f}, {99, 30.0f + 5.47f * 99.0f, 30.0f},
                                {100, 577.0f, 30.0f}, {199, 577.0f, 30.0f + 5.47f * 99.0f},
                                {200, 577.0f, 577.0f}, {299, 82.0f, 577.0f}, {300, 30.0f, 577.0f},
                                {398, 30.0f, 87.0f}, {399, 30.0f, 29.7f}}) {
        EXPECT_FLOAT_EQ(p[c.i].x, c.x) << c.i;
        EXPECT_FLOAT_EQ(p[c.i].z, c.z) << c.i;
    }
}

TEST(LoadingRules, SoldierCountsAndTwoThirds) {
    EXPECT_EQ(sim::soldier_count(75, 1.5f), 112);
    EXPECT_EQ(sim::soldier_count(1, 1.5f), 1);
    EXPECT_EQ(sim::soldier_count(4, 0.25f), 1);
    EXPECT_EQ(sim::soldier_count(200, 1.0f), 200);
    struct sizepor_case {
        int soldiers, sizepor;
    };
    // Not exact thirds, which would make 125 give 83. The figures fit a factor of 0.66 with halves
    // going to the even number: 16.5 to 16, 49.5 to 50, 82.5 to 82.
    for (const sizepor_case& c : {sizepor_case{25, 16}, {75, 50}, {125, 82}, {0, 0}}) {
        EXPECT_EQ(loading_rules::sizepor_of(c.soldiers), c.sizepor) << c.soldiers;
    }
}

TEST(LoadingRules, MapsOneAndZeroCountSomeTreeKindsOnly) {
    EXPECT_TRUE(loading_rules::tree_counts(1, 6));
    EXPECT_FALSE(loading_rules::tree_counts(1, 2));
    EXPECT_FALSE(loading_rules::tree_counts(0, 2));
    EXPECT_TRUE(loading_rules::tree_counts(0, 6));
    EXPECT_TRUE(loading_rules::tree_counts(3, 2));
}

}  // namespace
