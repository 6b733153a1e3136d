/*
 * Tests the camera's formation and arrangement buttons, from the selection they read to the orders
 * they stamp and send. recolocar sends one formation order for each selected division, and the two
 * recolocardivisiones buttons send the moves that arrangement_row works out for a row along x or
 * along z. Orders go either into a real battle queue through offline_orders or into a recording
 * sink that can refuse them. The camera's confirmation flags and last stamp follow from what was
 * accepted, so they are checked together with the orders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/control/camera/camara.h"
#include "battle/control/orders/formation_orders.h"
#include "battle/control/orders/order_sink.h"
#include "support/control/control_fixture.h"

namespace {

using control_test::queued;
using control::row_axis;
using control_test::battle_of;
using vec3 = sim::vec3;

TEST(FormationOrders, AFormationButtonReformsEverySelectedDivisionByTheStampingRule) {
    auto p = control_test::parts_of({{0, 1, {250, 0, 150}}, {0, 1, {300, 0, 150}}, {0, 1, {350, 0, 150}},
                        {1, 1, {300, 0, 450}}});
    soldados& b = p->b;
    control::offline_orders ordenes(b);
    auto c = control_test::camera_for(*p, ordenes);
    b.tiempobucle = 200;
    // Selected out of index order on purpose: orders and stamps must follow the selection, so
    // division 2 comes first.
    p->flujo.amigosseleccionados = {2, 0};
    p->flujo.tipomover = 5;
    const control::sent_orders r = c->recolocar();

    EXPECT_EQ(r.sent, 2);
    const auto q = queued(b);
    ASSERT_EQ(q.size(), 2u);
    const int lideres[] = {b.divisioneslista[2].soldado, b.divisioneslista[0].soldado};
    for (int k = 0; k < 2; ++k) {
        // A formation order carries the formation number in touch.y and leaves touch2 at zero.
        EXPECT_EQ(q[k]->touch, (vec3{0, 5, 0})) << k;
        EXPECT_EQ(q[k]->touch2, vec3{}) << k;
        EXPECT_EQ(q[k]->tocado, lideres[k]) << k;
        // With the battle at tick 200 the first order gets the next tick, 201, and the second 200
        // + 5 = 205.
        EXPECT_FLOAT_EQ(q[k]->tiempo, k == 0 ? 201.0f : 205.0f) << k;
        EXPECT_TRUE(q[k]->division) << k;
    }
    EXPECT_EQ(c->ultimotiempo, 205);
    EXPECT_EQ(c->tocadoaux, lideres[1]);
    EXPECT_TRUE(c->accionhecha);
    EXPECT_TRUE(c->mostrarbanderas);

    // At tick 205 both orders are due, the one stamped 201 included. Division 1 was not selected
    // and keeps its formation 2.
    b.tiempobucle = 205;
    b.run_due_orders();
    EXPECT_EQ(b.divisioneslista[2].tipo, 5);
    EXPECT_EQ(b.divisioneslista[0].tipo, 5);
    EXPECT_EQ(b.divisioneslista[1].tipo, 2);
}

TEST(FormationOrders, OrdersTheQueueRefusesAreNotConfirmed) {
    auto p = control_test::parts_of({{0, 1, {250, 0, 150}}, {1, 1, {300, 0, 450}}});
    control_test::recording_sink sink;
    // 0 refuses from the very first order, so nothing is taken: the last stamp stays at -1 and
    // cannot hold back the next gesture.
    sink.rechazar_desde = 0;
    auto c = control_test::camera_for(*p, sink);
    p->flujo.amigosseleccionados = {0};
    p->flujo.tipomover = 3;
    const control::sent_orders r = c->recolocar();
    EXPECT_EQ(r.sent, 0);
    EXPECT_EQ(r.refused, 1);
    EXPECT_FALSE(c->accionhecha);
    EXPECT_EQ(c->ultimotiempo, -1);
}

// Three divisions of known shape (columns span x, rows z): 10 x 4 and 6 x 6 at 1 unit,
// and 5 x 3 cavalry at 1.5; `dx` moves the whole selection along x.
std::unique_ptr<control_test::battle_parts> row_battle(float dx) {
    auto p = control_test::parts_of({{0, 1, {300 + dx, 0, 300}},
                        {0, 1, {330 + dx, 0, 310}},
                        {0, 4, {260 + dx, 0, 290}},
                        {1, 1, {300, 0, 500}}});
    soldados& b = p->b;
    struct forma {
        // separacion is in thousandths of a unit, so 1500 is the 1.5 of the cavalry.
        int columnas, filas, separacion;
    };
    const forma formas[] = {{10, 4, 1000}, {6, 6, 1000}, {5, 3, 1500}};
    // The enemy division keeps the shape it was built with; it is not part of any selection here.
    for (int d = 0; d < 3; ++d) {
        soldados::tipo_division& div = b.divisioneslista[d];
        div.columnas = formas[d].columnas;
        div.filas = formas[d].filas;
        div.separacion = formas[d].separacion;
        div.columnaminima = 0;
        div.columnamaxima = formas[d].columnas;
        div.filaminima = 0;
        div.filamaxima = formas[d].filas;
    }
    return p;
}

TEST(ArrangementRows, LinesTheSelectionUpNearestFirstWithOneEdgeOnTheLine) {
    struct caso {
        const char* nombre;
        row_axis eje;
        bool lado_positivo;
        float dx;
        vec3 esperados[3];  // in selection order
    };
    // Odd counts are rounded up when halved: 5 columns at 1.5 reach 3 x 1.5 = 4.5 to each side of
    // the point, and 3 rows reach 3. Along x the row is 9 + 10 + 6 = 25 wide. With the first
    // division at 294.25 it would span 280.25 to 305.25, so it moves 1.5 right to be centred,
    // which puts that division at 295.75. With dx 280 the right edge would be 586.75 and the row
    // moves back 8.75 to end on 578; with dx -280 the left edge would be 1.75 and it moves up to
    // 30.
    const caso casos[] = {
        // The first division at the box's centre x 294.25, the cavalry to its left, the
        // 6 x 6 to its right; low edges on the line z = 297, the row centred on z = 300.
        {"along x, toward +z", row_axis::x, true, 0,
         {{295.75f, 0, 299}, {303.75f, 0, 300}, {286.25f, 0, 300}}},
        {"along x, toward -z", row_axis::x, false, 0,
         {{295.75f, 0, 301}, {303.75f, 0, 300}, {286.25f, 0, 300}}},
        {"along z, toward +x", row_axis::z, true, 0,
         {{294.25f, 0, 300}, {292.25f, 0, 305}, {293.75f, 0, 295}}},
        {"along z, toward -x", row_axis::z, false, 0,
         {{294.25f, 0, 300}, {296.25f, 0, 305}, {294.75f, 0, 295}}},
        // The row's right edge comes to rest on the field's 578.
        {"against the high edge", row_axis::x, true, 280,
         {{567, 0, 299}, {575, 0, 300}, {557.5f, 0, 300}}},
        {"against the low edge", row_axis::x, true, -280,
         {{44, 0, 299}, {52, 0, 300}, {34.5f, 0, 300}}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto p = row_battle(c.dx);
        soldados& b = p->b;
        const std::vector<int> seleccion = {0, 1, 2};
        const std::vector<sim::typed_order> orders =
            control::arrangement_row(b, seleccion, c.eje, c.lado_positivo, 600);
        ASSERT_EQ(orders.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(orders[k].kind, sim::order_kind::move) << k;
            // Orders come back in the order of the selection, whatever places the divisions take
            // in the row.
            EXPECT_EQ(orders[k].tocado, b.divisioneslista[k].soldado) << k;
            EXPECT_FLOAT_EQ(orders[k].punto.x, c.esperados[k].x) << k;
            EXPECT_FLOAT_EQ(orders[k].punto.z, c.esperados[k].z) << k;
            EXPECT_EQ(orders[k].origen, vec3{}) << k;
        }
    }
}

TEST(ArrangementRows, TheButtonsSendTheRowForTheirSideAndConfirmIt) {
    struct caso {
        const char* nombre;
        int PlayerId;
        bool tres;  // the row along z
        float z_primera;
    };
    // The side shows in the first division's z: 299 when the row lies toward +z, as for slot 0,
    // and 301 toward -z, as offline. In the row along z that division sits at 300.
    const caso casos[] = {
        {"slot 0 online, along x", 0, false, 299},
        {"offline, along x", -1, false, 301},
        {"offline, along z", -1, true, 300},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        auto p = row_battle(0);
        soldados& b = p->b;
        control_test::recording_sink sink;
        auto c = control_test::camera_for(*p, sink);
        p->sesion.PlayerId = k.PlayerId;
        b.tiempobucle = 40;
        p->flujo.amigosseleccionados = {0, 1, 2};
        const control::sent_orders r = k.tres ? c->recolocardivisiones3() : c->recolocardivisiones();
        EXPECT_EQ(r.sent, 3);
        ASSERT_EQ(sink.enviadas.size(), 3u);
        EXPECT_FLOAT_EQ(sink.enviadas[0].orden.punto.z, k.z_primera);
        // The third order of a gesture at tick 40 is stamped 40 + 2 x 5 = 50.
        EXPECT_EQ(sink.enviadas[2].tiempo, 50);
        EXPECT_TRUE(c->accionhecha);
        EXPECT_TRUE(c->unsonido);
    }
}

TEST(ArrangementRows, NothingSelectedSendsNothing) {
    auto p = row_battle(0);
    soldados& b = p->b;
    control_test::recording_sink sink;
    auto c = control_test::camera_for(*p, sink);
    p->flujo.amigosseleccionados = {};
    EXPECT_EQ(c->recolocardivisiones().sent, 0);
    EXPECT_TRUE(sink.enviadas.empty());
    EXPECT_FALSE(c->accionhecha);
    // Neither index names a division of this battle. Both are dropped, which leaves an empty row
    // and not an order for a soldier that does not exist.
    const std::vector<int> ajenas = {-1, 99};
    EXPECT_TRUE(control::arrangement_row(b, ajenas, row_axis::x, true, 600).empty());
}

// Points that are not numbers compare with nothing: the row still takes every division
// once, and what it asks of them is not finite, which the order road refuses.
TEST(ArrangementRows, PointsThatAreNotNumbersAreTakenInSelectionOrder) {
    auto p = row_battle(0);
    soldados& b = p->b;
    // x and z are the coordinates the selection's box and the nearest-first choice rest on, so no
    // comparison between divisions can be true here.
    for (int d = 0; d < 3; ++d) b.divisioneslista[d].punto = vec3{std::nanf(""), 0.0f, std::nanf("")};
    const std::vector<int> seleccion = {0, 1, 2};
    const std::vector<sim::typed_order> orders = control::arrangement_row(b, seleccion, row_axis::x, true, 600);
    ASSERT_EQ(orders.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // A division skipped or taken twice would show as a wrong leader.
        EXPECT_EQ(orders[k].tocado, b.divisioneslista[k].soldado) << k;
        EXPECT_FALSE(std::isfinite(orders[k].punto.x)) << k;
    }
}

}  // namespace
