/*
 * Sets up an offline battle's camera and checks who commands which army and where the camera
 * starts. A scene is built by hand, ready_offline_camera connects camera, flow and opponent, and
 * start_controls then makes the battle live. The first test follows the machine's turns through
 * its random draws, and the second compares the camera's place and direction with the two armies'
 * positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/control/camera/battle_camera_setup.h"
#include "battle/control/camera/camara.h"
#include "battle/control/opponent/computer_opponent.h"
#include "support/control/control_fixture.h"
#include "platform/core/headless_runner.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"

namespace {

using control_test::scripted_draws;

// The slots the computer opponent serves over 342 ticks, a turn each 83.
std::vector<int> machine_slots(control::computer_opponent& o, scripted_draws& azar) {
    std::vector<int> servidos;
    for (int tick = 0; tick <= 342; ++tick) {
        // A turn is recognised by the draws it makes: when the count rises during a tick,
        // playerenemigo holds the slot just served. Four turns fit into the 342 ticks, at 83, 166,
        // 249 and 332.
        const int antes = azar.hechos;
        o.run_opponent_timer(tick);
        if (azar.hechos != antes) servidos.push_back(o.playerenemigo);
    }
    return servidos;
}

TEST(BattleCameraSetup, ThePlayerWithTouchesCommandsSlotZeroElseTheMachinePlaysBoth) {
    struct caso {
        const char* nombre;
        bool toques;
        std::vector<int> servidos;
    };
    // With a touch source the machine serves only slot 1; without one it alternates between both
    // slots.
    const std::vector<caso> casos = {
        {"a window's player against the machine", true, {1, 1, 1, 1}},
        {"nobody touching: machine against machine", false, {0, 1, 0, 1}},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        auto p = control_test::parts_of({{0, 4, {300, 0, 100}, 1, true}, {1, 4, {300, 0, 500}, 1, true}});
        plat::headless_runner runner;
        plat::input toques;
        plat::scene_object& o = runner.engine().create_object("Main Camera");
        // Height 55 lies above the camera's limit, so the last check can see it brought down.
        o.transform().set_position({300, 55, 20});
        o.add_component<plat::camera>().is_main = true;
        camara& c = o.add_component<camara>();
        control::computer_opponent& maquina = o.add_component<control::computer_opponent>();
        maquina.batalla = &p->b;
        maquina.sesion = &p->sesion;
        maquina.vigia = &c;
        // The flow has to know the opponent before ready_offline_camera, after which the opponent
        // shares the camera's ordenes, as checked below.
        p->flujo.maquina = &maquina;
        control::ready_offline_camera(c, p->flujo, {k.toques ? &toques : nullptr, nullptr, nullptr});
        scripted_draws azar;
        azar.enteros.assign(8, 1);
        maquina.sorteos = &azar;
        EXPECT_EQ(p->sesion.local_slot(battle_session::slot_field::commanded), 0);
        EXPECT_EQ(p->flujo.playero, &c);
        EXPECT_NE(c.ordenes, nullptr);
        EXPECT_EQ(maquina.ordenes, c.ordenes);
        EXPECT_TRUE(machine_slots(maquina, azar).empty()) << "nothing before the battle is live";

        // Up to here the same ticks gave no turn; this call makes the battle live.
        control::start_controls(c);
        maquina.start_opponent(plat::prefs_store{}, 0);
        EXPECT_EQ(machine_slots(maquina, azar), k.servidos);
        EXPECT_TRUE(c.start && c.moverya);
        EXPECT_FLOAT_EQ(c.posyc, camara::alturamaxima) << "a camera higher than the limit";
    }
}

TEST(BattleCameraSetup, ThePlayerTakesOverBehindTheOwnArmyFacingTheEnemy) {
    struct caso {
        const char* nombre;
        sim::vec3 propio, rival;
        plat::vec3 camara;
        plat::vec3 mirada;  // the camera's forward axis over the ground
    };
    // The camera stands 35 units behind its army on the line to the enemy, and 20 up. With the
    // army at z 100 and the enemy at z 500 that is z 65; with the enemy on the other side, z 400
    // becomes 435.
    const std::vector<caso> casos = {
        {"the enemy up the field", {300, 0, 100}, {300, 0, 500}, {300, 20, 65}, {0, 0, 1}},
        {"the enemy down the field", {200, 0, 400}, {200, 0, 100}, {200, 20, 435}, {0, 0, -1}},
        {"the enemy to the side", {100, 0, 300}, {500, 0, 300}, {65, 20, 300}, {1, 0, 0}},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        auto partes = control_test::parts_of({{0, 1, k.propio, 9}, {1, 1, k.rival, 9}});
        plat::headless_runner runner;
        plat::scene_object& o = runner.engine().create_object("Main Camera");
        o.add_component<plat::camera>().is_main = true;
        camara& c = o.add_component<camara>();
        plat::input toques;
        control::ready_offline_camera(c, partes->flujo, {&toques, nullptr, nullptr});
        // Placing the camera comes before start_controls, which must keep that place and take its
        // height of 20 as posyc.
        control::look_over_own_army(c);
        control::start_controls(c);
        const plat::vec3 p = o.transform().position();
        EXPECT_NEAR(glm::distance(p, k.camara), 0.0f, 1e-3f);
        const plat::vec3 f = o.transform().forward();
        // The forward axis is flattened and normalised first, because the camera also pitches
        // down; a dot product of 1 then means the same heading.
        EXPECT_NEAR(glm::dot(glm::normalize(plat::vec3(f.x, 0, f.z)), k.mirada), 1.0f, 1e-5f);
        EXPECT_LT(f.y, 0.0f) << "looking down on the army";
        EXPECT_FLOAT_EQ(c.posyc, 20.0f);
    }
}

}  // namespace
