#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/soldados.h"

namespace {

class ContactGrid : public ::testing::Test {
protected:
    std::unique_ptr<soldados> b = std::make_unique<soldados>();
    std::vector<soldados::soldadovar> cores = std::vector<soldados::soldadovar>(60);

    void SetUp() override {
        for (int i = 0; i < static_cast<int>(cores.size()); ++i) cores[i].soy = i;
    }
};

TEST_F(ContactGrid, CellTakesFortyEightOccupantsAndLeavesTheLastSlotFree) {
    for (int i = 0; i < 48; ++i) EXPECT_EQ(b->contact_cell_insert(10, 20, &cores[i]), i);
    EXPECT_EQ(b->contact_cell_insert(10, 20, &cores[48]), -1);
    EXPECT_EQ((*b->posiciones2[10][20])[48], nullptr);
}

TEST_F(ContactGrid, RemovalPacksLaterOccupantsAndTheirSlotTables) {
    soldados::soldadofijo fijo;  // troop type 1: 3 x 3 footprint, half side 1
    for (int i = 0; i < 3; ++i) {
        cores[i].fijo = &fijo;
        cores[i].posiciones2pos.n = 3;
        cores[i].posiciones3 = {10.0f * 800.0f + 5.0f, 0.0f, 20.0f * 800.0f + 5.0f};
        const int slot = b->contact_cell_insert(10, 20, &cores[i]);
        cores[i].posiciones2pos.at(1, 1) = slot;
    }
    b->contact_cell_remove(10, 20, 0);
    const auto& celda = *b->posiciones2[10][20];
    EXPECT_EQ(celda[0], &cores[1]);
    EXPECT_EQ(celda[1], &cores[2]);
    EXPECT_EQ(celda[2], nullptr);
    EXPECT_EQ(cores[1].posiciones2pos.at(1, 1), 0);
    EXPECT_EQ(cores[2].posiciones2pos.at(1, 1), 1);
}

TEST_F(ContactGrid, EmptiedCellGivesItsArrayToTheSpareStackForReuse) {
    b->contact_cell_insert(5, 5, &cores[0]);
    soldados::celdaocupantes* arreglo = b->posiciones2[5][5];
    b->contact_cell_remove(5, 5, 0);
    EXPECT_EQ(b->posiciones2[5][5], nullptr);
    EXPECT_EQ(b->contadorbufferposiciones2, 0);
    EXPECT_EQ(b->bufferposiciones2[0], arreglo);

    b->contact_cell_insert(7, 9, &cores[1]);
    EXPECT_EQ(b->posiciones2[7][9], arreglo);
    EXPECT_EQ(b->contadorbufferposiciones2, -1);
}

TEST_F(ContactGrid, SpareStackHoldsAtMostOneThousandAndOneArrays) {
    for (int i = 0; i < 1100; ++i) b->contact_cell_insert(1 + i % 700, 1 + i / 700, &cores[0]);
    for (int i = 0; i < 1100; ++i) b->contact_cell_remove(1 + i % 700, 1 + i / 700, 0);
    EXPECT_EQ(b->contadorbufferposiciones2, 1000);
    for (int i = 0; i < 1100; ++i) EXPECT_EQ(b->posiciones2[1 + i % 700][1 + i / 700], nullptr);
    // Arrays beyond the stack are kept and handed out again, empty.
    for (int i = 0; i < 1100; ++i) {
        EXPECT_EQ(b->contact_cell_insert(1 + i % 700, 1 + i / 700, &cores[1]), 0);
    }
    EXPECT_EQ(b->contadorbufferposiciones2, -1);
}

TEST_F(ContactGrid, OutOfGridCellsAndMissingSlotsAreRefused) {
    EXPECT_EQ(b->contact_cell_insert(-1, 3, &cores[0]), -1);
    EXPECT_EQ(b->contact_cell_insert(3, 750, &cores[0]), -1);
    b->contact_cell_remove(3, 3, 0);   // no array there
    b->contact_cell_remove(3, 3, -1);  // absent
    EXPECT_EQ(b->posiciones2[3][3], nullptr);
    EXPECT_EQ(b->contadorbufferposiciones2, -1);
}

}  // namespace
