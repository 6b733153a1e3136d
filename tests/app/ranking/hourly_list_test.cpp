/*
 * Checks how the server's hourly text becomes the list shown in the battle and in the menu. Each
 * test builds or writes a reply, parses it and turns it into rows with a name, place, medal and
 * status line for a given player id. The name of the player's own row depends on which screen
 * asks.
 */
#include "app/ranking/hourly_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a reply of position-id-wins-name rows, each closed by an underscore, with the player's
// own count 4 at the end. Id 77 goes to the row at index own_at: list_of(2, 1) gives
// 1-100-30-P0xx_2-77-29-P1xx_4.
std::string list_of(int rows, int own_at) {
    std::string text;
    for (int i = 0; i < rows; ++i) {
        const int id = i == own_at ? 77 : 100 + i;
        text += std::to_string(i + 1) + "-" + std::to_string(id) + "-" + std::to_string(30 - i) + "-P" +
                std::to_string(i) + "xx_";
    }
    return text + "4";
}

TEST(HourlyList, ThePlayersRowIsYouInTheBattleAndItsNameInTheMenu) {
    const hourly_reply reply = parse_hourly(list_of(6, 1));
    const hourly_list battle = hourly_list_of(reply, "77", own_row_name::you);
    const hourly_list menu = hourly_list_of(reply, "77", own_row_name::name);
    ASSERT_EQ(battle.rows.size(), 6u);
    EXPECT_EQ(battle.rows[1].nombre, "YOU");
    EXPECT_TRUE(battle.rows[1].own);
    EXPECT_EQ(menu.rows[1].nombre, "P1xx");
    EXPECT_TRUE(menu.rows[1].own);
    EXPECT_EQ(battle.rows[0].nombre, "P0xx");
    EXPECT_FALSE(battle.rows[0].own);
    EXPECT_EQ(battle.rows[0].victorias, "30");
    EXPECT_EQ(battle.status, "Congratulations you are in the position 2.");
    // The colour is 238, 183, 84 out of 255.
    EXPECT_FLOAT_EQ(own_hourly_name_colour.r, 0.93333334f);
    EXPECT_FLOAT_EQ(own_hourly_name_colour.g, 0.7176471f);
    EXPECT_FLOAT_EQ(own_hourly_name_colour.b, 0.32941177f);
}

TEST(HourlyList, FifteenRowsAtMostInThreeColumnsOfFiveWithThreeMedals) {
    // The player is at index 16, so position 17, which is cut off with everything past the
    // fifteenth row.
    const hourly_list list = hourly_list_of(parse_hourly(list_of(18, 16)), "77", own_row_name::you);
    ASSERT_EQ(list.rows.size(), 15u);
    struct row_case {
        int i;
        int posicion;
        plat::vec2 position;
        medal medalla;
    };
    // Index i sits in column i / 5 and row i % 5, with columns 495 apart and rows 100 apart going
    // down: index 9 is column 1, row 4, at (495, -400).
    const row_case cases[] = {
        {0, 1, {0, 0}, medal::primero},      {1, 2, {0, -100}, medal::segundo}, {2, 3, {0, -200}, medal::tercero},
        {3, 4, {0, -300}, medal::none},      {4, 5, {0, -400}, medal::none},    {5, 6, {495, 0}, medal::none},
        {9, 10, {495, -400}, medal::none},   {10, 11, {990, 0}, medal::none},   {14, 15, {990, -400}, medal::none},
    };
    for (const auto& c : cases) {
        const hourly_row& r = list.rows[static_cast<std::size_t>(c.i)];
        EXPECT_EQ(r.posicion, c.posicion) << c.i;
        EXPECT_EQ(r.position, c.position) << c.i;
        EXPECT_EQ(r.medalla, c.medalla) << c.i;
    }
    EXPECT_EQ(list.status, "4 Wins last hour in online mode. You do not appear in the first 15 positions.")
        << "a row past the fifteenth is not the player's place";
}

TEST(HourlyList, AnUnreadableOwnCountLeavesTheStatusAlone) {
    // The last field is no number, so there is no status at all, unlike a plain 0, which is a
    // valid count without rows.
    EXPECT_EQ(hourly_list_of(parse_hourly("1-5-3-Abcd_?"), "77", own_row_name::you).status, std::nullopt);
    EXPECT_EQ(hourly_list_of(parse_hourly("0"), "77", own_row_name::you).status,
              "0 Wins last hour in online mode. You do not appear in the first 15 positions.");
}

}  // namespace
