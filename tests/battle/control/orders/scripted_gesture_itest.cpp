// Touches injected frame by frame through the platform's input, as a player's finger or
// mouse gives them, become selections and tick-stamped orders that the battle's next
// fixed steps execute.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/control/orders/box_selection.h"
#include "support/control/gesture_rig.h"
#include "support/platform/ui_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace {

using control_test::queued;
using control_test::gesture_rig;
using plat::vec2;
using vec3 = sim::vec3;

TEST(ScriptedGesture, TapsSelectAndAPressedDragMovesTheSelectionAtStampedTicks) {
    gesture_rig r = control_test::two_and_an_enemy();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    const int a = b.divisioneslista[0].soldado;
    const int c = b.divisioneslista[1].soldado;
    r.tap(r.screen_of_soldier(a));
    r.tap(r.screen_of_soldier(c));
    ASSERT_EQ(f.amigosseleccionados, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.manager->dibujo.divisiones[0].puntosl.size(), 9u) << "one indicator per live soldier";

    // Held still past a quick tap on open ground, then dragged: a move for both.
    const plat::vec2 desde = r.screen_of({292, 0, 165});
    const plat::vec2 hasta = r.screen_of({292, 0, 168});
    r.down(desde);
    r.frames(6);
    r.move(hasta);
    r.frames();
    // Taken while the finger is still down, so the expected point is the one the last drag frame
    // computed, whatever the release does afterwards.
    const vec3 destino = control::to_sim(r.c->mouseOrigin2aux);
    r.up(hasta);
    r.frames();
    const int tick = b.tiempobucle;
    const auto q = queued(b);
    ASSERT_EQ(q.size(), 2u);
    // The mean is taken before the orders run, since running them changes punto. Each division
    // keeps its offset from it: with punto.x at 300 and 285 the mean is 292.5, and a destination
    // at 292 sends them to 299.5 and 284.5.
    const vec3 media = (b.divisioneslista[0].punto + b.divisioneslista[1].punto) / 2.0f;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(q[k]->tocado, b.divisioneslista[k].soldado);
        // The first runs at the next tick at the earliest, the next five ticks after the gesture's.
        EXPECT_FLOAT_EQ(q[k]->tiempo, static_cast<float>(k == 0 ? tick + 1 : tick + 5 * k));
        EXPECT_TRUE(q[k]->division);
        EXPECT_NEAR(q[k]->touch.x, destino.x + b.divisioneslista[k].punto.x - media.x, 1e-3f);
        EXPECT_NEAR(q[k]->touch.z, destino.z + b.divisioneslista[k].punto.z - media.z, 1e-3f);
    }
    EXPECT_GT(destino.z, 168.0f) << "the destination is pushed ahead of the finger";

    // Five ticks of three fixed steps later both orders have run.
    r.frames(10);
    // The second order is stamped tick + 5, so the queue can be expected empty only once that tick
    // has been reached.
    ASSERT_GE(b.tiempobucle, tick + 5);
    EXPECT_TRUE(queued(b).empty());
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(b.divisioneslista[k].punto.x, q[k]->touch.x, 1e-3f) << k;
        EXPECT_NEAR(b.divisioneslista[k].punto.z, q[k]->touch.z, 1e-3f) << k;
    }
}

// The third tap lands on a soldier of division 2 and gives one attack per selected division.
// divisione changes when an order runs, so it is checked after the ten frames that carry the
// battle past the second stamp.
TEST(ScriptedGesture, ATapOnAnEnemyAttacksWithTheWholeSelection) {
    gesture_rig r = control_test::two_and_an_enemy();
    soldados& b = *r.b;
    r.tap(r.screen_of_soldier(b.divisioneslista[0].soldado));
    r.tap(r.screen_of_soldier(b.divisioneslista[1].soldado));
    r.tap(r.screen_of_soldier(b.divisioneslista[2].soldado));
    const int tick = b.tiempobucle;
    const auto q = queued(b);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_FLOAT_EQ(q[0]->tiempo, static_cast<float>(tick + 1));
    EXPECT_FLOAT_EQ(q[1]->tiempo, static_cast<float>(tick + 5));
    r.frames(10);
    EXPECT_EQ(b.divisioneslista[0].divisione, 2);
    EXPECT_EQ(b.divisioneslista[1].divisione, 2);
}

// The frame step's half of box selection, at its band refresh: the local player's
// soldiers of divisions not yet selected whose viewport points lie inside the box.
void apply_box(gesture_rig& r) {
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    const plat::bounds caja = control::GetViewportBounds(*r.cam, r.c->cuadrop1, r.c->cuadrop2);
    for (int i = 0; i < static_cast<int>(b.soldiers.size()); ++i) {
        const soldados::soldado& s = b.soldiers[i];
        // Dead soldiers and those of the other player drop out before the geometry, so an enemy
        // inside the box cannot join the selection.
        if (!s.variable.vivo || s.variable.fijo->player != r.manager->sesion.playerid) continue;
        const int d = s.variable.fijo->division;
        // The selection is searched anew for each soldier that gets here: once the first one
        // inside the box has brought its division in, the others of that division are skipped. A
        // repeated selection could drop the division again, as a second tap does.
        if (std::find(f.amigosseleccionados.begin(), f.amigosseleccionados.end(), d) !=
            f.amigosseleccionados.end()) {
            continue;
        }
        // The box is compared with where the soldier is drawn, which is what the player sees;
        // index i is shared by b.soldiers and dibujo.soldiers.
        const soldados::vec3 dibujado = r.manager->dibujo.soldiers[static_cast<std::size_t>(i)].posicionesimp;
        if (!caja.contains(r.cam->world_to_viewport_point(control::to_plat(dibujado)))) continue;
        r.c->tocadoaux = i;
        f.seleccionar(i);
    }
    f.seleccionarcuadro = false;
}

