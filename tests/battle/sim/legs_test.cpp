#include <gtest/gtest.h>

#include "battle/sim/vec3.h"
#include "support/battle/order_battle.h"
#include "battle/sim/soldados.h"

namespace {

using battle_test::order_battle;
using battle_test::soldier_of;
using vec3 = soldados::vec3;

constexpr vec3 destino{100000.0f, 0.0f, 100000.0f};

struct caso_salida {
    int vivos;
    float adelanto;  // mm the soldier is nearer the destination than the centre
    int espera;
};

// The departure window: soldiers ahead of the centre leave earlier, those behind later;
// the difference in metres is rounded half to even.
TEST(Departure, AheadLeavesEarlierWithinTheWindow) {
    const caso_salida casos[] = {
        {1, 0.0f, 0},       {39, 0.0f, 1},      {60, 0.0f, 3},     {60, 500.0f, 3},
        {60, 1500.0f, 1},   {60, 2500.0f, 1},   {60, 2501.0f, 0},  {60, -500.0f, 3},
        {60, -1500.0f, 5},  {60, -9000.0f, 6},  {60, 9000.0f, 0},  {419, 0.0f, 20},
        {420, 0.0f, 20},    {1000, -3000.0f, 23},
    };
    auto b = order_battle();
    b->tiempo = 50;
    const vec3 centro = destino + vec3{0.0f, 0.0f, 20000.0f};
    for (const caso_salida& c : casos) {
        const vec3 pos = destino + vec3{0.0f, 0.0f, 20000.0f - c.adelanto};
        EXPECT_EQ(b->calctiempomover(c.vivos, destino, centro, pos), 50 + c.espera)
            << c.vivos << " " << c.adelanto;
    }
    const vec3 delante = destino + vec3{0.0f, 0.0f, 15000.0f};
    const vec3 detras = destino + vec3{0.0f, 0.0f, 25000.0f};
    EXPECT_LT(b->calctiempomover(200, destino, centro, delante),
              b->calctiempomover(200, destino, centro, centro));
    EXPECT_LT(b->calctiempomover(200, destino, centro, centro),
              b->calctiempomover(200, destino, centro, detras));
}

// A standing soldier of division `division` at `p`, with no rival and no leg.
soldados::soldado& standing_at(soldados& b, int division, vec3 p) {
    soldados::soldado& s = b.soldiers[soldier_of(b, division, 1)];
    s.variable.posiciones = p;
    s.variable.destinos2 = p;
    s.destinos = p;
    s.variable.tiempos = 0;
    s.fvelreal = 0;
    s.fvel = 32;
    s.posbase = {};
    s.distadis = 0;
    s.variable.combate = false;
    s.rival = -1;
    return s;
}

TEST(NewLeg, WithoutRivalGoesToTheSlotOrThroughTheBlockAdvancePoint) {
    auto b = order_battle();
    const vec3 p{100000.0f, 0.0f, 100000.0f};
    const float avance = 32.0f * 92.0f;  // speed x 92 with `distadis` 0
    struct caso {
        const char* name;
        vec3 hueco;
        vec3 destino_division;
        vec3 esperado;
    } casos[] = {
        {"within 5000 mm", {104000, 0, 100000}, {0, 0, 100000}, {104000, 0, 100000}},
        {"farther, block point nearer", {120000, 0, 100000}, {200000, 0, 100000},
         {100000 + avance, 0, 100000}},
        {"farther, block point not nearer", {120000, 0, 100000}, {0, 0, 100000},
         {120000, 0, 100000}},
    };
    for (const auto& c : casos) {
        soldados::soldado& s = standing_at(*b, 0, p);
        s.destinos3 = c.hueco;
        b->movesoldado(s, false, false, p, c.destino_division, -1);
        EXPECT_EQ(s.destinos, c.esperado) << c.name;
        EXPECT_EQ(s.variable.tiempos, 1) << c.name;
        EXPECT_EQ(s.targetdir, sim::unit(c.esperado - p)) << c.name;
    }
}

TEST(NewLeg, WithRivalMeleeGoesToTheStandOffAndRangedInReachStands) {
    auto b = order_battle();
    const vec3 p{200000.0f, 0.0f, 200000.0f};
    const int enemigo = soldier_of(*b, 2, 0);
    b->soldiers[enemigo].variable.posiciones = p + vec3{10000.0f, 0.0f, 0.0f};
    for (int division : {0, 1}) {
        soldados::soldado& s = standing_at(*b, division, p);
        s.variable.combate = true;
        s.rival = enemigo;
        s.soldrival = &b->soldiers[enemigo];
        s.distataque = 12000;
        b->movesoldado(s, false, false, p, p, -1);
        if (division == 0) {
            EXPECT_EQ(s.destinos, (vec3{209200.0f, 0.0f, 200000.0f}));  // 800 short of it
            EXPECT_EQ(s.variable.tiempos, 1);
        } else {
            EXPECT_EQ(s.destinos, p);  // an archer already in reach
            EXPECT_EQ(s.variable.tiempos, 0);
            EXPECT_EQ(s.estados, soldados::combat1);
        }
    }
}

TEST(NewLeg, SharpTurnWhileMovingStartsATurningLegElseTheSpeedIsCut) {
    auto b = order_battle();
    const vec3 p{300000.0f, 0.0f, 300000.0f};

    soldados::soldado& s = standing_at(*b, 0, p);
    s.variable.tiempos = 1;
    s.fvelreal = 10;
    s.variable.destinos2 = p + vec3{0.0f, 0.0f, 10000.0f};
    s.destinos3 = p + vec3{4000.0f, 0.0f, 0.0f};
    b->movesoldado(s, false, false, p, p, -1);
    EXPECT_TRUE(s.girando);
    EXPECT_NEAR(sim::distance(s.destinos, p), 4000.0f + 2000.0f * 10.0f, 1.0f);
    const vec3 dir = sim::unit(s.destinos - p);
    EXPECT_NEAR(dir.z, 2.0f * dir.x, 1e-3f);  // the old way plus half the new one

    soldados::soldado& t = standing_at(*b, 0, p);
    t.variable.tiempos = 1;
    t.fvelreal = 40;
    t.variable.destinos2 = p + vec3{0.0f, 0.0f, 10000.0f};
    t.destinos3 = p + vec3{1500.0f, 0.0f, 4000.0f};  // cosine 0.936
    b->movesoldado(t, false, false, p, p, -1);
    EXPECT_FALSE(t.girando);
    EXPECT_EQ(t.destinos, t.destinos3);
    EXPECT_EQ(t.fvelreal, 30);  // 0.936 x 32 rounded

    // Near the edge the turning leg stays inside the field.
    const vec3 borde{570000.0f, 0.0f, 300000.0f};
    soldados::soldado& u = standing_at(*b, 0, borde);
    u.variable.tiempos = 1;
    u.fvelreal = 10;
    u.variable.destinos2 = borde + vec3{10000.0f, 0.0f, 0.0f};
    u.destinos3 = borde + vec3{0.0f, 0.0f, 4000.0f};
    b->movesoldado(u, false, false, borde, borde, -1);
    EXPECT_TRUE(u.girando);
    EXPECT_EQ(u.destinos.x, static_cast<float>(b->medida - b->dcomb));
}

// On its old leg end a moving soldier has no heading to turn from, so a new leg goes
// straight to the slot at the speed it has.
TEST(NewLeg, NoTurningLegWithoutAnOldHeading) {
    auto b = order_battle();
    const vec3 p{300000.0f, 0.0f, 300000.0f};
    soldados::soldado& s = standing_at(*b, 0, p);
    s.variable.tiempos = 1;
    s.fvelreal = 20;
    s.destinos3 = p + vec3{4000.0f, 0.0f, 0.0f};
    b->movesoldado(s, false, false, p, p, -1);
    EXPECT_FALSE(s.girando);
    EXPECT_EQ(s.destinos, s.destinos3);
    EXPECT_EQ(s.fvelreal, 20);
}

// Ordered straight back while moving, a soldier turns round over a few re-issued turning
// legs instead of walking straight on for ever.
TEST(NewLeg, StraightBackTurnsRoundInsteadOfWalkingOn) {
    auto b = order_battle();
    const vec3 p{300000.0f, 0.0f, 300000.0f};
    soldados::soldado& s = standing_at(*b, 0, p);
    s.variable.tiempos = 1;
    s.fvelreal = 10;
    s.variable.destinos2 = p + vec3{0.0f, 0.0f, 10000.0f};
    s.destinos3 = p + vec3{0.0f, 0.0f, -4000.0f};
    int giros = 0;
    for (; giros < 12; ++giros) {
        b->movesoldado(s, false, false, p, p, -1);
        if (!s.girando) break;
    }
    EXPECT_GT(giros, 1);
    EXPECT_LT(giros, 12);
    EXPECT_EQ(s.destinos, s.destinos3);
}

}  // namespace
