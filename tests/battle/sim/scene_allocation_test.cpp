/*
 * Checks what preparar_escena leaves behind, first on a battle already in use and then as the base
 * for loading a new one. The second test shows the order of calls: scene, battle data, deployment,
 * orders, and fixed steps once empezada is set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/sim/battle_setup.h"
#include "battle/sim/soldados.h"
#include "support/battle/order_battle.h"

namespace {

// A null pointer marks a free cell, so the count is of non-null ones, whatever size the grid has.
int occupied_contact_cells(const soldados& b) {
    int n = 0;
    for (const auto& columna : b.posiciones2) {
        for (const soldados::celdaocupantes* celda : columna) n += celda != nullptr ? 1 : 0;
    }
    return n;
}

int occupied_target_cells(const soldados& b) {
    int n = 0;
    for (const auto& columna : b.posiciones) {
        for (const soldados::soldadovar* v : columna) n += v != nullptr ? 1 : 0;
    }
    return n;
}

// A battle that has run leaves cells taken, orders waiting, special troops counted and a
// soldier followed; the scene start gives every one of them back as a fresh scene has it.
TEST(SceneAllocation, GivesEmptyGridsAFreeQueueAndNothingFollowed) {
    std::unique_ptr<soldados> b = battle_test::order_battle();
    b->marcarmover({320.0f, 0.0f, 200.0f}, battle_test::soldier_of(*b, 0, 0), {3, 0, 0}, 40.0f,
                   true, 0);
    b->especialescant[1][2] = 3;
    // Without cells taken and a soldier followed beforehand, the checks below would pass even if
    // the scene start cleared nothing.
    ASSERT_GT(occupied_contact_cells(*b), 0);
    ASSERT_NE(b->soldadocamara[0], -1);

    sim::preparar_escena(*b);

    // The outer sizes are asserted, not just expected, because front() below needs a non-empty
    // grid.
    ASSERT_EQ(b->posiciones2.size(), 750u);
    ASSERT_EQ(b->posiciones.size(), 300u);
    EXPECT_EQ(b->posiciones2.front().size(), 750u);
    EXPECT_EQ(b->posiciones.front().size(), 300u);
    EXPECT_EQ(occupied_contact_cells(*b), 0);
    EXPECT_EQ(occupied_target_cells(*b), 0);
    EXPECT_EQ(b->movimientos.size(), 100u);
    for (const soldados::tipo_mover& m : b->movimientos) EXPECT_FALSE(m.activo);
    EXPECT_EQ(b->proxaccion, 0.0f);
    for (const auto& cuentas : b->especialescant) {
        for (int c : cuentas) EXPECT_EQ(c, 0);
    }
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(b->soldadocamara[p], -1);
        EXPECT_EQ(b->divisioncamara[p], -1);
    }
}

// The grids it hands over take a battle: deployment fills them and orders run.
TEST(SceneAllocation, ABattleLoadsAndRunsOnWhatItGives) {
    soldados b;
    sim::preparar_escena(b);
    const std::vector<sim::division_inicial> divisiones = {
        {1, 4, 1, {300, 0, 100}, 0, 1, true}, {1, 1, 2, {280, 0, 120}, 0, 20},
        {1, 4, 1, {300, 0, 500}, 1, 1, true}, {1, 1, 2, {300, 0, 480}, 1, 20},
    };
    sim::preparar_batalla(b, 2, divisiones);
    sim::desplegar_batalla(b);
    EXPECT_GT(occupied_contact_cells(b), 0);
    EXPECT_NE(b.divisioncamara[0], -1);

    b.marcarmover({290.0f, 0.0f, 200.0f}, b.divisioneslista[1].soldado, {3, 0, 0}, 2.0f, true, 0);
    b.empezada = true;
    for (int i = 0; i < 12; ++i) b.fixed_step();
    // The division was placed at z 120 and ordered to 200. Its punto holds the ordered z after
    // twelve steps, which shows that the order was taken up.
    EXPECT_EQ(b.divisioneslista[1].punto.z, 200.0f);
}

}  // namespace
