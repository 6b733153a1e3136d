/*
 * Tests the contact grid, in which each soldier is listed in the square of cells around it.
 * Entering a footprint writes the soldier's number into those cells and keeps a table of the slot
 * it got in each; leaving uses the table to take it out and must correct the tables of soldiers
 * that shift. A soldier's live position and the position it is registered at are separate, and
 * they differ until an update moves the registration. Trees and buildings share the grid but carry
 * negative codes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/sim/soldados.h"

namespace {

using vec3 = soldados::vec3;
using core = soldados::soldadovar;

// Millimetre coordinate of the middle of contact cell c.
float cell_middle(int c) { return static_cast<float>(c) * 800.0f + 400.0f; }

// Holds a battle with an empty grid, one fixed record per troop type and eight loose soldier
// cores. The cores are not part of the battle's army; they point into the fixture's own records,
// which live as long as the test.
class Footprint : public ::testing::Test {
protected:
    std::unique_ptr<soldados> b = std::make_unique<soldados>();
    std::array<soldados::soldadofijo, 10> fijos{};
    std::vector<core> cores = std::vector<core>(8);

    void SetUp() override {
        b->limpos2 = soldados::limpos2cargado;
        // The index equals the troop type, so a type number picks its record directly.
        for (int t = 0; t < 10; ++t) fijos[t].tipo = t;
        for (int i = 0; i < static_cast<int>(cores.size()); ++i) cores[i].soy = i;
    }

    // Places a core in the middle of a cell but does not register it; the test must still call
    // enter_footprint.
    core& soldier(int i, int tipo, int cx, int cz) {
        core& c = cores[i];
        c.fijo = &fijos[tipo];
        c.posiciones = {cell_middle(cx), 0.0f, cell_middle(cz)};
        return c;
    }

    const soldados::celdaocupantes* cell(int cx, int cz) const { return b->posiciones2[cx][cz]; }

    // Every usable footprint cell holds the core once at the slot its table gives, unless
    // the cell is full (then it is absent, -1).
    void expect_registered(const core& c) const {
        const int h = sim::footprint_half(c.fijo->tipo);
        // Uses the registered position, not the live one, because the two differ when a soldier
        // has moved without its registration following.
        const int cx = soldados::contact_cell(c.posiciones3.x);
        const int cz = soldados::contact_cell(c.posiciones3.z);
        const soldados::tablahuella tabla = b->posiciones2pos(c);
        ASSERT_EQ(tabla.n, 2 * h + 1);
        for (int dx = -h; dx <= h; ++dx) {
            for (int dz = -h; dz <= h; ++dz) {
                const int slot = tabla.at(dx + h, dz + h);
                if (!b->usable_contact_cell(cx + dx) || !b->usable_contact_cell(cz + dz)) {
                    EXPECT_EQ(slot, -1);
                    continue;
                }
                ASSERT_NE(cell(cx + dx, cz + dz), nullptr);
                const auto& celda = *cell(cx + dx, cz + dz);
                EXPECT_EQ(std::count(celda.begin(), celda.end(), c.soy), slot < 0 ? 0 : 1);
                if (slot >= 0) EXPECT_EQ(celda[slot], c.soy) << dx << " " << dz;
                // Cells are packed from slot 0, so a soldier may be missing only where the last
                // usable slot is taken.
                if (slot < 0) EXPECT_NE(celda[soldados::slotsusables2 - 1], soldados::libre);
            }
        }
    }

    bool holds(int cx, int cz, const core& c) const {
        // The bounds are tested before the lookup, since callers also ask about cells beyond the
        // 750 by 750 grid. A null cell has no occupants.
        if (cx < 0 || cz < 0 || cx >= 750 || cz >= 750 || cell(cx, cz) == nullptr) return false;
        for (const std::int32_t o : *cell(cx, cz)) {
            if (o == c.soy) return true;
        }
        return false;
    }
};

class FootprintSizes : public Footprint, public ::testing::WithParamInterface<int> {};

TEST_P(FootprintSizes, RemovalKeepsCellsPackedAndTheOthersSlotsRight) {
    const int tipo = GetParam();
    const int h = sim::footprint_half(tipo);
    core& a = soldier(0, tipo, 100, 200);
    core& c = soldier(1, tipo, 101, 200);
    core& e = soldier(2, 1, 101, 200);
    b->enter_footprint(a);
    b->enter_footprint(c);
    b->enter_footprint(e);
    expect_registered(a);
    expect_registered(c);
    // The entry order gives the slots in cell (100, 200): a has 0, c has 1 and e has 2. In the
    // table of c that cell is one column before its centre, hence h - 1.
    EXPECT_EQ(b->posiciones2pos(c).at(h - 1, h), 1);  // (100, 200): after a

    b->leave_footprint(a);
    expect_registered(c);
    expect_registered(e);
    // Once a has left, c moves down to slot 0 and e to slot 1, and their tables must follow.
    // Otherwise a later removal would take out the wrong occupant.
    EXPECT_EQ(b->posiciones2pos(c).at(h - 1, h), 0);
    EXPECT_EQ(b->posiciones2pos(e).at(0, 1), 1);
    for (int dx = -h; dx <= h; ++dx) {
        for (int dz = -h; dz <= h; ++dz) EXPECT_FALSE(holds(100 + dx, 200 + dz, a));
    }
    // The column only a covered is empty again, its arrays back on the spare stack.
    for (int dz = -h; dz <= h; ++dz) EXPECT_EQ(cell(100 - h, 200 + dz), nullptr);
    // The counter is the index of the top spare array, not their number. For infantry, h is 1,
    // three cells are emptied and the counter reads 2.
    EXPECT_EQ(b->contadorbufferposiciones2, 2 * h);
}

INSTANTIATE_TEST_SUITE_P(InfantryCavalryGiant, FootprintSizes, ::testing::Values(1, 4, 9));

TEST_F(Footprint, FollowsTheSoldierOnlyWhenItChangesCell) {
    core& a = soldier(0, 1, 100, 200);
    b->enter_footprint(a);
    // Cells are 800 mm wide, so cell 100 ends at 80800 mm; from its middle at 80400 the soldier
    // only reaches 80700.
    a.posiciones.x += 300.0f;  // still in cell 100
    b->update_footprint(a);
    EXPECT_EQ(a.posiciones3.x, cell_middle(100));

    a.posiciones.x = cell_middle(102);
    b->update_footprint(a);
    EXPECT_EQ(a.posiciones3.x, cell_middle(102));
    expect_registered(a);
    // A jump of two cells moves the footprint from columns 99 to 101 over to 101 to 103, so column
    // 99 has no occupant left and its array is released.
    EXPECT_EQ(cell(99, 200), nullptr);
    EXPECT_FALSE(holds(100, 200, a));
    EXPECT_TRUE(holds(103, 200, a));
}

TEST_F(Footprint, FullCellLeavesTheSoldierAbsentAndItsRemovalLeavesThatCellAlone) {
    // Fills the 48 slots of the centre cell with distinct negative codes, from -5 down to -52,
    // which cannot clash with a soldier's number.
    for (int s = 0; s < 48; ++s) ASSERT_GE(b->contact_cell_insert(100, 200, -5 - s), 0);
    core& a = soldier(0, 1, 100, 200);
    b->enter_footprint(a);
    EXPECT_EQ(b->posiciones2pos(a).at(1, 1), -1);
    EXPECT_EQ(b->posiciones2pos(a).at(0, 0), 0);
    expect_registered(a);

    b->leave_footprint(a);
    // The soldier had slot -1 here, so leaving must skip this cell; the fillers keep both their
    // places and their order.
    for (int s = 0; s < 48; ++s) EXPECT_EQ((*cell(100, 200))[s], -5 - s);
    EXPECT_EQ(cell(99, 199), nullptr);
}

TEST_F(Footprint, CellsOutsideTheUsableRangeAreNeverTouched) {
    struct caso {
        int tipo, cx, cz;
    };
    // Footprints reaching cell 0, cell 713 and beyond, and one lying wholly past 712 (the
    // start line of a division placed at the far edge).
    const caso casos[] = {{1, 1, 712}, {4, 712, 2}, {9, 3, 709}, {1, 721, 300}};
    for (const caso& k : casos) {
        auto grid = std::make_unique<soldados>();
        grid->limpos2 = soldados::limpos2cargado;
        // Each case gets a fresh grid, swapped into the fixture so that its helpers read the new
        // one.
        std::swap(b, grid);
        core& a = soldier(0, k.tipo, k.cx, k.cz);
        b->enter_footprint(a);
        const int h = sim::footprint_half(k.tipo);
        for (int dx = -h; dx <= h; ++dx) {
            for (int dz = -h; dz <= h; ++dz) {
                const int x = k.cx + dx;
                const int z = k.cz + dz;
                // The range 1 to 712 is written out here rather than taken from
                // usable_contact_cell, so the limits themselves are tested.
                const bool usable = x >= 1 && x <= 712 && z >= 1 && z <= 712;
                EXPECT_EQ(b->posiciones2pos(a).at(dx + h, dz + h) >= 0, usable) << x << " " << z;
                if (!usable && x >= 0 && x < 750 && z >= 0 && z < 750) {
                    EXPECT_EQ(cell(x, z), nullptr) << x << " " << z;
                }
            }
        }
        b->leave_footprint(a);
        for (int dx = -h; dx <= h; ++dx) {
            for (int dz = -h; dz <= h; ++dz) EXPECT_FALSE(holds(k.cx + dx, k.cz + dz, a));
        }
    }
}

TEST_F(Footprint, SoldierLeavingTheUsableRangeKeepsItsOldRegistration) {
    core& a = soldier(0, 1, 712, 300);
    b->enter_footprint(a);
    // The three positions leave the range past the upper x edge, into row 0 and at a negative x.
    // Each time the soldier stays listed around cell (712, 300).
    for (const vec3 fuera : {vec3{cell_middle(713), 0, cell_middle(300)},
                             vec3{cell_middle(712), 0, cell_middle(0)},
                             vec3{-5.0f, 0, cell_middle(300)}}) {
        a.posiciones = fuera;
        b->update_footprint(a);
        EXPECT_EQ(a.posiciones3.x, cell_middle(712));
        EXPECT_EQ(a.posiciones3.z, cell_middle(300));
        expect_registered(a);
    }
}

TEST_F(Footprint, TreesAreObstaclesInTheirThreeByThreeCells) {
    b->enter_building({200.0f, 0.0f, 200.0f}, false);  // a "casa": code -2
    ASSERT_EQ(b->edificios.size(), 1u);
    EXPECT_EQ(b->edificios[0].rectangle.x, -105000.0f);
    EXPECT_EQ(b->canted, -2);

    b->enter_trees({{100.0f, 0, 200.0f}, {60.0f, 0, 300.0f}, {300.5f, 0, 539.5f}});
    ASSERT_EQ(b->arboles.size(), 2u);  // the one on the band's edge is not an obstacle
    // Tree codes go on downward from the building's -2, so each obstacle has its own number and
    // none can be taken for a soldier.
    EXPECT_EQ(b->arboles[0].soy, -3);
    EXPECT_EQ(b->arboles[1].soy, -4);
    for (const core& arbol : b->arboles) {
        EXPECT_TRUE(soldados::is_obstacle(arbol));
        const int cx = soldados::contact_cell(arbol.posiciones.x);
        const int cz = soldados::contact_cell(arbol.posiciones.z);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) EXPECT_TRUE(holds(cx + dx, cz + dz, arbol));
        }
    }
    // A soldier leaving a cell a tree shares moves the tree down a slot and nothing else.
    core& a = soldier(0, 1, 125, 250);
    // The tree at (100, 200) m lies in cell (125, 250), since 100000 / 800 = 125. It is taken out
    // and put back after the soldier, which puts the soldier in slot 0 and the tree in slot 1.
    b->contact_cell_remove(125, 250, 0);
    b->enter_footprint(a);
    b->contact_cell_insert(125, 250, b->arboles[0].soy);
    b->leave_footprint(a);
    EXPECT_EQ((*cell(125, 250))[0], b->arboles[0].soy);
}

}  // namespace
