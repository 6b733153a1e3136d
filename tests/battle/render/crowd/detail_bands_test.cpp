/*
 * Checks how a soldier's distance selects its level of detail. band_distances combines a troop
 * type with the quality settings into a set of limits, and band_at places a distance between them;
 * half_quality supplies the settings for both. The last test covers per-division values that don't
 * depend on distance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/render/crowd/detail_bands.h"

namespace {

using crowd::banda;

// Quality 0.5: near 13 and 23, far limits 10 and 20, touch 40 and 55 (configurarcalidad).
crowd::distancias_calidad half_quality() {
    crowd::distancias_calidad q;
    q.discerca = 13.0f;
    q.discercac = 23.0f;
    q.discercamax = 13;
    q.discercacmax = 23;
    q.discerca2 = 40;
    q.discerca2c = 55;
    return q;
}

TEST(DetailBands, EachTroopTypeHasTheDistancesOfItsGroup) {
    struct caso {
        const char* nombre;
        int tipobueno;
        float n, f, t, v;
    };
    // In these rows the far limits follow from the near one: infantry has 13, 13 + 10 = 23 and 13
    // + 40 = 53. The giant has 2 x 23 = 46, then 46 + 30 = 76 and 46 + 60 = 106, but keeps the
    // cavalry's touch distance of 55.
    const std::vector<caso> casos = {
        {"infantry", 1, 13.0f, 23.0f, 40.0f, 53.0f},
        {"archers", 3, 13.0f, 23.0f, 40.0f, 53.0f},
        {"spearmen", 6, 13.0f, 23.0f, 40.0f, 53.0f},
        {"cavalry", 4, 23.0f, 33.0f, 55.0f, 63.0f},
        {"dragon", 7, 23.0f, 33.0f, 55.0f, 63.0f},
        {"giant: twice the cavalry's near distance", 9, 46.0f, 76.0f, 55.0f, 106.0f},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const crowd::distancias_banda d = crowd::band_distances(c.tipobueno, half_quality());
        EXPECT_FLOAT_EQ(d.cerca, c.n);
        EXPECT_FLOAT_EQ(d.lejos, c.f);
        EXPECT_FLOAT_EQ(d.toque, c.t);
        EXPECT_FLOAT_EQ(d.muylejos, c.v);
    }
}

TEST(DetailBands, TheGiantsFarDistanceTakesTheWholePartOfItsNearDistance) {
    crowd::distancias_calidad q = half_quality();
    q.discercac = 11.75f;  // shrunk while the camera moves: N = 23.5
    // The whole part of 23.5 is 23, and 23 + 30 = 53; without the truncation it would be 53.5.
    EXPECT_FLOAT_EQ(crowd::band_distances(9, q).lejos, 53.0f);
}

TEST(DetailBands, AVisibleSoldierIsDrawnInTheBandOfItsDistance) {
    const crowd::distancias_banda d = crowd::band_distances(1, half_quality());
    struct caso {
        float distan;
        banda esperada;
    };
    // A distance equal to a limit belongs to the nearer band. Even distance 0 gives media, since
    // the near limit of 13 plays no part here.
    const std::vector<caso> casos = {
        {0.0f, banda::media},       {23.0f, banda::media},      {23.01f, banda::lejana},
        {53.0f, banda::lejana},     {53.01f, banda::muy_lejana}, {500.0f, banda::muy_lejana},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.distan);
        EXPECT_EQ(crowd::band_at(c.distan, d), c.esperada);
    }
}

TEST(DetailBands, PerDivisionValuesReadTheTroopType) {
    EXPECT_FLOAT_EQ(crowd::model_tilt(9, 1), 0.0f);
    EXPECT_FLOAT_EQ(crowd::model_tilt(9, 4), 0.0f);
    EXPECT_FLOAT_EQ(crowd::model_tilt(9, 8), 0.0f);
    EXPECT_FLOAT_EQ(crowd::model_tilt(9, 2), 90.0f);
    EXPECT_FLOAT_EQ(crowd::model_tilt(1, 1), 90.0f);

    // A quarter of the argument, rounded down and capped at 20: 84 / 4 = 21 is cut to 20, 83 / 4
    // is 20 already, and 3 / 4 gives 0.
    EXPECT_EQ(crowd::pool_limit(100), 20);
    EXPECT_EQ(crowd::pool_limit(84), 20);
    EXPECT_EQ(crowd::pool_limit(83), 20);
    EXPECT_EQ(crowd::pool_limit(40), 10);
    EXPECT_EQ(crowd::pool_limit(3), 0);

    // Cavalry take their new heading whole; a division in formation 4 ("alto") does not.
    EXPECT_FLOAT_EQ(crowd::turn_blend(4), 1.0f);
    EXPECT_FLOAT_EQ(crowd::turn_blend(1), 0.5f);
}

}  // namespace
