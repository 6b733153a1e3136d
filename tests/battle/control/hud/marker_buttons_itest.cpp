#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/control/hud/battle_hud.h"
#include "platform/device/vibration.h"
#include "platform/ui/ui_system.h"
#include "support/render/battle_loading_fixture.h"

namespace {

using test_support::battle_loading_fixture;

// The local slot's king and three divisions against a king and two.
const std::string ejercito_a = "101300560112200650132300600142400600";
const std::string ejercito_b = "201350560212400650232350600";

class MarkerButtons : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(f.load(ejercito_a, ejercito_b, 1));
        hud = f.flow().hud.get();
        ASSERT_NE(hud, nullptr);
        // As the end of the intro leaves the play HUD: the bar, its HIDE button, the markers.
        for (const control::object_ref& o : {hud->barras, hud->bocultarbarra}) control::set_shown(o, true);
        for (int i = 0; i < 4; ++i) marker(i).set_active(true);
    }
    plat::scene_object& marker(int division) { return *f.d().divisiones[static_cast<std::size_t>(division)].marcador; }
    int markers_shown() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += marker(i).active_self();
        return n;
    }

    battle_loading_fixture f;
    plat::ui_system ui{f.e()};
    control::battle_hud* hud = nullptr;
};

// A tap on a division's card selects its division, with a vibration; a second tap drops it.
TEST_F(MarkerButtons, ATapOnACardSelectsOrDeselectsItsDivision) {
    const std::size_t vibraciones = plat::device::vibration_count();
    ASSERT_TRUE(ui.tap(marker(2)));
    EXPECT_EQ(f.flow().amigosseleccionados, std::vector<int>{2});
    EXPECT_EQ(f.flow().playero->tocadoaux, f.b().divisioneslista[2].soldado);
    EXPECT_GT(plat::device::vibration_count(), vibraciones);
    EXPECT_TRUE(f.flow().accionando) << "the card's touch is the HUD's, not the camera's";
    ASSERT_TRUE(ui.tap(marker(2)));
    EXPECT_TRUE(f.flow().amigosseleccionados.empty());
}

// HIDE puts the bar and the cards away and offers SHOW, which brings the bar back and the
// cards one after another.
TEST_F(MarkerButtons, HideAndShowTheBarAndItsCards) {
    ASSERT_TRUE(ui.tap(*hud->bocultarbarra));
    EXPECT_FALSE(control::shown(hud->barras));
    EXPECT_FALSE(control::shown(hud->bocultarbarra));
    EXPECT_TRUE(control::shown(hud->mostrarbarra));
    EXPECT_EQ(markers_shown(), 0);

    ASSERT_TRUE(ui.tap(*hud->mostrarbarra));
    EXPECT_TRUE(control::shown(hud->barras));
    EXPECT_TRUE(control::shown(hud->bocultarbarra));
    EXPECT_FALSE(control::shown(hud->mostrarbarra));
    std::vector<int> vistos;
    for (int frame = 0; frame < 8; ++frame) {
        f.runner.run_frames(1, 0.01);
        vistos.push_back(markers_shown());
    }
    EXPECT_EQ(vistos.front(), 1) << "the first card at once";
    EXPECT_EQ(vistos.back(), 4);
    EXPECT_TRUE(std::is_sorted(vistos.begin(), vistos.end()));
    EXPECT_LT(std::count(vistos.begin(), vistos.end(), 4), 8) << "the last card comes after the others";
}

}  // namespace
