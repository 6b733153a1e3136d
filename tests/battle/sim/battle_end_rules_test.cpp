#include <gtest/gtest.h>

#include <vector>

#include "battle/sim/battle_events.h"
#include "battle/sim/battle_harness.h"

namespace {

using sim::evento;

// Two kings with an infantry division each, far apart: nobody dies unless a test says so.
sim::battle_config two_kings() {
    sim::battle_config c;
    c.ejercitos[0] = {{1, 0, 1, {300, 0, 100}}, {1, 1, 3, {280, 0, 120}}};
    c.ejercitos[1] = {{3, 0, 1, {300, 0, 500}}, {3, 1, 3, {300, 0, 480}}};
    return c;
}

void kill_division(soldados& b, int division) {
    const soldados::tipo_division& d = b.divisioneslista[static_cast<std::size_t>(division)];
    for (int i = d.primero; i <= d.ultimo; ++i) {
        soldados::soldado& s = b.soldiers[static_cast<std::size_t>(i)];
        if (s.variable.vivo) b.matar(s, 1, 0);
    }
}

// One fixed step with the wall clock at `transcurrido`; what it recorded, drained.
std::vector<evento> step(soldados& b, float transcurrido = 0.0f) {
    b.fixed_step(transcurrido);
    std::vector<evento> e(b.eventos.pending().begin(), b.eventos.pending().end());
    b.eventos.clear();
    return e;
}

std::vector<evento> of_kind(const std::vector<evento>& todos, evento::tipo que) {
    std::vector<evento> r;
    for (const evento& e : todos) {
        if (e.que == que) r.push_back(e);
    }
    return r;
}

// The battle's end is the simulation's: decided at a tick from its own state or from the
// time handed in, recorded once as an event that names the winner, whatever comes later.
TEST(BattleEndRules, TheEndIsDecidedInsideATickAndRecordedOnce) {
    struct caso {
        const char* name;
        bool slot_1_falls;      // slot 1's whole army dies before the step
        float transcurrido;     // the wall clock handed in
        std::vector<evento> fin;  // what the step records of the end
    };
    const std::vector<caso> casos = {
        {"a side's life gone", true, 0.0f,
         {{evento::tipo::jugador_fuera, 1}, {evento::tipo::salirtiempo, 0}}},
        // Nobody has died: no slot leads on life, and the end names no winner.
        {"the time up", false, soldados::tiempopartida + 1.0f, {{evento::tipo::salirtiempo, -1}}},
        {"neither", false, soldados::tiempopartida - 1.0f, {}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.name);
        sim::battle_harness h(two_kings());
        soldados& b = h.batalla();
        for (int t = 0; t < 3; ++t) step(b);
        if (c.slot_1_falls) {
            kill_division(b, 2);
            kill_division(b, 3);
        }
        // The clock is read at the refresh ticks, one a second's worth of ticks.
        std::vector<evento> fin;
        for (int t = 0; t < 3 * soldados::segundoreset2; ++t) {
            for (const evento& e : step(b, c.transcurrido)) {
                if (e.que == evento::tipo::salirtiempo || e.que == evento::tipo::jugador_fuera) fin.push_back(e);
            }
        }
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(b.decidida, !c.fin.empty());
        if (!b.decidida) continue;
        // Ticks run on after the end: later deaths and the clock decide nothing again.
        const int ganador = b.playerganador;
        kill_division(b, 1);
        for (int t = 0; t < 3 * soldados::segundoreset2; ++t) {
            EXPECT_TRUE(of_kind(step(b, soldados::tiempopartida + 5.0f), evento::tipo::salirtiempo).empty());
        }
        EXPECT_EQ(b.playerganador, ganador);
    }
}

TEST(BattleEndRules, AFallenKingIsRecordedWithItsSlot) {
    sim::battle_harness h(two_kings());
    soldados& b = h.batalla();
    step(b);
    kill_division(b, 2);
    const std::vector<evento> pendientes(b.eventos.pending().begin(), b.eventos.pending().end());
    EXPECT_EQ(of_kind(pendientes, evento::tipo::rey_caido), (std::vector<evento>{{evento::tipo::rey_caido, 1}}));
}

}  // namespace
