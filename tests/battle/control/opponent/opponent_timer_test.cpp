/*
 * Checks when the computer opponent takes a turn and for which slot, by feeding tick numbers to
 * run_opponent_timer and watching the scripted generator. A draw of 1 ends a turn at once, so the
 * count in azar.hechos rises by one for each turn taken and no order has to be examined. The
 * session says who plays and which slots the machine commands, the camera's start flag says
 * whether the battle is live, and start_opponent fixes the tick from which the first wait is
 * counted.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/control/camera/camara.h"
#include "battle/control/opponent/computer_opponent.h"
#include "support/control/control_fixture.h"
#include "platform/prefs/prefs_store.h"

namespace {

using control_test::battle_of;
using control_test::recording_sink;
using control_test::scripted_draws;

// Every turn draws once and stops there, so the draws count the turns.
struct turnos {
    std::vector<int> jugadores;  // the slot each turn was for
};

// Feeds the ticks 0 to hasta, both included, and notes a turn wherever the draw count moved.
// playerenemigo is read after the call because the timer chooses the slot during the tick.
turnos turns_up_to(control::computer_opponent& o, scripted_draws& azar, int hasta) {
    turnos t;
    for (int tick = 0; tick <= hasta; ++tick) {
        const int antes = azar.hechos;
        o.run_opponent_timer(tick);
        if (azar.hechos != antes) t.jugadores.push_back(o.playerenemigo);
    }
    return t;
}

struct caso {
    const char* nombre;
    bool jugar;
    bool soyserver;
    std::array<int, 4> enemigos;
    int cantenemigos;
    std::vector<int> esperados;  // slots served over 342 ticks, a turn each 83
};

TEST(OpponentTimer, ServesTheComputerPlayersInTurnEveryFiveSecondsOfTicks) {
    // The place in the list moves on before it is used and wraps at the count, so {1, 2, 3} starts
    // with its second entry and gives 2, 3, 1, 2, while a count of 1 stays on the first entry. A
    // count of 6 is held to the four entries of the array: places 1, 2, 3, 0 give slots 2, 3, 0,
    // 1. Turns fall at ticks 83, 166, 249 and 332.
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
    camara vigia;
    vigia.start = true;
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        recording_sink sink;
        scripted_draws azar;
        // Eight draws for the four turns expected, so an extra turn would show as a fifth slot in
        // the list.
        azar.enteros.assign(8, 1);
        battle_session sesion;
        auto o = control_test::opponent_for(*b, sesion, sink, &azar, &vigia);
        // The session is filled in after the opponent is built and before it starts, so the
        // opponent has to read these values later than its construction.
        sesion.jugar = c.jugar;
        sesion.soyserver = c.soyserver;
        sesion.enemigos = c.enemigos;
        sesion.cantenemigos = c.cantenemigos;
        o->start_opponent(plat::prefs_store{}, 0);
        EXPECT_EQ(o->turn_ticks(), 83);
        EXPECT_EQ(turns_up_to(*o, azar, 342).jugadores, c.esperados);
    }
}

TEST(OpponentTimer, TheTickOfTheLastTurnStartsTheWait) {
    auto b = battle_of({{0, 4, {300, 0, 100}, 1, true}, {1, 4, {300, 0, 500}, 1, true}});
    recording_sink sink;
    scripted_draws azar;
    azar.enteros.assign(4, 1);
    battle_session sesion;
    camara vigia;
    vigia.start = true;
    auto o = control_test::opponent_for(*b, sesion, sink, &azar, &vigia);
    sesion.enemigos = {1, 0, 0, 0};
    sesion.cantenemigos = 1;
    plat::prefs_store prefs;
    // Started at tick 100, the first turn is due at 100 + 83 = 183. The second is counted from the
    // turn itself, 183 + 83 = 266, so each is tried one tick early and then on time.
    o->start_opponent(prefs, 100);
    o->run_opponent_timer(182);
    EXPECT_EQ(azar.hechos, 0) << "82 ticks later is not yet";
    o->run_opponent_timer(183);
    EXPECT_EQ(azar.hechos, 1);
    o->run_opponent_timer(265);
    EXPECT_EQ(azar.hechos, 1);
    o->run_opponent_timer(266);
    EXPECT_EQ(azar.hechos, 2);
}

TEST(OpponentTimer, HardModeFromAHundredVictories) {
    auto b = battle_of({{0, 4, {300, 0, 100}, 1, true}});
    recording_sink sink;
    battle_session sesion;
    auto o = control_test::opponent_for(*b, sesion, sink);
    for (const int victorias : {0, 99, 100, 250}) {
        plat::prefs_store prefs;
        // The victory count is read from the preference named here. The same opponent is started
        // again for every count, so the mode has to be worked out at each start.
        prefs.set_int("fraccion", victorias);
        o->start_opponent(prefs, 0);
        EXPECT_EQ(o->mododificil, victorias >= 100) << victorias;
    }
}

// A turn that falls while the battle is not live is let go: the next one comes a turn
// later, whenever the battle went live.
TEST(OpponentTimer, PlaysOnlyWhileTheBattleIsLive) {
    auto b = battle_of({{0, 4, {300, 0, 100}, 1, true}, {1, 4, {300, 0, 500}, 1, true}});
    recording_sink sink;
    scripted_draws azar;
    azar.enteros.assign(4, 1);
    battle_session sesion;
    camara vigia;
    auto o = control_test::opponent_for(*b, sesion, sink, &azar, &vigia);
    sesion.enemigos = {1, 0, 0, 0};
    sesion.cantenemigos = 1;
    o->start_opponent(plat::prefs_store{}, 0);
    // The turn due at 83 is spent although nothing is drawn, and the next wait runs from there:
    // tick 100 is too soon and 83 + 83 = 166 plays.
    o->run_opponent_timer(83);
    EXPECT_EQ(azar.hechos, 0) << "not live";
    vigia.start = true;
    o->run_opponent_timer(100);
    EXPECT_EQ(azar.hechos, 0) << "the turn it missed is not made up";
    o->run_opponent_timer(166);
    EXPECT_EQ(azar.hechos, 1);
}

// Its draws come from its own generator: the battle's sequence is left alone.
TEST(OpponentTimer, DrawsNothingFromTheBattlesGenerator) {
    auto b = battle_of({{0, 4, {300, 0, 100}, 1, true}, {0, 1, {300, 0, 150}, 6},
                        {1, 4, {300, 0, 500}, 1, true}, {1, 1, {300, 0, 450}, 6}});
    recording_sink sink;
    battle_session sesion;
    camara vigia;
    vigia.start = true;
    // Without scripted draws the opponent falls back on its own generator.
    auto o = control_test::opponent_for(*b, sesion, sink, nullptr, &vigia);
    sesion.enemigos = {1, 0, 0, 0};
    sesion.cantenemigos = 1;
    const std::uint64_t antes = b->state_hash();
    // ordenador is called directly, so no ticks have to pass between the turns. One draw taken
    // from the battle's generator would change the hash compared below.
    for (int turno = 0; turno < 20; ++turno) o->ordenador();
    EXPECT_EQ(b->state_hash(), antes);
}

}  // namespace
