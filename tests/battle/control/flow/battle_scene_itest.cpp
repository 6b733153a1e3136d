#include <gtest/gtest.h>

#include "support/render/battle_loading_fixture.h"
#include "platform/render/light.h"

namespace {

// Lit soldiers and terrain need the scene's sun; the results brighten it by name.
TEST(BattleScene, HasTheSunTheResultsBrighten) {
    test_support::battle_loading_fixture f;
    plat::scene_object* luz = f.e().find_object("luz3");
    ASSERT_NE(luz, nullptr);
    const auto* sol = luz->get_component<plat::light>();
    ASSERT_NE(sol, nullptr);
    EXPECT_GT(sol->intensity, 0.0f);
    EXPECT_LT(sol->direction().y, 0.0f);
}

}  // namespace
