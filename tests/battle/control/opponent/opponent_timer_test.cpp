#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/control/camera/camara.h"
#include "support/control/control_fixture.h"
#include "platform/core/headless_runner.h"
#include "platform/core/scene_object.h"
#include "platform/prefs/prefs_store.h"

namespace {

using control_test::battle_of;
using control_test::recording_sink;
using control_test::scripted_draws;

// Every turn draws once and stops there, so the draws count the turns.
struct turnos {
    std::vector<int> jugadores;  // the slot each turn was for
};

// Steps of 1/8 s are exact in floats, so no turn falls on a rounding.
turnos turns_over(camara& c, scripted_draws& azar, float hasta, float paso = 0.125f) {
    turnos t;
    for (int k = 1; static_cast<float>(k) * paso <= hasta; ++k) {
        const int antes = azar.hechos;
        c.run_opponent_timer(static_cast<float>(k) * paso);
        if (azar.hechos != antes) t.jugadores.push_back(c.playerenemigo);
    }
    return t;
}

struct caso {
    const char* nombre;
    bool jugar;
    bool soyserver;
    std::array<int, 4> enemigos;
    int cantenemigos;
    std::vector<int> esperados;  // slots served over 20.5 seconds, a turn each 5
};

TEST(OpponentTimer, ServesTheComputerPlayersInTurnEveryFiveSeconds) {
    const std::vector<caso> casos = {
        {"offline, slot 1", true, false, {1, 0, 0, 0}, 1, {1, 1, 1, 1}},
        {"both slots, slot 0 first", true, false, {1, 0, 0, 0}, 2, {0, 1, 0, 1}},
        {"the host serves its three in turn", false, true, {1, 2, 3, 0}, 3, {2, 3, 1, 2}},
        {"neither offline nor the host", false, false, {1, 0, 0, 0}, 1, {}},
        {"the host without computer players", false, true, {1, 0, 0, 0}, 0, {}},
        {"offline without computer players", true, false, {1, 0, 0, 0}, 0, {}},
        {"a count past the list serves the four listed", true, false, {1, 2, 3, 0}, 6,
         {2, 3, 0, 1}},
    };
    auto b = battle_of({{0, 4, {300, 0, 100}, 1, true}, {1, 4, {300, 0, 500}, 1, true}});
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        recording_sink sink;
        scripted_draws azar;
        azar.enteros.assign(8, 1);
        auto cam = control_test::camera_for(*b, sink, &azar);
        cam->jugar = c.jugar;
        cam->soyserver = c.soyserver;
        cam->enemigos = c.enemigos;
        cam->cantenemigos = c.cantenemigos;
        EXPECT_EQ(turns_over(*cam, azar, 20.5f).jugadores, c.esperados);
    }
}

TEST(OpponentTimer, TheGameClockOfTheLastTurnStartsTheWait) {
    auto b = battle_of({{0, 4, {300, 0, 100}, 1, true}, {1, 4, {300, 0, 500}, 1, true}});
    recording_sink sink;
    scripted_draws azar;
    azar.enteros.assign(4, 1);
    auto cam = control_test::camera_for(*b, sink, &azar);
    cam->enemigos = {1, 0, 0, 0};
    cam->cantenemigos = 1;
    plat::prefs_store prefs;
    cam->start_opponent(prefs, 7.0f);
    cam->run_opponent_timer(12.0f);
    EXPECT_EQ(azar.hechos, 0) << "exactly five seconds later is not yet";
    cam->run_opponent_timer(12.02f);
    EXPECT_EQ(azar.hechos, 1);
    cam->run_opponent_timer(17.0f);
    EXPECT_EQ(azar.hechos, 1);
}

TEST(OpponentTimer, HardModeFromAHundredVictories) {
    auto b = battle_of({{0, 4, {300, 0, 100}, 1, true}});
    recording_sink sink;
    auto cam = control_test::camera_for(*b, sink);
    for (const int victorias : {0, 99, 100, 250}) {
        plat::prefs_store prefs;
        prefs.set_int("fraccion", victorias);
        cam->start_opponent(prefs, 0.0f);
        EXPECT_EQ(cam->mododificil, victorias >= 100) << victorias;
    }
}

// The camera's late step runs the timer only while the battle is live.
TEST(OpponentTimer, RunsFromTheLateStepOnlyWhileTheBattleIsLive) {
    for (const bool vivo : {false, true}) {
        SCOPED_TRACE(vivo);
        auto b = battle_of({{0, 4, {300, 0, 100}, 1, true}, {1, 4, {300, 0, 500}, 1, true}});
        recording_sink sink;
        scripted_draws azar;
        azar.enteros.assign(4, 1);
        plat::headless_runner runner;
        camara& cam = runner.engine().create_object("Main Camera").add_component<camara>();
        cam.soldadossript = b.get();
        cam.ordenes = &sink;
        cam.sorteos = &azar;
        cam.jugar = true;
        cam.enemigos = {1, 0, 0, 0};
        cam.cantenemigos = 1;
        cam.start = vivo;
        cam.moverya = true;
        runner.run_frames(11 * 8, 0.125);
        EXPECT_EQ(azar.hechos, vivo ? 2 : 0);
    }
}

}  // namespace
