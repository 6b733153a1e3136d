/*
 * Checks how a division is laid out as a grid of rows and columns. deploy_one builds a whole
 * battle through preparar_batalla and crearejercito, and the tests then read the shape from
 * divisioneslista and each soldier's slot from soldiers. The shape and extent tests skip
 * deployment and call posbaselimites on a bare tipo_division, which needs its soldier count set
 * first. The last test calls the static slot offset function with plain numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "battle/sim/battle_setup.h"
#include "battle/sim/soldados.h"

namespace {

// Returns a deployed battle whose tested division sits at index `player` of divisioneslista. For
// player 2 the loop adds one-soldier divisions for players 0 and 1 first, so the tested one is
// third. The seed is set before crearejercito so that any draw made while deploying repeats from
// run to run.
std::unique_ptr<soldados> deploy_one(int player, int modo, int n, int tipo = 1) {
    auto b = std::make_unique<soldados>();
    std::vector<sim::division_inicial> divisiones;
    // An enemy division first when the tested one is not player 0, so slots stay in order.
    for (int p = 0; p < player; ++p) divisiones.push_back({1, 1, 2, {100, 0, 100}, p, 1});
    divisiones.push_back({1, tipo, modo, {300, 0, 300}, player, n});
    sim::preparar_batalla(*b, player >= 2 ? 4 : 2, divisiones);
    b->azar.seed(115);
    b->crearejercito();
    return b;
}

struct caso_forma {
    int n;
    int modo;
    bool girar;
};

class FormationShapes : public ::testing::TestWithParam<caso_forma> {};

// Every shape holds its division, fills every row and every column, and gives each soldier
// its own slot inside the shape.
TEST_P(FormationShapes, HoldTheDivisionWithNoEmptyRowOrColumn) {
    const caso_forma c = GetParam();
    // Player 2's division is deployed turned and player 0's is not. The ASSERT on girar stops the
    // case if that ever changes, since the shape checks would then cover the wrong variant.
    const int player = c.girar ? 2 : 0;
    auto b = deploy_one(player, c.modo, c.n);
    const soldados::tipo_division& d = b->divisioneslista[player];
    ASSERT_EQ(d.girar, c.girar);
    // The grid may have spare slots: 10 soldiers in mode 2 take 4 x 3 = 12, which leaves two free.
    EXPECT_GE(d.filas * d.columnas, c.n);
    std::set<std::pair<int, int>> casillas;
    std::set<int> filas, columnas;
    for (int i = d.primero; i <= d.ultimo; ++i) {
        const soldados::soldado& s = b->soldiers[i];
        ASSERT_GE(s.fila, 0);
        ASSERT_LT(s.fila, d.filas);
        ASSERT_GE(s.columna, 0);
        ASSERT_LT(s.columna, d.columnas);
        EXPECT_TRUE(casillas.insert({s.fila, s.columna}).second) << "slot shared";
        filas.insert(s.fila);
        columnas.insert(s.columna);
    }
    // Each row number was asserted to lie in 0 to filas - 1, so the set reaches filas entries only
    // if no row is empty. The same holds for columns.
    EXPECT_EQ(static_cast<int>(filas.size()), d.filas) << "empty row";
    EXPECT_EQ(static_cast<int>(columnas.size()), d.columnas) << "empty column";
}

std::vector<caso_forma> all_shapes() {
    std::vector<caso_forma> casos;
    for (int n : {1, 2, 3, 10, 99, 200, 240, 360}) {
        for (int modo = 1; modo <= 6; ++modo) {
            casos.push_back({n, modo, false});
            casos.push_back({n, modo, true});
        }
    }
    return casos;
}

INSTANTIATE_TEST_SUITE_P(AllCodes, FormationShapes, ::testing::ValuesIn(all_shapes()));

TEST(FormationShape, TwoHundredSoldiersByCode) {
    struct caso {
        int modo;
        bool girar;
        int filas;
        int columnas;
    };
    // Turning swaps rows and columns: mode 2 gives 15 x 14 unturned and 14 x 15 turned. Modes 3
    // and 4 mirror each other in the same way, as do 5 and 6.
    const caso casos[] = {{3, false, 7, 29}, {4, false, 29, 7}, {5, false, 4, 50},
                          {6, false, 50, 4}, {2, false, 15, 14}, {3, true, 29, 7},
                          {4, true, 7, 29},  {5, true, 50, 4},  {6, true, 4, 50},
                          {2, true, 14, 15}};
    for (const caso& k : casos) {
        soldados::tipo_division d;
        d.soldados = 200;
        d.girar = k.girar;
        soldados b;
        b.posbaselimites(d, k.modo);
        EXPECT_EQ(d.filas, k.filas) << k.modo << " " << k.girar;
        EXPECT_EQ(d.columnas, k.columnas) << k.modo << " " << k.girar;
    }
}

TEST(FormationSlots, ShortLastRowIsCentredOnTheEnemySide) {
    auto b0 = deploy_one(0, 2, 10);
    const soldados::tipo_division& d0 = b0->divisioneslista[0];
    ASSERT_EQ(d0.filas, 4);
    ASSERT_EQ(d0.columnas, 3);
    // Slots in soldier order: row 3 fills first, then rows 2 and 1, and the tenth soldier stands
    // alone in the middle column of row 0.
    const std::pair<int, int> esperado0[] = {{3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1},
                                             {2, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 1}};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(b0->soldiers[k].fila, esperado0[k].first) << k;
        EXPECT_EQ(b0->soldiers[k].columna, esperado0[k].second) << k;
    }
    auto b1 = deploy_one(1, 2, 10);
    const soldados::tipo_division& d1 = b1->divisioneslista[1];
    for (int k = 0; k < 10; ++k) {
        // Player 0's single soldier is deployed before this division, so the index has to start
        // from primero.
        const soldados::soldado& s = b1->soldiers[d1.primero + k];
        // Player 1 faces the other way, so rows are mirrored and columns are not: the tenth
        // soldier goes from row 0 to row 3 and stays in column 1.
        EXPECT_EQ(s.fila, 3 - esperado0[k].first) << k;
        EXPECT_EQ(s.columna, esperado0[k].second) << k;
    }
}

TEST(FormationExtent, OccupiedPartShrinksCentredAsSoldiersFall) {
    struct caso {
        int vivos;
        // The minima are inclusive and the maxima exclusive, so 0 and 10 cover all ten rows. 64
        // soldiers need 8 x 8 and leave one free line on each side, 1 to 9. 81 need 9 x 9, and the
        // single spare line cannot be split evenly, so the bounds stay at 0 to 10.
        int filaminima, filamaxima, columnaminima, columnamaxima;
    };
    // 100 soldiers in a 10 x 10 square.
    const caso casos[] = {{100, 0, 10, 0, 10}, {81, 0, 10, 0, 10}, {64, 1, 9, 1, 9},
                          {50, 1, 9, 1, 9},    {36, 2, 8, 2, 8},   {1, 4, 6, 4, 6}};
    for (const caso& k : casos) {
        soldados b;
        soldados::tipo_division d;
        d.soldados = 100;
        d.tipo = 2;
        b.posbaselimites(d, 2);
        ASSERT_EQ(d.filas, 10);
        // The count drops only after the full shape is fixed, so filas stays 10 and just the
        // occupied bounds move.
        d.soldados = k.vivos;
        b.posbaselimitesact(d);
        EXPECT_EQ(d.filaminima, k.filaminima) << k.vivos;
        EXPECT_EQ(d.filamaxima, k.filamaxima) << k.vivos;
        EXPECT_EQ(d.columnaminima, k.columnaminima) << k.vivos;
        EXPECT_EQ(d.columnamaxima, k.columnamaxima) << k.vivos;
    }
}

TEST(FormationOffset, SlotOffsetFromTheMiddle) {
    const sim::vec3 aum{0.1f, 0.0f, -0.2f};
    const sim::vec3 p = soldados::posbase2nu(0, 4, 4, 3, 1500.0f, aum);
    // The spacing of 1500 mm counts as 1.5 and is added to aum before the factor 1000, giving x =
    // 4600 and z = -3200.
    EXPECT_FLOAT_EQ(p.x, (0.1f + 1.5f * 3.0f) * 1000.0f);
    EXPECT_FLOAT_EQ(p.z, (-0.2f + 1.5f * -2.0f) * 1000.0f);
    EXPECT_EQ(p.y, 0.0f);
}

}  // namespace
