/*
 * Kills soldiers directly through matar and compares the battle's books before and after: the
 * victim's state, its opponent's rivales, the target grid, the player and division totals,
 * standing orders and the king slots. The battles are set up by hand and no tick is run, so the
 * totals are copied just before a death and checked as differences.
 */
#include <gtest/gtest.h>

#include <array>

#include "battle/sim/target_cells.h"
#include "support/battle/battle_invariants.h"
#include "support/battle/combat_battle.h"
#include "battle/sim/soldados.h"

namespace {

using battle_test::combat_battle;
using battle_test::place;
using battle_test::soldier;
using soldado = soldados::soldado;

constexpr float x0 = 200000.0f;
constexpr float z0 = 200000.0f;

// The target grid holds one pointer per cell, so null means nobody is entered at the soldier's
// position.
const soldados::soldadovar* target_cell_of(const soldados& b, const soldado& s) {
    return b.posiciones[sim::target_cell(s.variable.posiciones2.x)]
                       [sim::target_cell(s.variable.posiciones2.z)];
}

// Division 0 (player 0) attacks division 1 (player 1, two soldiers); division 2 is a
// friend of the victim. The victim fights soldier 0 and is killed by `asesino`.
TEST(Matar, KeepsTheBooksWhoeverTheKillerIs) {
    // Both runs expect the same books: player 1 pays for the victim whichever value is passed.
    for (const int asesino : {0, 1}) {
        SCOPED_TRACE(asesino);
        auto b = combat_battle({{0, 1}, {1, 2, 2}, {1, 1}});
        const int a = soldier(*b, 0);
        const int v = soldier(*b, 1, 0);
        soldado& atacante = b->soldiers[a];
        soldado& victima = b->soldiers[v];
        // Sharing one cell could leave the victim out of the grid, and the check that its death
        // empties the cell would prove nothing.
        place(*b, a, x0 - 500.0f, z0);  // the two stand in neighbouring target cells
        place(*b, v, x0 + 200.0f, z0);
        place(*b, soldier(*b, 1, 1), x0 + 5000.0f, z0);
        place(*b, soldier(*b, 2), x0 + 9000.0f, z0);
        // Engaged both ways: the victim's own attack counts in atacante's rivales, which its death
        // must bring back to 0.
        b->ataca(atacante, victima, v, true);
        b->ataca(victima, atacante, a, true);
        // Both fields name division 1; they must fall to -1 only when its last soldier dies.
        b->divisioneslista[0].divisione = 1;
        b->divisioneslista[0].divisionefutura = 1;
        b->tiempo = 321;
        ASSERT_EQ(target_cell_of(*b, victima), &victima.variable);
        const auto vidas = b->vidasplayers;
        const auto totales = b->vidastotalplayers;
        // Despite its name, soldadosmuertos drops by one with each death, so it serves as the
        // count of the living.
        const int vivos = b->soldadosmuertos[1];
        const int vida = b->divisioneslista[1].vida;
        ASSERT_GT(vida, 0);

        b->matar(victima, 9, asesino);

        EXPECT_FALSE(victima.variable.vivo);
        EXPECT_EQ(victima.tiempomuerto, 321);
        EXPECT_EQ(victima.rival, 9);
        EXPECT_FALSE(victima.variable.combate);
        EXPECT_EQ(atacante.variable.rivales, 0);
        EXPECT_EQ(target_cell_of(*b, victima), nullptr);
        EXPECT_EQ(b->vidasplayers[1], vidas[1] - vida);
        EXPECT_EQ(b->vidasplayers[0], vidas[0]);
        EXPECT_EQ(b->vidastotalplayers[1], totales[1] - vida);
        EXPECT_EQ(b->vidastotalplayers[0], totales[0]);
        EXPECT_EQ(b->soldadosmuertos[1], vivos - 1);
        EXPECT_EQ(b->divisioneslista[1].soldados, 1);
        // The division still has a soldier, so the order against it stands.
        EXPECT_EQ(b->divisioneslista[0].divisione, 1);

        // A second death of the same soldier changes nothing.
        b->matar(victima, 9, asesino);
        EXPECT_EQ(b->soldadosmuertos[1], vivos - 1);

        b->matar(b->soldiers[soldier(*b, 1, 1)], 1, 0);
        EXPECT_EQ(b->divisioneslista[1].soldados, 0);
        EXPECT_EQ(b->divisioneslista[0].divisione, -1);
        EXPECT_EQ(b->divisioneslista[0].divisionefutura, -1);
        EXPECT_TRUE(battle_test::check_invariants(*b).empty());
    }
}

TEST(Matar, TheKingsDeathMarksItsSlot) {
    auto b = combat_battle({{0, 1}, {1, 1}, {2, 1}, {3, 4, 1, true}}, 4);
    b->matar(b->soldiers[soldier(*b, 1)], 1, 0);
    // An ordinary death leaves the slot at 0; player 3's king sets sumarey4 to 2, the slot number
    // being the player index plus one.
    EXPECT_EQ(b->sumarey2, 0);
    // Copied after the first death, so only the king's cost shows in the comparison.
    const auto totales = b->vidastotalplayers;
    b->matar(b->soldiers[soldier(*b, 3)], 1, 0);
    EXPECT_EQ(b->sumarey4, 2);
    EXPECT_EQ(b->sumarey1 + b->sumarey2 + b->sumarey3, 0);
    // With four slots too only the victim's total falls, not the other three.
    const int vida = b->divisioneslista[3].vida;
    EXPECT_EQ(b->vidastotalplayers,
              (std::array<int, 4>{totales[0], totales[1], totales[2], totales[3] - vida}));
}

}  // namespace
