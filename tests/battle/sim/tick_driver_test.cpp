/*
 * Drives fixed_step from outside and checks the schedule it keeps: steps make thirds, thirds make
 * ticks, some ticks move the battle clock, and each third covers a run of the soldier array.
 * tiempobucle is the tick in progress and moves on once its last third has run, while
 * contsupersegden tells which third the latest step did. Battles from running_battle start at tick
 * 0; ThirdCut sets the counters by hand to start at tick 2.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/sim/battle_setup.h"
#include "battle/sim/soldados.h"
#include "platform/core/random.h"

namespace {

// False for the refresh ticks (0, 23, 46), the search ticks right after them (1, 24, 47) and the
// multiples of 7.
bool is_normal_tick(int t) { return t % 23 != 0 && t % 23 != 1 && t % 7 != 0; }

std::unique_ptr<soldados> running_battle() {
    auto b = std::make_unique<soldados>();
    const std::vector<sim::division_inicial> divisiones = {
        {1, 4, 1, {300, 0, 100}, 0, 1, true}, {1, 1, 2, {250, 0, 110}, 0, 40},
        {1, 3, 3, {350, 0, 120}, 0, 30},      {1, 4, 1, {300, 0, 500}, 1, 1, true},
        {1, 1, 2, {300, 0, 480}, 1, 50},      {1, 4, 4, {320, 0, 470}, 1, 20}};
    sim::preparar_batalla(*b, 2, divisiones);
    sim::desplegar_batalla(*b);
    b->empezada = true;
    return b;
}

// Runs fixed steps until tick `t` has ended.
void run_to_end_of_tick(soldados& b, int t) {
    while (b.tiempobucle <= t) b.fixed_step();
}

TEST(TickDriver, TickZeroHasTwoThirdsAndLaterTicksThree) {
    auto b = running_battle();
    b->fixed_step();
    // The first step already reports third 1, so tick 0 ends after two steps.
    EXPECT_EQ(b->contsupersegden, 1);
    EXPECT_EQ(b->iniciosupersegden, 0);
    EXPECT_EQ(b->tiempobucle, 0);
    b->fixed_step();
    EXPECT_EQ(b->contsupersegden, 2);
    EXPECT_EQ(b->tiempobucle, 1);
    for (int tick = 1; tick < 60; ++tick) {
        for (int third = 0; third < 3; ++third) {
            EXPECT_EQ(b->tiempobucle, tick);
            b->fixed_step();
            EXPECT_EQ(b->contsupersegden, third);
        }
    }
    EXPECT_EQ(b->tiempobucle, 60);
    EXPECT_FALSE(b->haciendobucle);
}

TEST(TickDriver, BattleClockMovesOnlyOnNormalTicks) {
    auto b = running_battle();
    int tiempo_antes = b->tiempo;
    for (int t = 0; t < 23 * 14; ++t) {
        run_to_end_of_tick(*b, t);
        EXPECT_EQ(b->tiempo - tiempo_antes, is_normal_tick(t) ? 1 : 0) << "tick " << t;
        tiempo_antes = b->tiempo;
    }
    // Each run of 23 ticks from a grid refresh tick holds 18 normal ticks.
    for (int m = 0; m < 14; ++m) {
        int normales = 0;
        // The count is the same for each m. 23 ticks in a row hold three multiples of 7, or four
        // when one of them falls on the first or second tick, which is already excluded as refresh
        // or search. So 2 + 3 = 5 ticks drop out and 18 remain.
        for (int t = 23 * m; t < 23 * m + 23; ++t) normales += is_normal_tick(t) ? 1 : 0;
        EXPECT_EQ(normales, 18) << m;
    }
    EXPECT_EQ(b->tiempo, 18 * 14);
}

TEST(TickDriver, SearchTickReseedsWithTheNextTickAndDrawsOneDigit) {
    auto b = running_battle();
    for (int m = 0; m < 12; ++m) {
        const int busqueda = 23 * m + 1;
        run_to_end_of_tick(*b, busqueda - 1);
        // segres is raised by the end of the refresh tick and lowered by the search tick that
        // follows.
        EXPECT_TRUE(b->segres) << m;
        EXPECT_EQ(b->parsegundo, (m + 1) % 4);
        run_to_end_of_tick(*b, busqueda);
        EXPECT_FALSE(b->segres);
        plat::random esperado(busqueda + 1);
        const int digito = esperado.range(0, 10);
        EXPECT_EQ(b->diezazar, digito) << m;
        EXPECT_EQ(b->atacapar, digito > 4);
        EXPECT_EQ(b->atacaalto, digito % 2 == 0);
        // Equal next numbers show that the battle's generator made the same draws since its reseed
        // as the expected one, a single range call.
        EXPECT_EQ(b->azar.next_u32(), esperado.next_u32());
        // The comparison above took a number from the battle's own generator. Seeding again and
        // repeating the one draw puts it back where the search tick left it.
        b->azar.seed(busqueda + 1);
        b->azar.range(0, 10);
    }
}

TEST(TickDriver, NothingRunsBeforeTheBattleStarts) {
    auto b = running_battle();
    b->empezada = false;
    const std::uint64_t antes = b->state_hash();
    for (int i = 0; i < 10; ++i) b->fixed_step();
    EXPECT_EQ(b->state_hash(), antes);
    EXPECT_EQ(b->tiempobucle, 0);
}

TEST(TickDriver, BrakingDistanceDropsOnceTheClockPassesOneThousand) {
    auto b = running_battle();
    b->tiempo = 1000;
    b->tiempobucle = 2;
    for (int i = 0; i < 2; ++i) b->fixed_step();
    // The limit is strict: at 1000 the distance is still 30000, at 1001 it is 2000. The drop also
    // holds when the clock is set back to 5.
    EXPECT_EQ(b->frenard3, 30000);
    b->tiempo = 1001;
    b->fixed_step();
    EXPECT_EQ(b->frenard3, 2000);
    b->tiempo = 5;
    for (int i = 0; i < 6; ++i) b->fixed_step();
    EXPECT_EQ(b->frenard3, 2000);
}

// Cut points of the thirds of one tick, by third.
std::vector<std::pair<int, int>> thirds_of_next_tick(soldados& b) {
    std::vector<std::pair<int, int>> tercios;
    // The tick number is copied first because the last third's step advances tiempobucle, which
    // ends the loop.
    const int t = b.tiempobucle;
    while (b.tiempobucle == t) {
        b.fixed_step();
        tercios.push_back({b.iniciosupersegden, b.finalsupersegden});
    }
    return tercios;
}

class ThirdCut : public ::testing::Test {
protected:
    // Ten divisions of 10 soldiers: each third's share is 33 soldiers.
    std::unique_ptr<soldados> b = std::make_unique<soldados>();
    void SetUp() override {
        std::vector<sim::division_inicial> divisiones;
        for (int i = 0; i < 10; ++i) {
            divisiones.push_back({1, 1, 2, {100.0f + 20.0f * i, 0, 300}, i < 5 ? 0 : 1, 10});
        }
        sim::preparar_batalla(*b, 2, divisiones);
        sim::desplegar_batalla(*b);
        b->empezada = true;
        b->tiempobucle = 2;
        b->contadorbucle = 2;  // the next fixed step starts third 0 of tick 2
    }
};

// The share of 33 falls inside division 3 (30 to 39), so the first third runs on to 40. Twice the
// share, 66, falls inside division 6, so the second ends at 70, and the last takes the rest. The
// end of a pair is exclusive.
TEST_F(ThirdCut, ThirdsEndAtTheEndOfADivision) {
    const auto tercios = thirds_of_next_tick(*b);
    ASSERT_EQ(tercios.size(), 3u);
    EXPECT_EQ(tercios[0], (std::pair<int, int>{0, 40}));
    EXPECT_EQ(tercios[1], (std::pair<int, int>{40, 70}));
    EXPECT_EQ(tercios[2], (std::pair<int, int>{70, 100}));
}

// Division 3 (soldiers 30..39) lost six soldiers from its middle: it opens at soldier 30
// with 4 alive, and 30 + 4 reaches the first third's share of 33, but the third still
// ends after its whole run, on search ticks as on the others.
TEST_F(ThirdCut, DeathsNeverSplitADivision) {
    for (int i = 31; i < 37; ++i) b->soldiers[i].variable.vivo = false;
    b->divisioneslista[3].soldados = 4;
    for (const bool busqueda : {false, true}) {
        SCOPED_TRACE(busqueda ? "search tick" : "normal tick");
        // Tick 24 is 23 + 1, a search tick. segres is set by hand because the refresh tick that
        // would raise it has not run here.
        b->tiempobucle = busqueda ? 24 : 2;
        b->segres = busqueda;
        const auto tercios = thirds_of_next_tick(*b);
        ASSERT_EQ(tercios.size(), 3u);
        EXPECT_EQ(tercios[0], (std::pair<int, int>{0, 40}));
        EXPECT_EQ(tercios[1], (std::pair<int, int>{40, 70}));
    }
}

TEST_F(ThirdCut, AnEmptySliceStillEndsTheTick) {
    // With nobody alive from 40 on, the second third runs to the end of the array and leaves {100,
    // 100} for the last, which must still move the tick on to 3.
    for (int i = 40; i < 100; ++i) b->soldiers[i].variable.vivo = false;
    const auto tercios = thirds_of_next_tick(*b);
    ASSERT_EQ(tercios.size(), 3u);
    EXPECT_EQ(tercios[0], (std::pair<int, int>{0, 40}));
    EXPECT_EQ(tercios[1], (std::pair<int, int>{40, 100}));
    EXPECT_EQ(tercios[2], (std::pair<int, int>{100, 100}));
    EXPECT_EQ(b->tiempobucle, 3);
}

}  // namespace
