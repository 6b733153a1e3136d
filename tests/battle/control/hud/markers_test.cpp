#include <gtest/gtest.h>

#include <string>

#include "battle/control/orders/order_arrow.h"
#include "battle/render/battle_drawing.h"
#include "support/control/hud_fixture.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_strip.h"

namespace {

using control_test::fuerza;
using control_test::hud_scene;
using plat::vec3;

// Slot 0: its king and 20 infantry; slot 1: its king and 8 infantry.
std::vector<fuerza> marker_armies() {
    return {{0, 4, {300, 0, 100}, 1, true}, {0, 1, {280, 0, 120}, 20},
            {1, 4, {300, 0, 500}, 1, true}, {1, 1, {300, 0, 480}, 8}};
}

// The battle's divisions with the flags and arrow lines division creation gives them,
// seen by a camera at (100, 10, 80).
class marker_scene : public ::testing::Test {
protected:
    void SetUp() override {
        s.start();
        plat::engine& e = s.engine();
        s.camera->camera = &s.camera->object().add_component<plat::camera>();
        s.camera->object().transform().set_position({100.0f, 10.0f, 80.0f});
        s.flujo->haciendointro = false;
        s.camera->posyc = 12.0f;
        battle_drawing& d = *s.dibujo;
        d.circulo1 = std::make_shared<plat::material>("attack");
        d.circulo2 = std::make_shared<plat::material>("move");
        for (division_drawing& dib : d.divisiones) {
            dib.bandera = e.create_object("bandera");
            dib.banderanueva = e.create_object("banderanueva");
            dib.lineRenderer = e.create_object("cuerpo").add_component<plat::line_strip>();
            dib.lineRenderer2 = e.create_object("cabeza").add_component<plat::line_strip>();
        }
        for (std::size_t i = 0; i < b().soldiers.size(); ++i) {
            d.vistas[i].visibles = true;
            d.soldiers[i].posicionesimp = b().soldiers[i].posicionesimpbuena;
        }
        for (std::size_t i = 0; i < b().divisioneslista.size(); ++i) {
            f().marcadores[i].soldadobandera2 = b().divisioneslista[i].primero;
        }
    }
    soldados& b() { return *s.batalla; }
    control::battle_flow& f() { return *s.flujo; }
    division_drawing& dib(int d) { return s.dibujo->divisiones[d]; }
    control::battle_flow::marcador_division& marker(int d) { return f().marcadores[d]; }
    soldados::soldado& soldier(int i) { return b().soldiers[i]; }
    soldier_drawing& drawn(int i) { return s.dibujo->soldiers[i]; }
    void stand_at(int i, vec3 p) {
        drawn(i).posicionesimp = {p.x, p.y, p.z};
        soldier(i).posicionesimpbuena = {p.x, p.y, p.z};
    }
    std::size_t arrow_points(int d) { return dib(d).lineRenderer->point_count(); }

