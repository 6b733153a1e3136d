#include "platform/device/leaderboard.h"
#include "platform/device/reachability.h"
#include "platform/device/vibration.h"
#include "support/platform/log_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Device, AVibrationOnTheDesktopIsALogLineAndARecord) {
    test_support::log_capture log;
    const std::size_t before = plat::device::vibration_count();
    plat::device::vibrate();
    plat::device::vibrate();
    EXPECT_EQ(plat::device::vibration_count(), before + 2);
    EXPECT_TRUE(log.contains("vibrate"));
}

TEST(Device, ReachabilityFollowsItsSwitch) {
    auto& internet = plat::device::device_reachability();
    EXPECT_TRUE(internet.internet_reachable());
    internet.set_internet_reachable(false);
    EXPECT_FALSE(internet.internet_reachable());
    internet.set_internet_reachable(true);
    EXPECT_TRUE(internet.internet_reachable());
}

TEST(Device, TheLeaderboardKeepsTheScoresItTakes) {
    plat::device::local_leaderboard board;
    std::vector<bool> answers;
    board.report_score("wins", 12, [&](bool taken) { answers.push_back(taken); });
    board.set_taking(false);
    board.report_score("wins", 13, [&](bool taken) { answers.push_back(taken); });
    board.report_score("wins", 14, {});
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    ASSERT_EQ(board.reports().size(), 1u);
    EXPECT_EQ(board.reports()[0].board, "wins");
    EXPECT_EQ(board.reports()[0].score, 12);
    EXPECT_EQ(&plat::device::device_leaderboard(), &plat::device::device_leaderboard());
}

}  // namespace
