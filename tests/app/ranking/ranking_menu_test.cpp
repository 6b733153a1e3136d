/*
 * Drives the ranking menu with a recording view in place of the drawn panels and with scripted web
 * replies, so a press can be checked by its clicks, its requests and the state it leaves. A press
 * starts a task on the runner's engine, so its outcome shows only after some frames have run. A
 * reply queued in web.replies before a press answers that press's request, while with none queued
 * the request stays held until answer_held. Both iniciarboton and view.loading tell whether a load
 * is still on its way.
 */
#include "app/ranking/ranking_menu.h"

#include "platform/device/reachability.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"
#include "ranking_views.h"
#include "scripted_web.h"
#include "support/platform/log_capture.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using test_support::tipos_of;

// Builds a page reply as the server words it: position, id, wins, streak and an empty name per
// row, then the page's offset after the last "_". rows_of(10, 10) runs from "11-111-489-1-_" to
// "20-120-480-1-_" and ends in "10".
std::string rows_of(int count, int offset) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int pos = offset + i + 1;
        text += std::to_string(pos) + "-" + std::to_string(100 + pos) + "-" + std::to_string(500 - pos) + "-1-_";
    }
    return text + std::to_string(offset);
}

// The menu's ranking on a scripted web, with no server.
class RankingMenu : public testing::Test {
protected:
    // The order matters: the client is built from prefs and the menu from the client, so each must
    // exist before the next line dereferences it. The player id is stored before either is made.
    void SetUp() override {
        prefs = std::make_unique<plat::prefs_store>(folder.path() / "prefs");
        pref::write(*prefs, pref::dbuser, "42");
        pref::write(*prefs, pref::fraccion, 3);
        client = std::make_unique<ranking_client>(web.get(), *prefs, ranking_client_settings{"https://ranking.test", "test-access-1", {}},
                                                  [] { return std::tm{}; }, board);
        menu = std::make_unique<ranking_menu>(*client, view, internet,
                                              [this](plat::task<> t) { runner.engine().start_task(std::move(t)); });
    }
    // Each frame advances 0.1 s, so the default three cover a queued reply and 25 pass the 2 s
    // layout wait.
    void frames(int n = 3) { runner.run_frames(n, 0.1); }

    // Members are destroyed in reverse order, so the menu goes first, then the client, the
    // preferences, the web and its runner, and the folder last. The web takes the runner's main
    // thread when constructed, so the runner has to be declared above it.
    test_support::temp_directory folder;
    plat::headless_runner runner;
    test_support::scripted_web web{runner.engine().main_thread()};
    plat::device::local_leaderboard board;
    plat::device::reachability_switch internet;
    std::unique_ptr<plat::prefs_store> prefs;
    std::unique_ptr<ranking_client> client;
    test_support::recording_menu_view view;
    std::unique_ptr<ranking_menu> menu;
};

TEST_F(RankingMenu, ThePanelButtonsWaitForTheMenuAndForTheLoadOnTheWay) {
    view.intro_done = false;
    menu->verranking();
    EXPECT_FALSE(view.ranking_panel) << "nothing before the menu's start-up has ended";
    EXPECT_EQ(view.clicks, 0);

    view.intro_done = true;
    menu->verranking();
    frames();
    EXPECT_TRUE(view.ranking_panel);
    EXPECT_EQ(view.clicks, 1);
    ASSERT_EQ(tipos_of(web.urls), std::vector<std::string>{"ranking"});
    EXPECT_FALSE(menu->iniciarboton);
    EXPECT_TRUE(view.loading);
    EXPECT_FALSE(view.page_buttons);

    // All six presses arrive while iniciarboton is false, so they neither send nor click: one URL
    // and one click remain.
    menu->verrankingseguidas();
    menu->vertop();
    menu->bnext();
    menu->bprev();
    menu->inicio_online();
    menu->verranking();
    frames();
    EXPECT_EQ(web.urls.size(), 1u) << "no second load while one is on the way";
    EXPECT_EQ(view.clicks, 1);

    web.answer_held({rows_of(10, 0), {}});
    frames();
    EXPECT_TRUE(menu->iniciarboton);
    EXPECT_FALSE(view.loading);
    EXPECT_TRUE(view.page_buttons) << "the page buttons show once a page is up";
    EXPECT_EQ(view.ranking_title, "TOTAL WINS RANKING");
    EXPECT_EQ(view.page.size(), 10u);
    EXPECT_FALSE(menu->finalr);
}

