/*
 * Tests the checker itself: each case runs a fresh battle until soldiers are engaged, confirms
 * that check_invariants reports nothing, breaks one piece of bookkeeping by hand and searches the
 * new reports for the case's text. One break may upset several rules, so a single matching report
 * is enough. Some breaks index the soldiers with engaged_soldier's result unguarded and rely on
 * the assertion that it is not -1.
 */
#include "support/battle/battle_invariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/sim/battle_harness.h"

namespace {

sim::battle_config two_small_armies() {
    sim::battle_config c;
    c.ejercitos[0] = {{1, 0, 1, {300, 0, 280}}, {1, 1, 3, {300, 0, 292}}, {1, 4, 2, {320, 0, 285}}};
    c.ejercitos[1] = {{3, 0, 1, {300, 0, 320}}, {3, 1, 3, {300, 0, 308}}};
    return c;
}

// A live soldier engaged with a rival, -1 when there is none.
int engaged_soldier(const soldados& b) {
    for (int i = 0; i < b.playersize; ++i) {
        const soldados::soldado& s = b.soldiers[i];
        // Callers use rival as an index, so a negative one must not get through.
        if (s.variable.vivo && s.variable.combate && s.rival >= 0) return i;
    }
    return -1;
}

// The checker must see each kind of broken bookkeeping, or the battles it watches prove
// nothing.
TEST(BattleInvariants, EachKindOfBrokenBookkeepingIsReported) {
    struct caso {
        const char* nombre;
        const char* texto;
        std::function<void(soldados&)> romper;
    };
    const caso casos[] = {
        {"rivales", "rivales",
         [](soldados& b) { ++b.soldiers[b.soldiers[engaged_soldier(b)].rival].variable.rivales; }},
        {"soldrival", "soldrival",
         [](soldados& b) { b.soldiers[engaged_soldier(b)].soldrival = &b.soldiers[0]; }},
        {"twice in a cell", "twice",
         [](soldados& b) {
             // The soldier's footprint already covers its centre cell, so this insert enters code
             // 5 there a second time.
             const soldados::soldadovar& v = b.soldiers[5].variable;
             b.contact_cell_insert(soldados::contact_cell(v.posiciones3.x),
                                   soldados::contact_cell(v.posiciones3.z), 5);
         }},
        {"gap in a cell", "after a gap",
         [](soldados& b) {
             // Cells are packed from slot 0; writing the free mark there directly, instead of
             // calling contact_cell_remove, strands the later occupants behind a hole.
             const soldados::soldadovar& v = b.soldiers[5].variable;
             const int cx = soldados::contact_cell(v.posiciones3.x);
             const int cz = soldados::contact_cell(v.posiciones3.z);
             (*b.posiciones2[cx][cz])[0] = soldados::libre;
         }},
        {"stray occupant", "outside its footprint",
         [](soldados& b) {
             const soldados::soldadovar& v = b.soldiers[5].variable;
             // Twenty cells of 800 mm put the entry 16 m from the soldier's centre.
             const int cx = soldados::contact_cell(v.posiciones3.x) + 20;
             const int cz = soldados::contact_cell(v.posiciones3.z);
             b.contact_cell_insert(cx, cz, 5);
         }},
        {"dead in target grid", "not a live soldier",
         [](soldados& b) {
             // Clearing vivo directly skips matar, which would also lower the counts.
             b.posiciones[1][1] = &b.soldiers[3].variable;
             b.soldiers[3].variable.vivo = false;
         }},
        {"division count", "division 1 counts",
         [](soldados& b) { --b.divisioneslista[1].soldados; }},
        {"player count", "player 1 counts", [](soldados& b) { ++b.soldadosmuertos[1]; }},
        {"shared slot", "share slot",
         [](soldados& b) {
             b.soldiers[4].fila = b.soldiers[5].fila;
             b.soldiers[4].columna = b.soldiers[5].columna;
         }},
    };
    for (const caso& c : casos) {
        sim::battle_harness h(two_small_armies());
        h.attack_each_other(0);
        // The nearest divisions start at z 292 and 308, so the armies need these ticks to meet.
        for (int t = 0; t < 150; ++t) h.run_tick();
        soldados& b = h.batalla();
        ASSERT_GE(engaged_soldier(b), 0);
        // Without this baseline, a report already present before the break could pass the case.
        ASSERT_TRUE(battle_test::check_invariants(b).empty()) << c.nombre;
        c.romper(b);
        const std::vector<std::string> fallos = battle_test::check_invariants(b);
        const bool visto = std::any_of(fallos.begin(), fallos.end(), [&](const std::string& f) {
            return f.find(c.texto) != std::string::npos;
        });
        EXPECT_TRUE(visto) << c.nombre << ": "
                           << (fallos.empty() ? "nothing reported" : fallos.front());
    }
}

}  // namespace
