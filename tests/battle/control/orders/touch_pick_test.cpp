#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/control/gesture_rig.h"

namespace {

using control_test::gesture_rig;
using control_test::move_soldier;
using vec3 = sim::vec3;

// Own infantry, an own giant (a large troop, listed apart) and enemy infantry, under a
// camera 20 up.
gesture_rig pick_battle() {
    return gesture_rig({{1, 1, 2, {300, 0, 150}, 0, 9},
                        {1, 9, 2, {270, 0, 150}, 0, 1},
                        {1, 1, 2, {330, 0, 150}, 1, 9}},
                       {{300.0f, 20.0f, 110.0f}, 30.0f, 0.0f});
}

int first_of(const soldados& b, int division) { return b.divisioneslista[division].primero; }

// The screen point over the middle of a soldier's model; the ground point picked stays
// far from every soldier, so only the model test can find one.
int pick_model_of(gesture_rig& r, int soldado) {
    const vec3 modelo = r.manager->dibujo.soldiers[soldado].posicionesimp + vec3{0, 1, 0};
    return r.flujo->tocar({100, 0, 300}, {r.screen_of(modelo).x, r.screen_of(modelo).y, 0}, 0);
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
        if (c.en_cerca) r.manager->dibujo.soldadoscerca = {first_of(b, 2), s};
        r.c->posyc = c.posyc;
        EXPECT_EQ(pick_model_of(r, s), c.hallado ? s : -1);
    }
}

TEST(TouchPick, AModelTestSkipsEnemiesWithoutASelectionAndSoldiersNotDrawnNear) {
    gesture_rig r = pick_battle();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    const int enemigo = first_of(b, 2);
    r.manager->dibujo.soldadoscerca = {enemigo};
    r.c->posyc = 5.0f;
    EXPECT_EQ(pick_model_of(r, enemigo), -1);
    f.anteriordivision = 0;
    EXPECT_EQ(pick_model_of(r, enemigo), enemigo);
    EXPECT_NE(f.anteriorsonidoatac, -1) << "the attack sound played";
    r.manager->dibujo.vistas[enemigo].cerca = false;
    EXPECT_EQ(pick_model_of(r, enemigo), -1);
}

// The ground pick: the ring around the touched point grows with its distance from the
// camera (2 cells closer than 18 units, a cell per whole 9 units beyond), and a soldier within
// 0.8 units per ring of the point is found.
TEST(TouchPick, TheGroundSearchReachesFurtherTheFartherTheTouchedPoint) {
    struct caso {
        float distancia;
        float apartado;  // how far the nearest soldier, in the front row, stands from the point
        bool hallado;
    };
    // 2 rings reach 1.6, 3 rings 2.4: at 18 units and nearer the ring has 2 cells, from
    // 27 on 3.
    const caso casos[] = {{8.9f, 1.2f, true},   {17.9f, 1.2f, true},  {18.0f, 1.2f, true},
                          {17.9f, 1.7f, false}, {26.9f, 1.7f, false}, {27.0f, 1.7f, true}};
    for (const caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.distancia) + " " + std::to_string(c.apartado));
        gesture_rig r = pick_battle();
        soldados& b = *r.b;
        control::battle_flow& f = *r.flujo;
        const int frente = first_of(b, 0) + 1;
        const vec3 suelo = r.manager->dibujo.soldiers[frente].posicionesimp + vec3{0, 0, c.apartado};
        r.manager->dibujo.poscamara = suelo + vec3{0, c.distancia, 0};
        EXPECT_EQ(f.quedivision(f.tocar(suelo, {0, 0, 0}, 0)), c.hallado ? 0 : -1);
    }
}

TEST(TouchPick, APointInTheFieldsOuterBandPicksNothing) {
    gesture_rig r = pick_battle();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    const int s = first_of(b, 0);
    move_soldier(*r.manager, s, {17.5f, 0, 150});
    struct caso {
        float x;
        int esperado;
    };
    // Two rings: the band is 15 + 2 units wide, its edge excluded.
    for (const caso c : {caso{17.0f, -1}, caso{17.2f, s}}) {
        const vec3 suelo{c.x, 0, 150};
        r.manager->dibujo.poscamara = suelo + vec3{0, 10, 0};
        EXPECT_EQ(f.tocar(suelo, {0, 0, 0}, 0), c.esperado) << c.x;
    }
}

TEST(TouchPick, OnlyACellsFirstOccupantIsLookedAt) {
    gesture_rig r = pick_battle();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    const int enemigo = first_of(b, 2);
    const int propio = first_of(b, 0);
    const vec3 sitio{200, 0, 250};
    move_soldier(*r.manager, enemigo, sitio);
    move_soldier(*r.manager, propio, sitio);  // second in every cell of its footprint
    r.manager->dibujo.poscamara = sitio + vec3{0, 10, 0};
    EXPECT_EQ(f.tocar(sitio, {0, 0, 0}, 0), -1) << "an enemy without a selection hides the own soldier";
    f.anteriordivision = 0;
    EXPECT_EQ(f.tocar(sitio, {0, 0, 0}, 0), enemigo);
}

TEST(TouchPick, ARingReachingPastTheGridsEdgeStaysInsideIt) {
    // A camera level, turned 45 degrees and far away: the rings reach past x = 0.
    gesture_rig r = pick_battle();
    control::battle_flow& f = *r.flujo;
    r.cam->transform().set_rotation(plat::euler_degrees({0.0f, 45.0f, 0.0f}));
    const vec3 suelo{182, 0, 300};
    r.manager->dibujo.poscamara = suelo + vec3{0, 0, -1500};
    EXPECT_EQ(f.tocar(suelo, {0, 0, 0}, 0), -1);
}

TEST(TouchPick, NothingIsPickedBeforeTheBattleHasBegun) {
    gesture_rig r = pick_battle();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    const int s = first_of(b, 0);
    r.manager->dibujo.poscamara = r.manager->dibujo.soldiers[s].posicionesimp + vec3{0, 10, 0};
    b.empezada = false;
    EXPECT_EQ(f.tocar(r.manager->dibujo.soldiers[s].posicionesimp, {0, 0, 0}, 0), -1);
}

}  // namespace