TEST_F(RankingMenu, ThePageButtonsStepByTenAndStopAtTheLastPage) {
    // Every page below is cached in turn: a cached page serves only the offset it starts at.
    struct step {
        void (ranking_menu::*press)();
        std::string reply;  // "" when no request may go out
        // Also the offset the menu must hold after the press, so steps that send nothing need it
        // too.
        std::int64_t offset_sent;
        bool finalr;
    };
    // The third page has 7 rows, fewer than ten, so finalr is set and the next bnext stays at 20.
    // Going back to 10 needs a request because the cache now holds the page at 20. The last bprev
    // cannot go below 0, where the cached page already starts.
    const step steps[] = {
        {&ranking_menu::vertop, rows_of(10, 0), 0, false},
        {&ranking_menu::bnext, rows_of(10, 10), 10, false},
        {&ranking_menu::bnext, rows_of(7, 20), 20, true},
        {&ranking_menu::bnext, "", 20, true},
        {&ranking_menu::bprev, rows_of(10, 10), 10, false},
        {&ranking_menu::bprev, rows_of(10, 0), 0, false},
        // The cached page starts where this one would: it serves again.
        {&ranking_menu::bprev, "", 0, false},
    };
    int k = 0;
    for (const auto& s : steps) {
        const std::size_t before = web.urls.size();
        if (!s.reply.empty()) web.replies.push_back({s.reply, {}});
        (menu.get()->*s.press)();
        frames();
        EXPECT_EQ(web.urls.size(), before + (s.reply.empty() ? 0 : 1)) << "step " << k;
        if (!s.reply.empty()) {
            // The "&" on both sides pins whole values: offset 1 or modo 10 would not match.
            EXPECT_NE(web.urls.back().find("&offset=" + std::to_string(s.offset_sent) + "&modo=1&"), std::string::npos)
                << "step " << k;
        }
        EXPECT_EQ(menu->offset, s.offset_sent) << "step " << k;
        EXPECT_EQ(menu->finalr, s.finalr) << "step " << k;
        ++k;
    }
    EXPECT_EQ(view.clicks, 7) << "every press clicks, the one that loads nothing too";
}

TEST_F(RankingMenu, WithoutInternetTheMenuSendsNothingButTheHourlyListStillTries) {
    internet.set_internet_reachable(false);
    runner.engine().start_task(menu->start_up());
    frames(25);
    EXPECT_EQ(view.layouts, 1) << "the layout waits 2 s, then happens anyway";
    menu->verranking();
    menu->vertop();
    frames();
    EXPECT_TRUE(view.ranking_panel);
    // Checked before inicio_online, which does send. That its request goes out also shows that the
    // two offline presses left no load pending, since a pending one would have blocked it.
    EXPECT_TRUE(web.urls.empty());

    web.replies.push_back({{}, "Could not resolve hostname"});
    menu->inicio_online();
    frames();
    EXPECT_EQ(tipos_of(web.urls), std::vector<std::string>{"ranking"});
    EXPECT_TRUE(view.online_panel);
    EXPECT_EQ(view.hourly.status, "Connection error.");
    EXPECT_TRUE(menu->iniciarboton);
}

TEST_F(RankingMenu, AFailedPageLogsTheErrorAndGivesTheButtonsBack) {
    // Has to exist before the press, or the error would be logged with nothing capturing it.
    test_support::log_capture log;
    web.replies.push_back({{}, "Timeout was reached"});
    menu->verranking();
    frames();
    EXPECT_TRUE(log.contains("There was an error getting the high score: Timeout was reached"));
    EXPECT_TRUE(menu->iniciarboton);
    EXPECT_FALSE(view.loading);
    EXPECT_TRUE(view.page.empty());
    EXPECT_EQ(pref::read(*prefs, pref::ranking_page("victorias", 0)), "") << "nothing stored";
}

TEST_F(RankingMenu, WithSoundOffTheRankingStopsClickingOnceOpened) {
    pref::write(*prefs, pref::sonidos, 0);
    // Closing the hourly list before the ranking has been opened still clicks, although sound is
    // stored as off. After verranking neither that press nor quitarrank adds a click, so the count
    // stays at 1.
    menu->closeonline();
    EXPECT_EQ(view.clicks, 1);
    internet.set_internet_reachable(false);
    menu->verranking();
    menu->quitarrank();
    EXPECT_EQ(view.clicks, 1);
    EXPECT_FALSE(view.ranking_panel);
}

}  // namespace
