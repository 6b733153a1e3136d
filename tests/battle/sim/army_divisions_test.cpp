/*
 * Pins how an army record becomes a division on the field: placement_point turns the record's two
 * cells into a position, and division_of_record combines the record, its catalogue row and the
 * slot's factor.
 */
#include "battle/sim/army_divisions.h"

#include <gtest/gtest.h>

#include "battle/sim/game_codes.h"

namespace {

TEST(ArmyDivisions, PlacementPointsFollowTheArmyRecordCells) {
    struct caso {
        int player, a, b, jugadores;
        bool online;
        float x, z;
    };
    // The same slot and cells move with the other arguments: slot 1 stands at x 217.6 offline and
    // at 308.8 online, and slot 0 drops from z 297.8 to 197.8 when there are four slots.
    const caso casos[] = {
        {0, 456, 789, 2, false, 291.2f, 297.8f}, {1, 456, 789, 2, false, 217.6f, 302.2f},
        {1, 456, 789, 2, true, 308.8f, 302.2f},  {0, 456, 789, 4, false, 291.2f, 197.8f},
        {2, 456, 789, 4, false, 197.8f, 308.8f}, {3, 456, 789, 4, true, 402.2f, 311.2f},
    };
    for (const caso& c : casos) {
        const sim::vec3 p = sim::placement_point(c.player, c.a, c.b, c.jugadores, c.online);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.player << " " << c.jugadores;
        EXPECT_FLOAT_EQ(p.z, c.z) << c.player << " " << c.jugadores;
        EXPECT_EQ(p.y, 0.0f);
    }
}

// The king's record is the king division of one soldier whatever the factor; any other
// record brings its catalogue row's count times the slot's factor.
TEST(ArmyDivisions, ARecordBringsItsRowsCountTimesTheFactorAndTheKingAlone) {
    const listasoldados catalogo;
    const sim::vec3 punto{250, 0, 180};
    // Factor 3 would make three kings if it were applied to this record.
    const sim::division_inicial rey = sim::division_of_record({1, 0, 1, 587, 199, true}, 1, catalogo, 3.0f, punto);
    EXPECT_EQ(rey.tipo, sim::troop::king_division);
    EXPECT_EQ(rey.soldados, 1);
    EXPECT_TRUE(rey.soyrey);
    EXPECT_EQ(rey.player, 1);
    const sim::division_inicial infanteria = sim::division_of_record({1, 1, 3, 0, 0, false}, 0, catalogo, 1.5f, punto);
    EXPECT_EQ(infanteria.tipo, 1);
    EXPECT_EQ(infanteria.modo, 3);
    // The count is taken from the catalogue, so a rebalanced row does not break this test.
    EXPECT_EQ(infanteria.soldados, sim::soldier_count(catalogo.devolver_soldado(1, 1).cantdivision, 1.5f));
    EXPECT_FALSE(infanteria.soyrey);
    EXPECT_EQ(infanteria.punto.x, punto.x);
    EXPECT_EQ(infanteria.punto.z, punto.z);
}

}  // namespace