TEST(ScriptedGesture, ABoxDrawnInBoxModeSelectsTheOwnDivisionsInsideIt) {
    gesture_rig r = control_test::two_and_an_enemy();
    control::battle_flow& f = *r.flujo;
    f.controlhacercuadro();  // the HUD's box button, as its touch ends
    // controlhacercuadro is called directly, with no touch behind it that could end, so accionando
    // is cleared by hand; while it is set the camera leaves touches alone and the box could not be
    // drawn.
    f.accionando = false;
    ASSERT_TRUE(r.c->hacercuadro);
    const vec2 desde = r.screen_of({278, 0, 156});
    const vec2 hasta = r.screen_of({310, 0, 144});
    r.down(desde);
    r.frames();
    for (int k = 1; k <= 4; ++k) {
        // Quarter steps along the diagonal; k = 4 lands on hasta itself, which is why cuadrop2.x
        // can be compared with hasta.x.
        r.move(desde + (hasta - desde) * (static_cast<float>(k) / 4.0f));
        r.frames();
    }
    EXPECT_FLOAT_EQ(r.c->cuadrop2.x, hasta.x);
    EXPECT_EQ(r.cam->transform().position(), (plat::vec3{300, 20, 110})) << "the box drag never pans";
    r.up(hasta);
    r.frames();
    EXPECT_FALSE(r.c->hacercuadro);
    ASSERT_TRUE(f.seleccionarcuadro);
    apply_box(r);
    EXPECT_EQ(f.amigosseleccionados, (std::vector<int>{0, 1})) << "the enemy beyond is left out";
}

TEST(ScriptedGesture, TheMouseWheelPinchesTheRightButtonTwistsAndTheLeftPans) {
    gesture_rig r = control_test::two_and_an_enemy();
    const vec2 centro{640, 360};
    r.toques.inject_mouse_move(centro);
    r.toques.inject_mouse_wheel(3.0f);
    // The wheel is played as a two-finger pinch spread over frames; thirty give it time to finish
    // and lift, which the isrotar check below relies on.
    r.frames(30);
    EXPECT_LT(r.c->posyc, 20.0f) << "spreading fingers lower the camera";
    EXPECT_NEAR(r.cam->transform().position().y, r.c->posyc, 1e-3f);
    EXPECT_FALSE(r.c->isrotar) << "the pinch's fingers have lifted";

    r.mouse_drag(plat::mouse_button::right, centro, centro + vec2{40, 0});
    EXPECT_GT(std::abs(r.c->posrc), 5.0f);
    EXPECT_NEAR(plat::to_euler_degrees(r.cam->transform().rotation()).y, r.c->posrc, 1e-3f);

    const plat::vec3 antes = r.cam->transform().position();
    r.mouse_drag(plat::mouse_button::left, centro, centro + vec2{160, 0});
    EXPECT_GT(glm::distance(r.cam->transform().position(), antes), 5.0f);
    EXPECT_TRUE(r.flujo->amigosseleccionados.empty()) << "no gesture touched a soldier";
}

TEST(ScriptedGesture, AHudButtonKeepsItsTouchFromTheCamera) {
    gesture_rig r = control_test::two_and_an_enemy();
    soldados& b = *r.b;
    control::battle_flow& f = *r.flujo;
    plat::ui_system ui(r.runner.engine());
    ui.attach(r.toques);
    plat::scene_object& lienzo = r.runner.engine().create_object("Canvas");
    lienzo.add_component<plat::canvas>();
    // The box lies at an offset from the middle of a 1280 by 720 screen: 640 - 500 = 140 and 360 +
    // 250 = 610, the point en_boton, with the button reaching from x 60 to 220 and y 560 to 660.
    plat::rect_transform& boton = test_support::add_box(lienzo, "bdeseleccionar", {-500, 250}, {160, 100});
    boton.object().add_component<plat::button>().add_click_listener(
        [&f](plat::scene_object&) { f.deseleccionartodos(); });
    r.tap(r.screen_of_soldier(b.divisioneslista[0].soldado));
    ASSERT_EQ(f.amigosseleccionados, (std::vector<int>{0}));

    // A drag at once would pan, a press held on the ground would order a move.
    const vec2 en_boton{140, 610};
    r.down(en_boton);
    r.frames();
    r.move(en_boton + vec2{40, -300});
    r.frames(3);
    // Back over the button before lifting, so that the release still counts as a click; the six
    // held frames are as long as the press that starts a move order in the first test.
    r.move(en_boton);
    r.frames(6);
    r.up(en_boton);
    r.frames();
    EXPECT_EQ(r.cam->transform().position(), (plat::vec3{300, 20, 110})) << "the button's drag never panned";
    EXPECT_TRUE(f.amigosseleccionados.empty()) << "the button deselected everything";
    for (const soldados::tipo_mover& m : b.movimientos) EXPECT_FALSE(m.activo) << "nor ordered";
    r.tap(r.screen_of_soldier(b.divisioneslista[1].soldado));
    EXPECT_EQ(f.amigosseleccionados, (std::vector<int>{1})) << "the next touch is the camera's again";
}

}  // namespace