    hud_scene s{marker_armies()};
};

// The leader's flag stands one unit from it toward the camera, half a unit higher, and
// moves with it; a low camera shows no leader flags, but bearers' flags still.
TEST_F(marker_scene, TheLeaderFlagFollowsTheLeader) {
    const int lider = b().divisioneslista[1].soldado2;
    drawn(lider).altura = 2.0f;
    s.dibujo->vistas[lider].distan = 30.0f;
    stand_at(lider, {100.0f, 2.0f, 90.0f});
    f().movermarcadores();
    plat::scene_object& flag = *dib(1).bandera;
    const vec3 d = glm::normalize(vec3(100.0f, 2.0f, 90.0f) - vec3(100.0f, 10.0f, 80.0f));
    EXPECT_TRUE(flag.active_self());
    EXPECT_NEAR(flag.transform().position().x, 100.0f + d.x, 1e-5);
    EXPECT_NEAR(flag.transform().position().y, 2.5f + d.y, 1e-5);
    EXPECT_NEAR(flag.transform().position().z, 90.0f + d.z, 1e-5);
    EXPECT_NEAR(flag.transform().local_scale().x, 0.4f, 1e-6);  // (30 / 6 + 10) / 40 < 0.4

    drawn(lider).posicionesimp.x = 120.0f;
    f().movermarcadores();
    EXPECT_GT(flag.transform().position().x, 119.0f);

    s.camera->posyc = 11.0f;
    f().movermarcadores();
    EXPECT_FALSE(flag.active_self());
    EXPECT_TRUE(dib(1).banderanueva->active_self());
}

struct bearer_case {
    const char* name;
    int division;
    bool new_bearer;
};

// A dead bearer hands the pennant to the leader only while the division has more than 10
// soldiers; otherwise the pennant stays hidden over the dead one.
TEST_F(marker_scene, ADeadBearerIsReplacedOnlyInALargeDivision) {
    const bearer_case cases[] = {{"20 soldiers", 1, true}, {"8 soldiers", 3, false}};
    for (const bearer_case& c : cases) {
        SCOPED_TRACE(c.name);
        soldados::tipo_division& d = b().divisioneslista[c.division];
        const int portador = marker(c.division).soldadobandera2;
        ASSERT_NE(portador, d.soldado);
        soldier(portador).variable.vivo = false;
        f().movermarcadores();
        EXPECT_EQ(marker(c.division).soldadobandera2, c.new_bearer ? d.soldado : portador);
        f().movermarcadores();
        EXPECT_EQ(dib(c.division).banderanueva->active_self(), c.new_bearer);
    }
}

struct arrow_case {
    const char* name;
    float distance;  // from the leader to the destination, world units
    bool drawn;
};

// A selected division's move arrow runs from its leader to 3 units short of the point, its
// head to 1 unit short, 0.27 over the ground; 6 units or less show none.
TEST_F(marker_scene, MoveArrowsAppearBeyondSixUnits) {
    const arrow_case cases[] = {{"far", 20.0f, true},
                                {"just over", 6.01f, true},
                                {"exactly 6", 6.0f, false},
                                {"just under", 5.99f, false},
                                {"near", 2.0f, false}};
    const int lider = b().divisioneslista[1].soldado;
    // At the height the frame step gives a soldier on flat ground, as the destination's.
    stand_at(lider, {100.0f, 0.07f, 100.0f});
    f().amigosseleccionados = {1};
    for (const arrow_case& c : cases) {
        SCOPED_TRACE(c.name);
        b().divisioneslista[1].punto = {100.0f, 0.0f, 100.0f + c.distance};
        f().movermarcadores();
        ASSERT_EQ(arrow_points(1), c.drawn ? 20u : 0u);
        EXPECT_EQ(marker(1).arrow3, c.drawn);
        if (!c.drawn) continue;
        const plat::line_strip& body = *dib(1).lineRenderer;
        const plat::line_strip& head = *dib(1).lineRenderer2;
        EXPECT_EQ(body.point(0), vec3(100.0f, 0.27f, 100.0f));
        EXPECT_NEAR(body.point(19).z, 100.0f + c.distance - 3.0f, 1e-3);
        ASSERT_EQ(head.point_count(), 2u);
        EXPECT_NEAR(head.point(1).z, 100.0f + c.distance - 1.0f, 1e-3);
        EXPECT_EQ(head.point(1).y, 0.27f);
        EXPECT_EQ(body.shared_material(), s.dibujo->circulo2);
    }
    f().amigosseleccionados.clear();
    b().divisioneslista[1].punto = {100.0f, 0.0f, 150.0f};
    f().movermarcadores();
    EXPECT_EQ(arrow_points(1), 0u) << "a division no longer selected shows no arrow";
}

// An attack arrow points at the aimed soldier; changing kind empties the lines for one
// frame; the arrow goes once the division arrives.
TEST_F(marker_scene, AttackArrowsAndTheChangeOfKind) {
    soldados::tipo_division& d = b().divisioneslista[1];
    stand_at(d.soldado, {100.0f, 0.0f, 100.0f});
    const int enemigo = b().divisioneslista[3].soldado;
    stand_at(enemigo, {100.0f, 0.0f, 130.0f});
    f().amigosseleccionados = {1};
    d.punto = {100.0f, 0.0f, 140.0f};
    f().movermarcadores();
    ASSERT_EQ(arrow_points(1), 20u);

    d.divisione = 3;
    d.solddestino = enemigo;
    f().movermarcadores();
    EXPECT_EQ(arrow_points(1), 0u) << "the frame of the change";
    f().movermarcadores();
    ASSERT_EQ(arrow_points(1), 20u);
    EXPECT_TRUE(marker(1).arrow1);
    EXPECT_FALSE(marker(1).arrow3);
    EXPECT_NEAR(dib(1).lineRenderer->point(19).z, 127.0f, 1e-4);
    EXPECT_EQ(dib(1).lineRenderer->shared_material(), s.dibujo->circulo1);

    d.divisione = -1;
    d.punto = {100.0f, 0.0f, 104.0f};
    f().movermarcadores();
    f().movermarcadores();
    EXPECT_EQ(arrow_points(1), 0u) << "arrived";
    EXPECT_FALSE(marker(1).arrow1 || marker(1).arrow3);
}

// The marker's name names its division: a tap selects it, a second tap deselects it, and
// a marker of an empty division does nothing.
TEST_F(marker_scene, MarkerButtonsSelectAndDeselectTheirDivision) {
    plat::scene_object& marcador = s.engine().create_object("marcador1");
    f().movermarcador(marcador);
    EXPECT_EQ(f().amigosseleccionados, std::vector<int>{1});
    EXPECT_TRUE(f().accionando);
    f().movermarcador(marcador);
    EXPECT_TRUE(f().amigosseleccionados.empty());
    plat::scene_object& ajeno = s.engine().create_object("marcadorx");
    f().movermarcador(ajeno);
    control_test::empty_division(b(), 1);
    f().movermarcador(marcador);
    EXPECT_TRUE(f().amigosseleccionados.empty());
}

}  // namespace
