/*
 * Exercises the per-division walk of the simulation: choosing a leader, delayed starts and closing
 * up the formation. The helper walk_division opens division 0, runs the step for one kind of tick
 * on its living soldiers and closes the division again. Tests arrange positions and states by
 * hand, walk the division one or more times and then read the division and soldier records.
 * Distances in these records are in millimetres, while a division's target point is in metres.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "support/battle/order_battle.h"
#include "battle/sim/soldados.h"

namespace {

using battle_test::kill;
using battle_test::order_battle;
using battle_test::soldier_of;
using vec3 = soldados::vec3;

// Walks division 0 as one tick third of kind `kind` would.
void walk_division(soldados& b, soldados::tipo_tick kind) {
    soldados::tipo_division& d = b.divisioneslista[0];
    // The kind and the walk range are set before open_division, so that opening, soldier steps and
    // closing all run under the same tick state.
    b.tick_actual = kind;
    b.recorrido = soldados::recorrido_division{0, 1000, 2, 0};
    b.open_division(d);
    for (int i = d.primero; i <= d.ultimo; ++i) {
        soldados::soldado& s = b.soldiers[i];
        if (!s.variable.vivo) continue;
        if (kind == soldados::tipo_tick::normal) b.leader_step(s);
        if (kind == soldados::tipo_tick::formacion) b.formation_upkeep(s);
        if (kind == soldados::tipo_tick::refresco) b.leader_step_refresh(s);
    }
    b.close_division(d);
}

// Soldiers k of division 0 placed `detras` mm farther from the destination than the
// centre is (negative: ahead of it), all moving, slot offsets zero.
void line_up(soldados& b, const std::vector<std::pair<int, float>>& detras) {
    soldados::tipo_division& d = b.divisioneslista[0];
    // The target point is in metres and soldier positions are in millimetres, hence the factor
    // 1000.
    const vec3 destino = d.punto * 1000.0f;
    d.puntomedio = destino + vec3{0.0f, 0.0f, -10000.0f};
    for (int k = 0; k < 40; ++k) {
        soldados::soldado& s = b.soldiers[soldier_of(b, 0, k)];
        // With slot offsets at zero, a soldier's own position is also the centre it implies, which
        // keeps the expected distances simple.
        s.posbase = {};
        s.variable.tiempos = 0;
        // Soldiers not named in the list stand still 30 m short of the destination, so only the
        // named ones are moving.
        s.variable.posiciones = destino + vec3{0.0f, 0.0f, -30000.0f};
    }
    for (const auto& [k, mm] : detras) {
        soldados::soldado& s = b.soldiers[soldier_of(b, 0, k)];
        s.variable.tiempos = 1;
        // The march runs toward larger z. An entry of -500 puts the soldier 9500 mm from the
        // destination, 500 mm nearer than the centre at 10000 mm.
        s.variable.posiciones = destino + vec3{0.0f, 0.0f, -10000.0f - mm};
    }
}

TEST(DivisionLeaders, MovingSoldierAheadAndClosestToTheCentreTakesOverAStoppedLeader) {
    auto b = order_battle();
    soldados::tipo_division& d = b->divisioneslista[0];
    // Soldiers 5, 7 and 11 are ahead by 1000, 500 and 3000 mm, so 7 is the closest of them.
    // Soldier 9 is exactly level with the centre and does not count as ahead, although its
    // distance is smaller.
    const std::vector<std::pair<int, float>> filas = {
        {3, 2000.0f}, {5, -1000.0f}, {7, -500.0f}, {9, 0.0f}, {11, -3000.0f}};
    line_up(*b, filas);
    const int jefe = d.soldado;

    walk_division(*b, soldados::tipo_tick::normal);
    EXPECT_EQ(b->soldiers[soldier_of(*b, 0, 7)].distadis, -500);
    EXPECT_EQ(b->soldiers[soldier_of(*b, 0, 9)].distadis, 0);
    EXPECT_EQ(b->lider.candidato, soldier_of(*b, 0, 7));
    EXPECT_EQ(d.soldado, jefe);  // a leader that walks on keeps its place

    // The same placement is set up again, so the stopped leader is the condition that differs from
    // the first walk.
    line_up(*b, filas);
    b->soldiers[jefe].variable.parado = true;
    walk_division(*b, soldados::tipo_tick::normal);
    EXPECT_EQ(d.soldado, soldier_of(*b, 0, 7));
    const soldados::soldado& nuevo = b->soldiers[d.soldado];
    // The centre is now taken from the new leader, as its position less its slot offset, so the
    // change of leader moves it.
    EXPECT_EQ(d.puntomedio, nuevo.variable.posiciones - nuevo.posbase);
}

TEST(DivisionLeaders, DelayedStartGivesTheLegOnceItsTimeHasPassed) {
    auto b = order_battle();
    soldados::soldado& s = b->soldiers[soldier_of(*b, 0, 2)];
    // The start time must be strictly past: at 40 the order still waits, and at 41 the soldier
    // begins its leg and the field goes back to -1, meaning no start is pending.
    b->tiempo = 40;
    s.tiempomover = 40;
    walk_division(*b, soldados::tipo_tick::normal);
    EXPECT_EQ(s.tiempomover, 40);
    b->tiempo = 41;
    walk_division(*b, soldados::tipo_tick::normal);
    EXPECT_EQ(s.tiempomover, -1);
    EXPECT_EQ(s.variable.tiempos, 1);
}

// Holes in the middle drift to the edges, one slot per soldier per formation tick, and the
// free slots stay exactly the slots nobody holds.
TEST(FormationUpkeep, SoldiersCloseUpTowardTheMiddle) {
    auto b = order_battle();
    soldados::tipo_division& d = b->divisioneslista[0];
    for (int k : {8, 9, 14, 15, 20, 21}) {
        // Each soldier is killed before its slot is released, which leaves six holes for the
        // living to fill.
        kill(*b, soldier_of(*b, 0, k));
        b->free_body_slot(b->soldiers[soldier_of(*b, 0, k)]);
    }
    ASSERT_EQ(d.casillaslibres.size(), 6u);
    // A soldier moves at most one slot per pass, so many passes are needed before the block
    // settles.
    for (int pasada = 0; pasada < 40; ++pasada) walk_division(*b, soldados::tipo_tick::formacion);

    const auto libre = [&d](soldados::casilla c) {
        return std::find(d.casillaslibres.begin(), d.casillaslibres.end(), c) !=
               d.casillaslibres.end();
    };
    std::set<std::pair<int, int>> ocupadas;
    for (int k = 0; k < 40; ++k) {
        const soldados::soldado& s = b->soldiers[soldier_of(*b, 0, k)];
        if (!s.variable.vivo) continue;
        // Inserting fails on a pair already present, so two soldiers holding one slot are caught
        // here.
        EXPECT_TRUE(ocupadas.insert({s.fila, s.columna}).second);
        const vec3 base = soldados::posbase2nu(s.fila, s.columna, d.filas, d.columnas, 1000.0f, s.aum);
        EXPECT_EQ(s.posbase.x, std::nearbyint(base.x));
        // Settled: nobody can move one slot nearer the middle any more.
        const int mc = (d.columnaminima + d.columnamaxima) / 2;
        const int mr = (d.filaminima + d.filamaxima) / 2;
        // The two comparisons give a step of +1, 0 or -1 toward the middle. With a middle column
        // of 2, a soldier in column 5 looks at column 4. In the middle column the step is zero and
        // would name its own slot, so the check below accepts that case first.
        const soldados::casilla al_lado{s.fila, s.columna + (s.columna < mc) - (s.columna > mc)};
        const soldados::casilla detras{s.fila + (s.fila < mr) - (s.fila > mr), s.columna};
        EXPECT_TRUE(s.columna == mc || !libre(al_lado)) << k;
        EXPECT_TRUE(s.fila == mr || !libre(detras)) << k;
    }
    for (const soldados::casilla& c : d.casillaslibres) {
        EXPECT_FALSE(ocupadas.contains({c.fila, c.columna}));
    }
    EXPECT_TRUE(ocupadas.contains({4, 2}));
    EXPECT_TRUE(ocupadas.contains({4, 3}));
    // The 34 living soldiers and the 6 free slots must add up to the 40 original slots, so no slot
    // is lost or counted twice.
    EXPECT_EQ(ocupadas.size() + d.casillaslibres.size(), 40u);
}

}  // namespace
