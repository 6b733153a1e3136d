#include "app/app_job.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"
#include "support/platform/temp_directory.h"

namespace {

// A king and two infantry divisions against the tour's custom enemy: a short battle.
constexpr const char* small_army = "101300600113300650113200650";

struct job_run {
    std::string out;
    int code = -1;
};

job_run run_headless(const test_support::temp_directory& folder) {
    plat::prefs_store prefs(folder.path() / "preferences");
    pref::write(prefs, pref::soldados, small_army);
    launch_options options;
    options.mode = display_mode::headless;
    std::ostringstream out;
    std::ostringstream err;
    job_run r;
    r.code = run_app(options, online_settings{}, prefs, out, err);
    prefs.save();
    r.out = out.str() + err.str();
    return r;
}

// The tour goes from the intro through the menus to a custom battle the machine fights
// on both sides, to its results and back to the main menu, and quits; the results'
// survivors are those the simulation counts, the same run again gives the same figures,
// and the battle's gold is credited by the main menu it came back to.
TEST(AppJob, TheTourPlaysACustomBattleToItsResultsAndComesBack) {
    test_support::temp_directory a;
    test_support::temp_directory b;
    const job_run primera = run_headless(a);
    ASSERT_EQ(primera.code, 0) << primera.out;
    const std::regex recorrido(
        "tour: the intro\ntour: the main menu\ntour: the offline battle menu\ntour: a custom battle, round 1\n"
        "(.|\n)*results:(.|\n)*tour: EXIT, back to the main menu\ntour: quit from the main menu\n");
    EXPECT_TRUE(std::regex_search(primera.out, recorrido)) << primera.out;
    const std::regex fin(R"(tick (\d+): alive (\d+) against (\d+)\nresults:)");
    const std::regex cifras(R"(results: you (won|lost); slot 0 survivors (\d+) dead (\d+) points (\d+); slot 1 survivors (\d+) dead (\d+) points (\d+))");
    std::smatch f;
    std::smatch c;
    ASSERT_TRUE(std::regex_search(primera.out, f, fin)) << primera.out;
    ASSERT_TRUE(std::regex_search(primera.out, c, cifras)) << primera.out;
    EXPECT_EQ(c[2], f[2]);
    EXPECT_EQ(c[5], f[3]);
    EXPECT_LT(std::stoi(f[1]), 15000) << "a side lost its life before the time was up";

    const job_run segunda = run_headless(b);
    std::smatch c2;
    ASSERT_TRUE(std::regex_search(segunda.out, c2, cifras)) << segunda.out;
    EXPECT_EQ(c2.str(), c.str());
    plat::prefs_store guardadas(a.path() / "preferences");
    guardadas.load();
    EXPECT_EQ(pref::read(guardadas, pref::anadiroro), 0);
    EXPECT_EQ(pref::read(guardadas, pref::gold), 200 + (c[1] == "won" ? 20 : 5))
        << "the first start's gold and the custom battle's";
    EXPECT_EQ(pref::read(guardadas, pref::ultmapa), 0);
}

}  // namespace
