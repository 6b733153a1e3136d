/*
 * Checks that army strings become placed divisions, and that a battle run without a display
 * reports progress, names a winner, refuses unusable input and repeats exactly. One part reads
 * divisions_of directly; the rest goes through fight, which writes to a string stream and returns
 * an empty optional when it refuses.
 */
#include "app/headless_battle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/army_string.h"
#include "platform/core/log.h"

namespace {

TEST(HeadlessBattle, ArmyStringsBecomePlacedDivisions) {
    const auto ejercito = headless_battle::divisions_of(default_army, 0);
    ASSERT_EQ(ejercito.size(), 14u);
    EXPECT_EQ(ejercito[0].tipo, 0);
    EXPECT_EQ(ejercito[0].modo, 1);
    EXPECT_FLOAT_EQ(ejercito[0].punto.x, 200.0f + 587.0f / 5.0f);
    EXPECT_FLOAT_EQ(ejercito[0].punto.z, 140.0f + 199.0f / 5.0f);
    const auto rival = headless_battle::divisions_of(default_army, 1);
    // Side 1 counts back from the far edges, and its x is divided by 2.5 instead of 5: 400 - 234.8
    // = 165.2, and z is 460 - 39.8 = 420.2.
    EXPECT_FLOAT_EQ(rival[0].punto.x, 400.0f - 587.0f / 2.5f);
    EXPECT_FLOAT_EQ(rival[0].punto.z, 460.0f - 199.0f / 5.0f);
}

TEST(HeadlessBattle, BadRecordsAreLeftOut) {
    plat::set_log_level(plat::log_level::off);
    // Records are nine characters long: 101587199 is kept, 12x714368 is dropped for its letter,
    // 133720322 is kept as type 3, and the trailing 15 is too short to be a record.
    const auto ejercito = headless_battle::divisions_of("10158719912x71436813372032215", 0);
    // The level is restored before the assertions, since a failed ASSERT returns at once and would
    // leave logging off for later tests.
    plat::set_log_level(plat::log_level::info);
    ASSERT_EQ(ejercito.size(), 2u);
    EXPECT_EQ(ejercito[1].tipo, 3);
}

TEST(HeadlessBattle, WritesProgressAndTheResult) {
    std::ostringstream out;
    const std::optional<sim::battle_result> r =
        headless_battle::fight("101300250113300280", "101300250113300280", 200, out, 100);
    ASSERT_TRUE(r.has_value());
    const std::string texto = out.str();
    // Each side counts 201 alive: the king and a division of 200.
    EXPECT_NE(texto.find("tick 0: alive 201 against 201\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("tick 100: alive"), std::string::npos) << texto;
    EXPECT_NE(texto.find("after " + std::to_string(r->ticks) + " ticks"), std::string::npos)
        << texto;
}

TEST(HeadlessBattle, RefusesWhatItCannotRunWithoutFighting) {
    const std::string sixteen = [] {
        std::string army;
        for (int k = 0; k < 16; ++k) army += "113300280";
        return army;
    }();
    struct caso {
        const char* nombre;
        std::string army;
        int progress;
        int turn_seconds;
        const char* razon;
    };
    // The first two rows use a valid army, so only the interval can be the cause of the refusal.
    const caso casos[] = {
        {"progress of 0", "101300250", 0, 5, "at least one tick and one second"},
        {"turn interval below 0", "101300250", 100, -5, "at least one tick and one second"},
        {"sixteen divisions", sixteen, 100, 5, "has 16 divisions"},
    };
    plat::set_log_level(plat::log_level::off);
    for (const caso& c : casos) {
        std::ostringstream out;
        EXPECT_FALSE(headless_battle::fight(c.army, "101300250", 50, out, c.progress, c.turn_seconds))
            << c.nombre;
        EXPECT_NE(out.str().find(c.razon), std::string::npos) << c.nombre << ": " << out.str();
        // Progress lines hold "alive", so its absence shows that no tick was reported before the
        // refusal.
        EXPECT_EQ(out.str().find("alive"), std::string::npos) << c.nombre;
    }
    plat::set_log_level(plat::log_level::info);
}

// A king and two infantry divisions against a king and one, 60 units apart; a turn a
// second keeps the battle short.
constexpr const char* stronger = "101300600113300650113200650";
constexpr const char* weaker = "101300600113200650";
constexpr int small_limit = 9000;

TEST(HeadlessBattle, TheComputerOpponentPlaysBothSidesToTheEnd) {
    std::ostringstream out;
    const std::optional<sim::battle_result> r =
        headless_battle::fight(stronger, weaker, small_limit, out, 300, 1);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ganador, 0) << out.str();
    // Ending below the limit means the battle was decided and did not just run out of ticks.
    EXPECT_LT(r->ticks, small_limit);
    EXPECT_EQ(r->supervivientes[1], 0);
    EXPECT_LT(r->supervivientes[0], 401) << "slot 1 fought back";
    EXPECT_NE(out.str().find("player 0 wins after " + std::to_string(r->ticks)), std::string::npos)
        << out.str();
}

TEST(HeadlessBattle, TheSameBattleThreeTimesGivesTheSameStateHashes) {
    std::vector<std::vector<std::pair<int, std::uint64_t>>> runs(3);
    for (auto& hashes : runs) {
        std::ostringstream out;
        headless_battle::fight(stronger, weaker, 1500, out, 1000, 1,
                               [&](int tick, std::uint64_t h) { hashes.emplace_back(tick, h); });
    }
    // 1500 / 23 is 65 in whole numbers, plus one for the hash at the start: 66 in all.
    ASSERT_EQ(runs[0].size(), 1500u / 23 + 1);
    // A hash that never changed would pass the comparisons below, so it must differ between the
    // first and last samples.
    EXPECT_NE(runs[0].front().second, runs[0].back().second);
    EXPECT_EQ(runs[1], runs[0]);
    EXPECT_EQ(runs[2], runs[0]);
}

}  // namespace
