/*
 * Checks how a parsed page becomes the rows on screen, above all where the player's own row lands.
 * Replies go through parse_page and then page_rows_of, which takes the mode, the ranking kind and
 * the player's own id, name, wins and best streak. Mode 0 may overwrite one received row with the
 * player's, while mode 1 only highlights. The layout helpers are checked on plain numbers.
 */
#include "app/ranking/ranking_layout.h"
#include "app/ranking/ranking_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows 11 to 15 by total wins: 90, 89, 88, 87 and 0; the player's id is 15 and its
// streak is 0 on the server.
constexpr const char* around_me = "11-4-90-1-Abcd_12-7-89-9-_13-3-88-2-Efgh_14-9-87-0-_15-15-0-0-_10";

// Holds just the fields the cases compare; the defaulted operator== lets EXPECT_EQ compare whole
// vectors of rows.
struct shown_row {
    std::string posicion, idjugador, victorias;
    bool own;
    bool operator==(const shown_row&) const = default;
};

std::vector<shown_row> shown(const std::vector<page_row>& rows) {
    std::vector<shown_row> out;
    for (const auto& r : rows) out.push_back({r.posicion, r.idjugador, r.victorias, r.own});
    return out;
}

TEST(RankingPage, ModeZeroPutsThePlayersOwnRowWhereItsCountBelongs) {
    struct page_case {
        const char* what;
        int modo;
        std::string kind;
        own_standing own;
        std::vector<shown_row> rows;
    };
    // The own row replaces a received one and pushes none down. With 89 wins, the row with 89
    // stays ahead since it is not lower, and the one with 88 becomes "Mine" at position 13. Id 7
    // is found at position 12 and keeps the received 89, not the stored 10. In the streak case 5
    // beats the first row's 1, yet the victorias column still shows the player's wins, 0.
    const page_case cases[] = {
        {"the player below every row: the last row becomes its own", 0, "victorias", {"99", "Mine", 0, 0},
         {{"11", "Abcd", "90", false}, {"12", "7", "89", false}, {"13", "Efgh", "88", false}, {"14", "9", "87", false},
          {"15", "Mine", "0", true}}},
        {"the first row below the player becomes its own, with that row's position", 0, "victorias",
         {"99", "Mine", 89, 0},
         {{"11", "Abcd", "90", false}, {"12", "7", "89", false}, {"13", "Mine", "89", true}, {"14", "9", "87", false},
          {"15", "15", "0", false}}},
        {"a received row of the player is its own place; an unnamed player shows its id", 0, "victorias",
         {"7", "", 10, 0},
         {{"11", "Abcd", "90", false}, {"12", "7", "89", true}, {"13", "Efgh", "88", false}, {"14", "9", "87", false},
          {"15", "15", "0", false}}},
        {"the streak ranking compares the best streak", 0, "seguidas", {"99", "Mine", 0, 5},
         {{"11", "Mine", "0", true}, {"12", "7", "89", false}, {"13", "Efgh", "88", false}, {"14", "9", "87", false},
          {"15", "15", "0", false}}},
        {"mode 1 shows the rows as received, the player's highlighted", 1, "victorias", {"15", "Mine", 0, 0},
         {{"11", "Abcd", "90", false}, {"12", "7", "89", false}, {"13", "Efgh", "88", false}, {"14", "9", "87", false},
          {"15", "15", "0", true}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(page_rows_of(parse_page(around_me), c.modo, c.kind, c.own)), c.rows) << c.what;
    }
}

TEST(RankingPage, APageShowsTenRowsFiftyUnitsApartAndFewerEndTheRanking) {
    std::string text;
    for (int i = 1; i <= 12; ++i) text += std::to_string(i) + "-" + std::to_string(i) + "-" + std::to_string(100 - i) + "-0-_";
    text += "0";
    const page_reply page = parse_page(text);
    EXPECT_EQ(page_rows_of(page, 1, "victorias", {"0", "", 0, 0}).size(), 10u);
    // Id "0" matches no row and 0 wins is below all twelve counts, so the own row falls to the
    // last one shown, the tenth and not the twelfth.
    EXPECT_EQ(page_rows_of(page, 0, "victorias", {"0", "", 0, 0}).back().own, true) << "the tenth row is the last";

    EXPECT_FLOAT_EQ(page_row_y(-20.0f, 0), -20.0f);
    // Rows go downwards: -20 - 9 * 50 = -470.
    EXPECT_FLOAT_EQ(page_row_y(-20.0f, 9), -470.0f);
    EXPECT_TRUE(is_last_page(7));
    EXPECT_TRUE(is_last_page(0));
    // A full page does not count as the last, so a ranking of exactly 20 rows ends only with the
    // empty page after it.
    EXPECT_FALSE(is_last_page(10));
    EXPECT_FLOAT_EQ(own_page_row_colour.r, 0.94509804f);
    EXPECT_FLOAT_EQ(own_page_row_colour.g, 0.76862746f);
    EXPECT_FLOAT_EQ(own_page_row_colour.b, 0.05882353f);
    EXPECT_FLOAT_EQ(own_page_row_colour.a, 1.0f);
}

}  // namespace
