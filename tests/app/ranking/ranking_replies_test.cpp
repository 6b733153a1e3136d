/*
 * Checks how server replies are read when they are damaged or are not ranking data at all. Rows
 * end in "_" and their fields are split by "-", with one number after the last row: the offset of
 * a page, or the player's own wins in the hourly list. A bad row is dropped without losing its
 * neighbours, and an unreadable closing number becomes nullopt. Replies holding a single number
 * are checked for use as an id and as a count.
 */
#include "app/ranking/ranking_replies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Ids are enough to tell which rows survived, as no case repeats one.
std::vector<std::string> ids_of(const page_reply& page) {
    std::vector<std::string> out;
    for (const auto& r : page.rows) out.push_back(r.id);
    return out;
}

TEST(RankingReplies, APageKeepsItsWellFormedRowsAndItsOffset) {
    struct page_case {
        const char* what;
        std::string text;
        std::vector<std::string> ids;
        std::size_t received;
        std::optional<std::int64_t> offset;
    };
    // The received count includes dropped rows: three arrive in the short-row case and two are
    // kept. "Ab-cd" and "--3" each add a separator, giving six fields instead of five. The error
    // page has no "_", so it counts as zero rows and its whole text fails as an offset.
    const page_case cases[] = {
        {"rows and an offset", "11-4-90-3-Abcd_12-7-89-0-_10", {"4", "7"}, 2, 10},
        {"no rows", "0", {}, 0, 0},
        {"a row with too few fields", "1-4-90-3-Abcd_2-7_3-9-5-1-_0", {"4", "9"}, 3, 0},
        {"a name that carried a separator", "1-4-90-3-Ab-cd_0", {"4"}, 1, 0},
        {"letters where a number belongs", "1-4-x-3-Abcd_2-5-8-1-_0", {"5"}, 2, 0},
        {"a negative count", "1-4--3-3-Abcd_0", {}, 1, 0},
        {"an unreadable offset", "1-4-90-3-Abcd_ten", {"4"}, 1, std::nullopt},
        {"an error page", "<html><body>Sign in to the network</body></html>", {}, 0, std::nullopt},
        {"an empty reply", "", {}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const page_reply page = parse_page(c.text);
        EXPECT_EQ(ids_of(page), c.ids) << c.what;
        EXPECT_EQ(page.received_rows, c.received) << c.what;
        EXPECT_EQ(page.offset, c.offset) << c.what;
    }
    const page_reply page = parse_page("11-4-90-3-Abcd_12-7-89-0-_10");
    EXPECT_EQ(page.rows[0].position, "11");
    EXPECT_EQ(page.rows[0].name, "Abcd");
    EXPECT_EQ(page.rows[1].name, "");
    EXPECT_EQ(page.rows[1].wins_count, 89);
    EXPECT_EQ(page.rows[0].streak_count, 3);
}

TEST(RankingReplies, TheHourlyListKeepsItsWellFormedRowsAndTheOwnWins) {
    // Five rows arrive and two stay: "x" and "3-4" lack fields and "y" is no number, while an
    // empty name is allowed.
    const hourly_reply list = parse_hourly("1-2-5-Abcd_2-9-3-_x_3-4_4-7-y-Efgh_2");
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].id, "2");
    EXPECT_EQ(list.rows[0].wins, "5");
    EXPECT_EQ(list.rows[0].name, "Abcd");
    EXPECT_EQ(list.rows[1].name, "");
    EXPECT_EQ(list.own_wins, 2);
    EXPECT_EQ(parse_hourly("1-2-5-Abcd_oops").own_wins, std::nullopt);
    EXPECT_TRUE(parse_hourly("0").rows.empty());
}

TEST(RankingReplies, OnlyDigitsIssueAPlayerIdAndOnlyPositiveCountsAreKnown) {
    struct id_case {
        std::string text;
        std::optional<std::string> id;
        std::optional<std::int32_t> count;
    };
    // The two limits differ. An id may have 18 digits and loses its leading zeros, and the
    // 19-digit one is refused although it would fit in 64 bits. A count must fit in 32 signed
    // bits, so 2147483648 is still an id but no count. Zero is neither.
    const id_case cases[] = {
        {"17", "17", 17},
        {"0", std::nullopt, std::nullopt},
        {"00", std::nullopt, std::nullopt},
        {"0042", "42", 42},
        {"123456789012345678", "123456789012345678", std::nullopt},
        {"1234567890123456789", std::nullopt, std::nullopt},
        {"2147483647", "2147483647", 2147483647},
        {"2147483648", "2147483648", std::nullopt},
        {"<html>portal</html>", std::nullopt, std::nullopt},
        {"12 ", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-5", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(issued_player_id(c.text), c.id) << c.text;
        EXPECT_EQ(known_count(c.text), c.count) << c.text;
    }
}

}  // namespace
