/*
 * Checks the rules for player names, player keys and whole numbers with text just inside and just
 * outside their limits.
 */
#include "platform/services/protocol/ranking_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(RankingRules, NamesAreFourToSixteenLettersDigitsOrSpaces) {
    struct name_case {
        std::string name;
        bool proper;
    };
    // Spaces count towards the length, so "Ab c" has the needed four characters. Sixteen pass and
    // seventeen fail.
    const name_case cases[] = {
        {"Abc", false},          {"Abcd", true},          {"Ab c", true},
        {"abcdefghij123456", true}, {"abcdefghij1234567", false}, {"Ab-cd", false},
        {"Ab_cd", false},        {"Ab%cd", false},        {"Añdré", false},
        {"", false},             {"Ab\ncd", false},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::is_player_name(c.name), c.proper) << c.name;
}

TEST(RankingRules, KeysAreSixteenToOneHundredTwentyEightLettersOrDigits) {
    EXPECT_FALSE(plat::is_player_key(std::string(15, 'a')));
    EXPECT_TRUE(plat::is_player_key(std::string(16, 'a')));
    EXPECT_TRUE(plat::is_player_key(std::string(128, 'Z')));
    EXPECT_FALSE(plat::is_player_key(std::string(129, 'Z')));
    // Both keys have 17 characters, which is long enough, so only the slash and the space can be
    // what refuses them.
    EXPECT_FALSE(plat::is_player_key("playersecret/1234"));
    EXPECT_FALSE(plat::is_player_key("playersecret 1234"));
}

TEST(RankingRules, WholeNumbersHaveOnlyDigitsAndAtMostEighteen) {
    struct number_case {
        std::string text;
        std::optional<std::int64_t> value;
    };
    // Any eighteen digits fit in std::int64_t, whose largest value has nineteen, so the length
    // limit also rules out overflow. Leading zeros are accepted, as "007" gives 7, but a sign is
    // not, even in "-0".
    const number_case cases[] = {
        {"0", 0},          {"42", 42},         {"007", 7},
        {"999999999999999999", 999999999999999999}, {"1000000000000000000", std::nullopt},
        {"", std::nullopt}, {"-1", std::nullopt}, {"-0", std::nullopt},
        {"+1", std::nullopt}, {"1 ", std::nullopt}, {"4a", std::nullopt},
        {"<html>", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::whole_number_of(c.text), c.value) << c.text;
}

}  // namespace
