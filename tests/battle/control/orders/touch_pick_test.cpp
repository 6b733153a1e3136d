#include <gtest/gtest.h>

#include <vector>

#include "support/control/gesture_rig.h"

namespace {

using control_test::gesture_rig;
using control_test::move_soldier;
using vec3 = sim::vec3;

// Own infantry, an own giant (a large troop, listed apart) and enemy infantry, under a
// camera 20 up.
gesture_rig pick_battle() {
    return gesture_rig({{0, 1, 1, 2, 9, {300, 0, 150}},
                        {0, 1, 9, 2, 1, {270, 0, 150}},
                        {1, 1, 1, 2, 9, {330, 0, 150}}},
                       {{300.0f, 20.0f, 110.0f}, 30.0f, 0.0f});
}

int first_of(const soldados& b, int division) { return b.divisioneslista[division].primero; }

// The screen point over the middle of a soldier's model; the ground point picked stays
// far from every soldier, so only the model test can find one.
int pick_model_of(gesture_rig& r, int soldado) {
    const vec3 modelo = r.b->soldiers[soldado].posicionesimp + vec3{0, 1, 0};
    return r.b->tocar({100, 0, 300}, {r.screen_of(modelo).x, r.screen_of(modelo).y, 0}, 0);
}

TEST(TouchPick, ALowCameraTriesTheNearSoldiersModelsAHighOneTheSpecialTroops) {
    struct caso {
        const char* nombre;
        float posyc;
        int division;
        bool en_cerca;  // listed among the soldiers near the camera
        bool hallado;
    };
    const std::vector<caso> casos = {
        {"low, a near soldier", 9.0f, 0, true, true},
        {"low, a soldier not listed near", 9.0f, 0, false, false},
        {"from 10 up the near list is not tried", 10.0f, 0, true, false},
        {"from 10 up a large troop", 10.0f, 1, false, true},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        gesture_rig r = pick_battle();
        soldados& b = *r.b;
        const int s = first_of(b, c.division);
        if (c.en_cerca) b.soldadoscerca = {first_of(b, 2), s};
        b.posyc = c.posyc;
        EXPECT_EQ(pick_model_of(r, s), c.hallado ? s : -1);
    }
}

TEST(TouchPick, AModelTestSkipsEnemiesWithoutASelectionAndSoldiersNotDrawnNear) {
    gesture_rig r = pick_battle();
    soldados& b = *r.b;
    const int enemigo = first_of(b, 2);
    b.soldadoscerca = {enemigo};
    b.posyc = 5.0f;
    EXPECT_EQ(pick_model_of(r, enemigo), -1);
    b.anteriordivision = 0;
    EXPECT_EQ(pick_model_of(r, enemigo), enemigo);
    EXPECT_NE(b.anteriorsonidoatac, -1) << "the attack sound played";
    b.soldiers[enemigo].cerca = false;
    EXPECT_EQ(pick_model_of(r, enemigo), -1);
}

// The ground pick: the ring around the touched point grows with its distance from the
// camera (2 cells closer than 18 units, a cell per 9 units beyond), and a soldier within
// 0.8 units per ring of the point is found.
TEST(TouchPick, TheGroundSearchReachesFurtherTheFartherTheTouchedPoint) {
    struct caso {
        float distancia;
        bool hallado;
    };
    // The nearest soldier, in the front row, stands 1.7 units from the touched point:
    // 2 rings reach 1.6, 3 rings 2.4.
    for (const caso c : {caso{17.9f, false}, caso{27.0f, true}}) {
        SCOPED_TRACE(c.distancia);
        gesture_rig r = pick_battle();
        soldados& b = *r.b;
        const int frente = first_of(b, 0) + 1;
        const vec3 suelo = b.soldiers[frente].posicionesimp + vec3{0, 0, 1.7f};
        b.poscamara = suelo + vec3{0, c.distancia, 0};
        EXPECT_EQ(b.quedivision(b.tocar(suelo, {0, 0, 0}, 0)), c.hallado ? 0 : -1);
    }
}

TEST(TouchPick, APointInTheFieldsOuterBandPicksNothing) {
    gesture_rig r = pick_battle();
    soldados& b = *r.b;
    const int s = first_of(b, 0);
    move_soldier(b, s, {17.5f, 0, 150});
    struct caso {
        float x;
        int esperado;
    };
    // Two rings: the band is 15 + 2 units wide, its edge excluded.
    for (const caso c : {caso{17.0f, -1}, caso{17.2f, s}}) {
        const vec3 suelo{c.x, 0, 150};
        b.poscamara = suelo + vec3{0, 10, 0};
        EXPECT_EQ(b.tocar(suelo, {0, 0, 0}, 0), c.esperado) << c.x;
    }
}

TEST(TouchPick, OnlyACellsFirstOccupantIsLookedAt) {
    gesture_rig r = pick_battle();
    soldados& b = *r.b;
    const int enemigo = first_of(b, 2);
    const int propio = first_of(b, 0);
    const vec3 sitio{200, 0, 250};
    move_soldier(b, enemigo, sitio);
    move_soldier(b, propio, sitio);  // second in every cell of its footprint
    b.poscamara = sitio + vec3{0, 10, 0};
    EXPECT_EQ(b.tocar(sitio, {0, 0, 0}, 0), -1) << "an enemy without a selection hides the own soldier";
    b.anteriordivision = 0;
    EXPECT_EQ(b.tocar(sitio, {0, 0, 0}, 0), enemigo);
}

TEST(TouchPick, ARingReachingPastTheGridsEdgeStaysInsideIt) {
    // A camera level, turned 45 degrees and far away: the rings reach past x = 0.
    gesture_rig r = pick_battle();
    soldados& b = *r.b;
    r.cam->transform().set_rotation(plat::euler_degrees({0.0f, 45.0f, 0.0f}));
    const vec3 suelo{182, 0, 300};
    b.poscamara = suelo + vec3{0, 0, -1500};
    EXPECT_EQ(b.tocar(suelo, {0, 0, 0}, 0), -1);
}

TEST(TouchPick, NothingIsPickedBeforeTheBattleHasBegun) {
    gesture_rig r = pick_battle();
    soldados& b = *r.b;
    const int s = first_of(b, 0);
    b.poscamara = b.soldiers[s].posicionesimp + vec3{0, 10, 0};
    b.empezada = false;
    EXPECT_EQ(b.tocar(b.soldiers[s].posicionesimp, {0, 0, 0}, 0), -1);
}

}  // namespace
