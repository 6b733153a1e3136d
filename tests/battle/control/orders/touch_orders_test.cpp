/*
 * Turns presses, drags and taps into move and attack orders and checks the result. A finger's
 * screen point is cast onto flat ground; a quick tap uses that point itself, while a held drag
 * pushes it outward and previews it with the indicators. After the release an order per selected
 * division waits in the battle's queue, and the tests read it there or run frames until it has
 * been carried out. A full queue refuses the order and nothing is confirmed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/control/camera/playable_square.h"
#include "support/control/gesture_rig.h"

namespace {

using control_test::queued;
using control_test::gesture_rig;
using control_test::leader;
using plat::vec2;
using vec3 = sim::vec3;

// Where the camera's ray through a screen point meets the flat ground, and how far.
struct suelo {
    plat::vec3 punto;
    float distancia;
};
suelo ground_under(const gesture_rig& r, vec2 p) {
    const plat::ray rayo = r.cam->screen_point_to_ray({p, 0.0f});
    // Solves origin.y + t * direction.y = 0: from 20 up with direction.y at -0.5, t is 40. It is a
    // distance as long as the direction has unit length, and it needs a ray that points downward.
    const float t = -rayo.origin.y / rayo.direction.y;
    return {rayo.point_at(t), t};
}

TEST(TouchOrders, ADraggedDestinationIsPushedAheadOfAndBesideTheFinger) {
    for (const vec2 dedo : {vec2{640, 300}, vec2{900, 250}, vec2{350, 200}}) {
        SCOPED_TRACE(dedo.x);
        gesture_rig r = control_test::two_and_an_enemy();
        r.tap(r.screen_of_soldier(leader(*r.b, 0)));
        r.down(dedo);
        r.frames(6);
        ASSERT_TRUE(r.c->isZooming) << "a press on the ground with a selection drags an order";
        const suelo s = ground_under(r, dedo);
        // The push is three times what the ground distance exceeds 20 by: a point 50 away gives
        // 90. For the finger at (640, 300) u is 0 and v about 0.417, so the point moves some 37.5
        // forward and not sideways.
        const float empuje = (s.distancia - 20.0f) * 3.0f;
        const float u = (dedo.x - 640.0f) / 1280.0f;
        const float v = dedo.y / 720.0f;
        const plat::transform& t = r.cam->transform();
        const plat::vec3 esperado = s.punto + t.right() * (u * empuje) + t.forward() * (v * empuje);
        EXPECT_NEAR(r.c->mouseOrigin2aux.x, esperado.x, 1e-3f);
        EXPECT_NEAR(r.c->mouseOrigin2aux.z, esperado.z, 1e-3f);
        // Screen y counts up from the bottom and forward is where the camera looks, so the
        // push carries the destination beyond the finger's ground point, as seen from the
        // camera, and the farther the higher the finger.
        const plat::ray centro = r.cam->screen_point_to_ray({640.0f, 360.0f, 0.0f});
        EXPECT_GT(glm::dot(centro.direction, t.forward()), 0.999f);
        const auto llano = [&](plat::vec3 p) {
            return glm::length(plat::vec2(p.x, p.z) - plat::vec2(t.position().x, t.position().z));
        };
        // forward() also points down, so the gain measured on the flat is less than v * empuje;
        // half of it is a lower bound that still shows the direction.
        EXPECT_GT(llano(r.c->mouseOrigin2aux) - llano(s.punto), 0.5f * v * empuje);
    }
}

TEST(TouchOrders, AQuickTapOnTheGroundMovesToTheTappedPointItself) {
    gesture_rig r = control_test::two_and_an_enemy();
    r.tap(r.screen_of_soldier(leader(*r.b, 0)));
    const vec2 dedo{700, 330};
    r.tap(dedo);
    const auto q = queued(*r.b);
    ASSERT_EQ(q.size(), 1u);
    const suelo s = ground_under(r, dedo);
    EXPECT_NEAR(q[0]->touch.x, s.punto.x, 1e-3f);
    EXPECT_NEAR(q[0]->touch.z, s.punto.z, 1e-3f);
    EXPECT_EQ(q[0]->touch.y, 0.0f) << "a move's point lies on the ground plane";
    EXPECT_EQ(q[0]->tocado, leader(*r.b, 0));
    EXPECT_TRUE(r.c->accionhecha);
}

TEST(TouchOrders, TheDestinationKeepsTheSelectionInsideThePlayableSquare) {
    struct caso {
        const char* nombre;
        float centro, medio, esperado;
    };
    // The rows fit a playable range of 30 to 578 for size 600: with half width 2 the centre may
    // lie from 32 to 576. With 400 the low bound, 430, exceeds the high one, 178, and the low one
    // wins.
    const std::vector<caso> casos = {
        {"inside", 300, 2, 300},
        {"past the high edge", 577, 2, 576},
        {"past the low edge", 31, 2, 32},
        {"wider than the square sits against the low edge", 300, 400, 430},
    };
    for (const caso& c : casos) {
        EXPECT_FLOAT_EQ(control::keep_in_field(c.centro, c.medio, 600), c.esperado) << c.nombre;
    }
}

TEST(TouchOrders, TheDragPreviewShowsWhereEachSoldierWillStand) {
    gesture_rig r = control_test::two_and_an_enemy();
    soldados& b = *r.b;
    r.tap(r.screen_of_soldier(leader(b, 0)));
    r.tap(r.screen_of_soldier(leader(b, 1)));
    const vec2 dedo = r.screen_of({290, 0, 162});
    r.down(dedo);
    r.frames(6);
    // A copy, taken before the release, so that later changes to the indicators do not reach it.
    // Entry k can be matched with soldier k since the nine soldiers are alive; a dead one would
    // have no entry.
    const crowd::matrix_list vista = r.manager->dibujo.divisiones[1].puntosl;
    r.up(dedo);
    r.frames(12);
    ASSERT_TRUE(queued(b).empty());
    const soldados::tipo_division& d = b.divisioneslista[1];
    ASSERT_EQ(vista.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        const soldados::soldado& s = b.soldiers[d.primero + k];
        EXPECT_NEAR(vista[k][3].x, s.destinos4.x, 1e-3f) << k;
        EXPECT_NEAR(vista[k][3].z, s.destinos4.z, 1e-3f) << k;
    }
}

TEST(TouchOrders, AQuickTapOnAnEnemyAttacksItsDivision) {
    gesture_rig r = control_test::two_and_an_enemy();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    r.tap(r.screen_of_soldier(leader(b, 0)));
    r.tap(r.screen_of_soldier(leader(b, 1)));
    const int enemigo = leader(b, 2);
    const int tick = b.tiempobucle;
    r.tap(r.screen_of_soldier(enemigo));
    const auto q = queued(b);
    ASSERT_EQ(q.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        // touch2 tells an attack from a move: x is -2 and z carries the index of a soldier of the
        // target as a float, which quedivision turns into its division.
        EXPECT_EQ(q[k]->touch2.x, -2.0f) << k;
        EXPECT_EQ(f.quedivision(static_cast<int>(q[k]->touch2.z)), 2) << k;
        EXPECT_GE(q[k]->tiempo, static_cast<float>(tick + 5 * k)) << k;
        EXPECT_EQ(b.divisioneslista[k].divisionefutura, 2) << k;
    }
    EXPECT_EQ(f.enemigosseleccionados, (std::vector<int>{2}));
    r.frames(12);
    EXPECT_EQ(b.divisioneslista[0].divisione, 2);
    EXPECT_EQ(b.divisioneslista[1].divisione, 2);
}

TEST(TouchOrders, AnOrderTheQueueRefusesIsNotConfirmed) {
    gesture_rig r = control_test::two_and_an_enemy();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    r.tap(r.screen_of_soldier(leader(b, 0)));
    r.c->accionhecha = false;
    // Filling each slot with an order due at tick 1e6 leaves no room, and none comes free while
    // the test runs.
    for (soldados::tipo_mover& m : b.movimientos) {
        m.activo = true;
        m.tiempo = 1e6f;
    }
    r.tap(r.screen_of_soldier(leader(b, 2)));
    EXPECT_FALSE(r.c->accionhecha);
    EXPECT_EQ(b.divisioneslista[0].divisionefutura, -1);
    EXPECT_TRUE(f.enemigosseleccionados.empty());
    r.tap(r.screen_of({300, 0, 165}));
    EXPECT_FALSE(r.c->accionhecha);
    EXPECT_EQ(f.anteriorsonidomov, -1) << "no move sound";
    EXPECT_EQ(r.c->ultimotiempo, -1);
}

// A drag that starts on a freshly selected division restarts its order every frame the
// finger moves: the order leads from the destination of the frame before the last move.
TEST(TouchOrders, ADragFromASelectedDivisionLeadsFromThePreviousFramesDestination) {
    gesture_rig r = control_test::two_and_an_enemy();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    const vec2 desde = r.screen_of_soldier(leader(b, 0));
    r.down(desde);
    r.frames(6);
    ASSERT_EQ(f.amigosseleccionados, (std::vector<int>{0}));
    std::vector<vec3> destinos;
    for (int k = 1; k <= 4; ++k) {
        r.move(desde + vec2{0, 40.0f * static_cast<float>(k)});
        r.frames();
        destinos.push_back(control::to_sim(r.c->mouseOrigin2aux));
    }
    // Lifted where the last move ended, so no fifth destination arises. With offsets of 40, 80,
    // 120 and 160 pixels, touch2 holds the destination for 120 and touch the one for 160.
    r.up(desde + vec2{0, 160});
    r.frames();
    const auto q = queued(b);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(q[0]->touch2.x, destinos[2].x, 1e-3f);
    EXPECT_NEAR(q[0]->touch2.z, destinos[2].z, 1e-3f);
    EXPECT_NEAR(q[0]->touch.z, destinos[3].z, 1e-3f);
}

}  // namespace
