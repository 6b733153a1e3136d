/*
 * Checks how the device services behave on a desktop: vibration and sharing leave a log line and a
 * record, and the others keep their state in memory. Apart from the local leaderboard, that state
 * is reached through free functions and outlasts a single test. The tests therefore measure counts
 * against an earlier value, put switches back and remove the listeners they add.
 */
#include "platform/device/app_focus.h"
#include "platform/device/clipboard.h"
#include "platform/device/leaderboard.h"
#include "platform/device/share.h"
#include "platform/device/reachability.h"
#include "platform/device/vibration.h"
#include "support/platform/log_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Device, AVibrationOnTheDesktopIsALogLineAndARecord) {
    test_support::log_capture log;
    // Other tests may have vibrated before, so the expectation is a difference and not a total.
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
    // The switch is shared, and the first expectation of this test relies on finding it on.
    internet.set_internet_reachable(true);
    EXPECT_TRUE(internet.internet_reachable());
}

TEST(Device, TheLeaderboardKeepsTheScoresItTakes) {
    plat::device::local_leaderboard board;
    std::vector<bool> answers;
    board.report_score("wins", 12, [&](bool taken) { answers.push_back(taken); });
    // While this is off a score is answered with false and not stored, so three reports leave one
    // entry.
    board.set_taking(false);
    board.report_score("wins", 13, [&](bool taken) { answers.push_back(taken); });
    // An empty callback has to be accepted; this report adds nothing to answers.
    board.report_score("wins", 14, {});
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    ASSERT_EQ(board.reports().size(), 1u);
    EXPECT_EQ(board.reports()[0].board, "wins");
    EXPECT_EQ(board.reports()[0].score, 12);
    EXPECT_EQ(&plat::device::device_leaderboard(), &plat::device::device_leaderboard());
}

// A desktop's share is a log line with what a phone's sheet would show; the text lands on
// the clipboard and, the sheet closing at once, the focus comes back.
TEST(Device, AShareIsALogLineTheClipboardAndTheFocusBack) {
    test_support::log_capture log;
    int regained = 0;
    // The listener holds a reference to a local, so it has to be removed before the test ends.
    const auto id = plat::device::on_focus_regained([&] { ++regained; });
    const std::size_t before = plat::device::shares().size();
    plat::device::share({"text/plain", "Play it", "Get it here: x", "Share it"});
    ASSERT_EQ(plat::device::shares().size(), before + 1);
    EXPECT_EQ(plat::device::shares().back().chooser_title, "Share it");
    EXPECT_TRUE(log.contains("\"Play it\""));
    EXPECT_TRUE(log.contains("\"Get it here: x\""));
    EXPECT_TRUE(log.contains("\"Share it\""));
    EXPECT_EQ(plat::device::clipboard_text(), "Get it here: x");
    EXPECT_EQ(regained, 1);
    plat::device::remove_focus_listener(id);
    plat::device::notify_focus_regained();
    EXPECT_EQ(regained, 1) << "a removed listener hears nothing";
}

// A listener may remove itself while the focus event runs; the others still hear it.
TEST(Device, AFocusListenerMayRemoveItselfWhileItRuns) {
    std::vector<int> heard;
    // Declared ahead of the registration because the listener needs its own id, which is known
    // only once on_focus_regained has returned. Capturing it by reference lets the listener read
    // the value assigned afterwards.
    plat::device::focus_listener_id first = 0;
    first = plat::device::on_focus_regained([&] {
        heard.push_back(1);
        plat::device::remove_focus_listener(first);
    });
    const auto second = plat::device::on_focus_regained([&] { heard.push_back(2); });
    plat::device::notify_focus_regained();
    // The first event reaches both listeners, giving 1 and 2. The first has removed itself by
    // then, so this one adds just another 2.
    plat::device::notify_focus_regained();
    plat::device::remove_focus_listener(second);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

TEST(Device, TheClipboardKeepsTheLastText) {
    plat::device::set_clipboard_text("12345678");
    plat::device::set_clipboard_text("87654321");
    EXPECT_EQ(plat::device::clipboard_text(), "87654321");
}

}  // namespace
