#include "app/battle_job.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "platform/prefs/prefs_store.h"
#include "support/platform/temp_directory.h"
#include "profile/preference_keys.h"

namespace {

// A king and two infantry divisions: the generated opponent is about as large, and the
// battle short.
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
    r.code = run_battle_job(options, online_settings{}, prefs, out, err);
    r.out = out.str() + err.str();
    return r;
}

// The machine plays both sides to the end; the results' survivors are those the
// simulation counts, and the same battle again shows the same figures.
TEST(BattleJob, AMachineAgainstMachineBattleReachesItsResults) {
    test_support::temp_directory a;
    test_support::temp_directory b;
    const job_run primera = run_headless(a);
    ASSERT_EQ(primera.code, 0) << primera.out;
    // The last progress line is the tick the battle was decided at.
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
    // The rewards were stored: a win's or a loss's gold is pending.
    plat::prefs_store guardadas(a.path() / "preferences");
    guardadas.load();
    EXPECT_EQ(pref::read(guardadas, pref::anadiroro), c[1] == "won" ? 150 : 20);
}

}  // namespace
