#include "app/app_job.h"
#include "live_counts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace {

// A king and three archer divisions, against the enemy's king alone: a short battle.
constexpr const char* three_archer_divisions = "101300600133300650133200650133400650";

// Three times through the intro or the main menu, the offline menu, a custom battle, its
// results and back: each return to the main menu finds what the one before found, so
// nothing a battle or a menu made or loaded outlives it.
TEST(AppRounds, EachReturnFromABattleLeavesWhatThePreviousOneLeft) {
    plat::prefs_store prefs;
    pref::write(prefs, pref::soldados, three_archer_divisions);
    launch_options options;
    options.mode = display_mode::headless;
    tour_plan plan;
    plan.rounds = 3;
    plan.composition = {};
    std::vector<app_test::live_counts> vueltas;
    plan.on_menu_return = [&vueltas](int, plat::engine& e) { vueltas.push_back(app_test::count(e)); };
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(run_app(options, online_settings{}, prefs, out, err, std::move(plan)), 0) << out.str() << err.str();
    ASSERT_EQ(vueltas.size(), 3u) << out.str();
    EXPECT_EQ(vueltas[1], vueltas[0]);
    EXPECT_EQ(vueltas[2], vueltas[0]);
}

}  // namespace
