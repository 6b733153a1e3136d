#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/sim/soldados.h"

namespace {

class ContactGrid : public ::testing::Test {
protected:
    std::unique_ptr<soldados> b = std::make_unique<soldados>();
};

TEST_F(ContactGrid, CellTakesFortyEightOccupantsAndLeavesTheLastSlotFree) {
    for (int i = 0; i < 48; ++i) EXPECT_EQ(b->contact_cell_insert(10, 20, i), i);
    EXPECT_EQ(b->contact_cell_insert(10, 20, 48), -1);
    EXPECT_EQ((*b->posiciones2[10][20])[48], soldados::libre);
}

// Removal finds the occupant by its code wherever it stands and packs the later ones
// down; a soldier's slot table, read from the cells, follows.
TEST_F(ContactGrid, RemovalPacksLaterOccupantsAndTheSlotTablesFollow) {
    b->limpos2 = soldados::limpos2cargado;
    soldados::soldadofijo fijo;  // troop type 0: 3 x 3 footprint, half side 1
    std::vector<soldados::soldadovar> cores(4);
    for (int i = 0; i < 4; ++i) {
        cores[i].fijo = &fijo;
        cores[i].soy = i;
        cores[i].posiciones3 = {10.0f * 800.0f + 5.0f, 0.0f, 20.0f * 800.0f + 5.0f};
        EXPECT_EQ(b->contact_cell_insert(10, 20, i), i);
    }
    const auto& celda = *b->posiciones2[10][20];
    b->contact_cell_remove(10, 20, 1);
    EXPECT_EQ(celda[0], 0);
    EXPECT_EQ(celda[1], 2);
    EXPECT_EQ(celda[2], 3);
    EXPECT_EQ(celda[3], soldados::libre);
    EXPECT_EQ(b->posiciones2pos(cores[3]).at(1, 1), 2);
    EXPECT_EQ(b->posiciones2pos(cores[1]).at(1, 1), -1);
    EXPECT_EQ(b->posiciones2pos(cores[0]).at(0, 0), -1);  // never entered there
    b->contact_cell_remove(10, 20, 7);  // not in the cell
    b->contact_cell_remove(10, 20, 3);  // the last one
    EXPECT_EQ(celda[1], 2);
    EXPECT_EQ(celda[2], soldados::libre);
}

TEST_F(ContactGrid, EmptiedCellGivesItsArrayToTheSpareStackForReuse) {
    b->contact_cell_insert(5, 5, 0);
    soldados::celdaocupantes* arreglo = b->posiciones2[5][5];
    b->contact_cell_remove(5, 5, 0);
    EXPECT_EQ(b->posiciones2[5][5], nullptr);
    EXPECT_EQ(b->contadorbufferposiciones2, 0);
    EXPECT_EQ(b->bufferposiciones2[0], arreglo);

    b->contact_cell_insert(7, 9, 1);
    EXPECT_EQ(b->posiciones2[7][9], arreglo);
    EXPECT_EQ(b->contadorbufferposiciones2, -1);
}

TEST_F(ContactGrid, SpareStackHoldsAtMostOneThousandAndOneArrays) {
    for (int i = 0; i < 1100; ++i) b->contact_cell_insert(1 + i % 700, 1 + i / 700, 0);
    for (int i = 0; i < 1100; ++i) b->contact_cell_remove(1 + i % 700, 1 + i / 700, 0);
    EXPECT_EQ(b->contadorbufferposiciones2, 1000);
    for (int i = 0; i < 1100; ++i) EXPECT_EQ(b->posiciones2[1 + i % 700][1 + i / 700], nullptr);
    // Arrays beyond the stack are kept and handed out again, empty.
    for (int i = 0; i < 1100; ++i) {
        EXPECT_EQ(b->contact_cell_insert(1 + i % 700, 1 + i / 700, 1), 0);
        EXPECT_EQ((*b->posiciones2[1 + i % 700][1 + i / 700])[1], soldados::libre);
    }
    EXPECT_EQ(b->contadorbufferposiciones2, -1);
}

TEST_F(ContactGrid, OutOfGridCellsAndMissingOccupantsAreRefused) {
    EXPECT_EQ(b->contact_cell_insert(-1, 3, 0), -1);
    EXPECT_EQ(b->contact_cell_insert(3, 750, 0), -1);
    b->contact_cell_remove(3, 3, 0);     // no array there
    b->contact_cell_remove(-1, 3, 0);    // outside the grid
    EXPECT_EQ(b->posiciones2[3][3], nullptr);
    EXPECT_EQ(b->contadorbufferposiciones2, -1);
}

}  // namespace
