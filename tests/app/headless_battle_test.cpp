#include "app/headless_battle.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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
    EXPECT_FLOAT_EQ(rival[0].punto.x, 400.0f - 587.0f / 2.5f);
    EXPECT_FLOAT_EQ(rival[0].punto.z, 460.0f - 199.0f / 5.0f);
}

TEST(HeadlessBattle, BadRecordsAreLeftOut) {
    plat::set_log_level(plat::log_level::off);
    const auto ejercito = headless_battle::divisions_of("10158719912x71436813372032215", 0);
    plat::set_log_level(plat::log_level::info);
    ASSERT_EQ(ejercito.size(), 2u);
    EXPECT_EQ(ejercito[1].tipo, 3);
}

TEST(HeadlessBattle, WritesProgressAndTheResult) {
    std::ostringstream out;
    const sim::battle_result r =
        headless_battle::fight("101300250113300280", "101300250113300280", 200, out, 100);
    const std::string texto = out.str();
    EXPECT_NE(texto.find("tick 0: alive 201 against 201\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("tick 100: alive"), std::string::npos) << texto;
    EXPECT_NE(texto.find("after " + std::to_string(r.ticks) + " ticks"), std::string::npos)
        << texto;
}

}  // namespace
