#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/control/hud/hud_touch.h"
#include "support/control/hud_fixture.h"
#include "platform/core/engine.h"

namespace {

using control_test::hud_scene;

void camera_mid_gesture(camara& c) {
    c.isPanning = true;
    c.isZooming = true;
}

// A touch on a formation button is the HUD's: the camera drops its pan and order drag,
// ignores the touch until it is released, and the selected divisions get the formation.
TEST(HudTouch, AFormationButtonTakesTheTouchFromTheCameraAndOrdersTheSelection) {
    hud_scene s;
    s.start();
    s.flujo->amigosseleccionados = {1};
    s.batalla->tiempobucle = 40;
    s.flujo->mostrar_controldivision();
    s.frames(10);
    camera_mid_gesture(*s.camera);

    ASSERT_TRUE(s.ui.tap("Canvas/controldivision/ancho"));

    EXPECT_FALSE(s.camera->isPanning);
    EXPECT_FALSE(s.camera->isZooming);
    EXPECT_TRUE(s.flujo->accionando);
    EXPECT_EQ(s.flujo->tipomover, 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(control::shown(s.hud->controldivisionbanselec[i]), i == 1) << i;
    ASSERT_EQ(s.sink.enviadas.size(), 1u);
    EXPECT_EQ(s.sink.enviadas[0].orden.kind, sim::order_kind::formation);
    EXPECT_EQ(s.sink.enviadas[0].orden.formacion, 3);
    EXPECT_EQ(s.sink.enviadas[0].orden.tocado, s.batalla->divisioneslista[1].soldado);
    EXPECT_EQ(s.sink.enviadas[0].tiempo, 41) << "the tick after the one in progress";
}

// Every HUD operation that handles a touch takes it from the camera.
TEST(HudTouch, EveryTouchHandlingOperationTakesTheTouch) {
    struct caso {
        const char* nombre;
        std::function<void(control::battle_flow&)> op;
    };
    const caso casos[] = {
        {"verconfig", [](control::battle_flow& b) { b.verconfig(); }},
        {"verconfiguracion", [](control::battle_flow& b) { b.verconfiguracion(); }},
        {"quitarconfiguracion", [](control::battle_flow& b) { b.quitarconfiguracion(); }},
        {"mostrar_salir", [](control::battle_flow& b) { b.mostrar_salir(); }},
        {"quitar_salir", [](control::battle_flow& b) { b.quitar_salir(); }},
        {"cambiarsonido", [](control::battle_flow& b) { b.cambiarsonido(); }},
        {"cambiarvibrar", [](control::battle_flow& b) { b.cambiarvibrar(); }},
        {"cambiarcalidad", [](control::battle_flow& b) { b.cambiarcalidad(); }},
        {"abrirtutorial", [](control::battle_flow& b) { b.abrirtutorial(); }},
        {"cerrartutorial", [](control::battle_flow& b) { b.cerrartutorial(); }},
        {"ayudaquitar", [](control::battle_flow& b) { b.ayudaquitar(); }},
        {"controltoque", [](control::battle_flow& b) { b.controltoque(); }},
        {"nada", [](control::battle_flow& b) { b.nada(); }},
        {"cambiartipomover", [](control::battle_flow& b) { b.cambiartipomover(2); }},
        {"cambiartiposmover", [](control::battle_flow& b) { b.cambiartiposmover(2); }},
    };
    hud_scene s;
    s.start();
    for (const caso& c : casos) {
        camera_mid_gesture(*s.camera);
        s.flujo->accionando = false;
        c.op(*s.flujo);
        EXPECT_FALSE(s.camera->isPanning) << c.nombre;
        EXPECT_FALSE(s.camera->isZooming) << c.nombre;
        EXPECT_TRUE(s.flujo->accionando) << c.nombre;
    }
}

// With two fingers down the formation and arrangement buttons do nothing.
TEST(HudTouch, FormationAndArrangementButtonsIgnoreTwoFingers) {
    hud_scene s;
    s.start();
    s.flujo->amigosseleccionados = {1};
    s.touches.inject_finger_down(1, {100.0f, 100.0f});
    s.touches.inject_finger_down(2, {200.0f, 100.0f});
    s.frames(1);
    ASSERT_EQ(s.touches.touch_count(), 2);
    s.flujo->cambiartipomover(4);
    s.flujo->cambiartiposmover(3);
    EXPECT_EQ(s.flujo->tipomover, -1);
    EXPECT_FALSE(s.flujo->accionando);
    EXPECT_TRUE(s.sink.enviadas.empty());
}

// Button 2 lines the divisions up side by side for slots 0 and 1 (a row along x) and one
// behind another for slots 2 and 3, whose armies face each other along the other axis;
// button 3 the other way.
TEST(HudTouch, ArrangementButtonsTurnTheirRowWithTheLocalSlot) {
    struct caso {
        int playerid;
        int boton;
        bool fila_en_x;
    };
    const caso casos[] = {{0, 2, true}, {1, 2, true}, {2, 2, false}, {3, 2, false},
                          {0, 3, false}, {2, 3, true}};
    for (const caso& c : casos) {
        hud_scene s({{0, 1, {200, 0, 200}, 9}, {0, 1, {260, 0, 240}, 9}, {1, 1, {300, 0, 500}, 9}});
        s.start();
        s.sesion->playerid = c.playerid;
        s.flujo->amigosseleccionados = {0, 1};
        s.flujo->cambiartiposmover(c.boton);
        EXPECT_EQ(s.flujo->tipomover, c.boton);
        EXPECT_TRUE(control::shown(s.hud->controldivisionesbanselec[c.boton - 2]));
        EXPECT_FALSE(control::shown(s.hud->controldivisionesbanselec[3 - c.boton]));
        ASSERT_EQ(s.sink.enviadas.size(), 2u);
        const sim::vec3 a = s.sink.enviadas[0].orden.punto;
        const sim::vec3 b = s.sink.enviadas[1].orden.punto;
        const bool en_x = a.z == b.z && a.x != b.x;
        EXPECT_EQ(en_x, c.fila_en_x) << "slot " << c.playerid << ", button " << c.boton;
    }
}

// The exit takes the touch and goes back to the menu once, however often it is pressed.
TEST(HudTouch, TheExitLeavesOnce) {
    hud_scene s;
    s.start();
    s.flujo->mostrar_salir();
    ASSERT_TRUE(s.ui.tap("Canvas/salirpanel/si"));
    ASSERT_TRUE(s.ui.tap("Canvas/salirpanel/si"));
    EXPECT_EQ(s.app.cargarescena1s, 1);
    EXPECT_FALSE(control::shown(s.hud->salirbuenoo));
}

// An online battle's lobby is asked to drop its relay as the player leaves; offline
// there is no lobby, and the exit goes on all the same.
TEST(HudTouch, TheExitAsksTheLobbyToDropItsRelayWhenThereIsOne) {
    struct lobby final : plat::component, control::lobby_exit {};
    hud_scene s;
    s.start();
    plat::scene_object& o = s.engine().create_object("lobby");
    lobby& l = o.add_component<lobby>();
    o.set_active(false);
    control::leave_battle(*s.flujo);
    EXPECT_TRUE(l.eliminarrelay);
    EXPECT_EQ(s.app.cargarescena1s, 1);
}

// Leaving the battle removes what the battle scene holds and nothing of the app's other
// scenes, the one that survives scene changes among them.
TEST(HudTouch, LeavingRemovesTheBattleScenesObjectsOnly) {
    hud_scene s;
    s.start();
    plat::engine& e = s.engine();
    plat::scene_object& tienda = e.create_object("tienda");
    e.keep_across_loads(tienda);
    s.flujo->salir();
    // Read before the next frame destroys the manager with its scene.
    EXPECT_FALSE(s.batalla->empezada) << "the battle stops at once";
    s.frames(1);
    EXPECT_EQ(e.find_object("Canvas", true), nullptr);
    EXPECT_EQ(e.find_object("soldados", true), nullptr);
    EXPECT_EQ(e.find_object("Main Camera", true), nullptr);
    EXPECT_NE(e.find_object("tienda", true), nullptr);
}

}  // namespace
