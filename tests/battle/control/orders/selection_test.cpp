/*
 * Drives the selection of divisions through taps, and in places through direct calls, and checks
 * what it leaves behind. The flow keeps the ordered list of selected divisions and the previous
 * division, r.c keeps the last touched soldier and whether an order was given, and the drawing
 * data keeps the indicators of a division. Tests that need a battle build a fresh one, so no
 * selection carries over between tests or table rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/control/orders/selection_sounds.h"
#include "support/control/gesture_rig.h"

namespace {

using control_test::gesture_rig;
using control_test::leader;
using vec3 = sim::vec3;

void tap_division(gesture_rig& r, int division) { r.tap(r.screen_of_soldier(leader(*r.b, division))); }

struct caso_toque {
    const char* nombre;
    std::vector<int> antes;
    bool accionhecha;  // an order was given since
    int tocada;
    std::vector<int> despues;
};

TEST(Selection, ATapOnAnOwnDivisionSelectsOrDropsItByTheSelectionAndTheLastOrder) {
    const std::vector<caso_toque> casos = {
        {"a division not selected joins", {0}, false, 1, {0, 1}},
        {"the only selected one is dropped", {0}, false, 0, {}},
        {"after an order the only selected one is dropped too", {0}, true, 0, {}},
        {"after an order one of several is selected alone", {0, 1}, true, 1, {1}},
        {"without an order one of several is dropped", {0, 1}, false, 1, {0}},
    };
    for (const caso_toque& c : casos) {
        SCOPED_TRACE(c.nombre);
        gesture_rig r = control_test::two_and_an_enemy();
        for (const int d : c.antes) tap_division(r, d);
        // Set after the preparing taps, so that they cannot disturb it, and just before the tap
        // under test, whose outcome depends on it: tapping 1 in {0, 1} leaves {1} after an order
        // and {0} without one.
        r.c->accionhecha = c.accionhecha;
        tap_division(r, c.tocada);
        EXPECT_EQ(r.flujo->amigosseleccionados, c.despues);
        // The touched soldier should belong to the division selected last: {0, 1} expects division
        // 1, an empty selection -1. Divisions are compared, not soldiers, so another soldier of
        // the same division would do.
        const int esperado = c.despues.empty() ? -1 : leader(*r.b, c.despues.back());
        EXPECT_EQ(r.flujo->quedivision(r.c->tocadoaux), r.flujo->quedivision(esperado));
        if (c.despues.empty()) {
            EXPECT_EQ(r.flujo->anteriordivision, -1);
        }
    }
}

// Selecting the division dropped last again used to leave the order's division flag clear,
// so every later move of the selection was queued and then ignored.
TEST(Selection, ReselectingTheDivisionDroppedLastStillMovesTheWholeSelection) {
    gesture_rig r = control_test::two_and_an_enemy();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    tap_division(r, 0);
    tap_division(r, 1);
    // This tap drops division 1, leaving {0}, and the next one brings it back.
    tap_division(r, 1);
    tap_division(r, 1);
    ASSERT_EQ(f.amigosseleccionados, (std::vector<int>{0, 1}));
    r.tap(r.screen_of({292, 0, 165}));
    // Idle slots are passed over, and an empty queue would satisfy this loop, so the points
    // checked after twelve frames are what prove that both divisions moved.
    for (const soldados::tipo_mover& m : b.movimientos) {
        if (m.activo) {
            EXPECT_TRUE(m.division);
        }
    }
    const vec3 antes = b.divisioneslista[1].punto;
    r.frames(12);
    EXPECT_GT(b.divisioneslista[1].punto.z, antes.z + 10.0f);
    EXPECT_GT(b.divisioneslista[0].punto.z, 160.0f);
}

float scale_of(const plat::mat4& m) { return glm::length(plat::vec3(m[0])); }

TEST(Selection, ASelectedDivisionShowsAnIndicatorPerLiveSoldierParkedOnceItHasArrived) {
    gesture_rig r = control_test::two_and_an_enemy();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    const soldados::tipo_division& d = b.divisioneslista[0];
    const crowd::matrix_list& puntosl = r.manager->dibujo.divisiones[0].puntosl;
    // Soldier 1 still walks to its slot; soldier 2 stands there but is drawn higher,
    // which is no reason to show it; soldier 3 is dead.
    b.soldiers[d.primero + 1].destinos4 = {310, 0, 170};
    r.manager->dibujo.soldiers[d.primero + 2].posicionesimp.y = 5.0f;
    b.soldiers[d.primero + 3].variable.vivo = false;
    // Selecting builds the indicators, so the soldiers are changed beforehand. With nine soldiers
    // and one dead, eight entries remain, without a gap for the dead one.
    f.seleccionar(d.primero + 4);
    ASSERT_EQ(puntosl.size(), 8u);
    EXPECT_EQ(f.puntos, 8);
    EXPECT_FLOAT_EQ(scale_of(puntosl[0]), 1.5f);
    for (std::size_t k = 1; k < puntosl.size(); ++k) EXPECT_FLOAT_EQ(scale_of(puntosl[k]), 0.25f);
    const auto at = [&](std::size_t k) { return vec3{puntosl[k][3].x, puntosl[k][3].y, puntosl[k][3].z}; };
    EXPECT_EQ(at(1), (vec3{310, 0.07f, 170}));
    const vec3 aparcado = control::battle_flow::ocultar;
    // Parked entries stay in the list and are moved to the x and z of ocultar, while y keeps the
    // 0.07 of the visible ones.
    for (const std::size_t k : {0u, 2u, 3u, 7u}) {
        EXPECT_EQ(at(k), (vec3{aparcado.x, 0.07f, aparcado.z})) << k;
    }
    // The indicator lies flat: its local y turns into the world's z.
    EXPECT_NEAR(puntosl[0][1][2] / 1.5f, 1.0f, 1e-6f);
}

TEST(Selection, DeselectingEverythingClearsTheLeaderTheIndicatorsAndTakesTheTouch) {
    gesture_rig r = control_test::two_and_an_enemy();
    control::battle_flow& f = *r.flujo;
    tap_division(r, 0);
    tap_division(r, 1);
    r.c->accionhecha = true;
    f.deseleccionartodos();
    EXPECT_TRUE(f.amigosseleccionados.empty());
    EXPECT_EQ(f.anteriordivision, -1);
    EXPECT_EQ(r.c->tocadoaux, -1);
    EXPECT_FALSE(r.c->accionhecha);
    EXPECT_TRUE(f.accionando) << "the camera leaves the button's touch alone";
    EXPECT_TRUE(r.manager->dibujo.divisiones[0].puntosl.empty());
    EXPECT_TRUE(r.manager->dibujo.divisiones[1].puntosl.empty());
}

TEST(Selection, TheSelectionsTargetsAreListedOnceAndItsMeanPointKept) {
    gesture_rig r = control_test::two_and_an_enemy();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    f.amigosseleccionados = {0, 1};
    b.divisioneslista[0].divisionefutura = 2;
    b.divisioneslista[1].divisionefutura = 2;
    f.marcarenemigos();
    EXPECT_EQ(f.enemigosseleccionados, (std::vector<int>{2}));
    const vec3 media = (b.divisioneslista[0].punto + b.divisioneslista[1].punto) / 2.0f;
    EXPECT_EQ(f.amigospuntomedio, media);
}

TEST(Selection, RemovingAnIndicatorKeepsInsideTheList) {
    gesture_rig r = control_test::two_and_an_enemy();
    r.c->borrar_un_indicador(0, 0);  // an empty list
    for (int k = 0; k < 3; ++k) r.c->crear_indicador({100.0f + static_cast<float>(k), 0, 100}, 0);
    r.c->borrar_un_indicador(0, 7);  // past the end: the last one goes
    // A negative index or an unknown division removes nothing. Of the indicators at x 100, 101 and
    // 102 the index 7 took the last, so 100 and 101 remain until index 0 moves 101 to the front.
    r.c->borrar_un_indicador(0, -1);
    r.c->borrar_un_indicador(9999, 0);
    const crowd::matrix_list& l = r.manager->dibujo.divisiones[0].puntosl;
    ASSERT_EQ(l.size(), 2u);
    EXPECT_FLOAT_EQ(l[1][3].x, 101.0f);
    r.c->borrar_un_indicador(0, 0);
    EXPECT_FLOAT_EQ(l[0][3].x, 101.0f);
}

TEST(Selection, AnOrderSoundNeverRepeatsTheClipBeforeIt) {
    struct caso {
        int sorteo, anterior, clip;
    };
    // A draw equal to the clip before it is replaced by a neighbour: 2 gives 3, 3 gives 2 and 0
    // gives 1. The draws that differ from it stand, as does the one after -1, which means no clip
    // before.
    for (const caso c : {caso{2, 2, 3}, caso{3, 3, 2}, caso{0, 0, 1}, caso{1, 3, 1}, caso{0, -1, 0}}) {
        EXPECT_EQ(control::clip_after(c.sorteo, c.anterior), c.clip) << c.sorteo << " after " << c.anterior;
    }
}

}  // namespace
