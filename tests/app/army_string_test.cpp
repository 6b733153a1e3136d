/*
 * Checks the conversions between an army's text, its integer slots and positions in the world. A
 * record's cells count fifths of a unit from the corner at x 200, z 140, and the slots must give
 * back the text they were read from.
 */
#include "app/army_string.h"

#include "battle/sim/army_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(ArmyString, RecordTextPadsTheCells) {
    EXPECT_EQ(sim::record_text({4, 9, 2, 5, 60}), "492005060");
}

TEST(ArmyString, WorldPositionAndCellOfThePlacementArea) {
    const placement_point far_corner = world_position({1, 1, 3, 995, 650});
    EXPECT_EQ(far_corner.x, 399.0f);
    EXPECT_EQ(far_corner.z, 270.0f);
    const placement_point near_corner = world_position({1, 1, 3, 0, 0});
    EXPECT_EQ(near_corner.x, 200.0f);
    EXPECT_EQ(near_corner.z, 140.0f);
    // 587 / 5 = 117.4, added to 200.
    EXPECT_EQ(world_position({1, 1, 3, 587, 199}).x, 317.4f);

    // Cells are cut, not rounded: the editor's first scan position gives 055 and 632.
    EXPECT_EQ(x_cell_of(211.0f), 55);
    EXPECT_EQ(z_cell_of(266.5f), 632);
    EXPECT_EQ(x_cell_of(399.0f), 995);
    // 0.19 * 5 = 0.95, which is cut to cell 0.
    EXPECT_EQ(z_cell_of(140.19f), 0);
}

TEST(ArmyString, SlotsReadTheArmyAndWriteItBackLikeGuardar) {
    const listasoldados catalogo;
    const army_slots slots = army_slots_of(sim::read_army(sim::default_army, 0, catalogo));
    EXPECT_EQ(slots[0], 101587199);
    EXPECT_EQ(slots[13], 113264317);
    EXPECT_EQ(slots[14], empty_slot);
    EXPECT_EQ(army_text_of(slots), sim::default_army);

    army_slots edited = slots;
    edited[3] = empty_slot;
    edited[14] = 123500300;
    // Characters 27 to 35 are record 3. Its emptied slot leaves no gap in the text, and slot 14
    // follows as the last record.
    EXPECT_EQ(army_text_of(edited), std::string(sim::default_army.substr(0, 27)) +
                                        std::string(sim::default_army.substr(36)) + "123500300");
}

}  // namespace
