#include <gtest/gtest.h>

#include <string>

#include "../menu/menu_rig.h"
#include "app/ranking/ranking_time.h"
#include "profile/preference_keys.h"
#include "online_battle.h"
#include "ranking_views.h"
#include "scripted_rankings.h"

namespace {

const char* const names[] = {"Aldric", "Brenna", "Cedric", "Dagny", "Eirik", "Freya", "Gunnar", "Hilda",
                             "Ivar", "Jorunn", "Knut", "Liv"};

// Ten rows from position 21, the wins falling from 80; the page starts at offset 20.
std::string page_around_the_player() {
    std::string text;
    for (int i = 0; i < 10; ++i) {
        text += std::to_string(21 + i) + "-" + std::to_string(300 + i) + "-" + std::to_string(80 - 3 * i) + "-" +
                std::to_string(12 - i) + "-" + names[i] + "_";
    }
    return text + "20";
}

// Twelve players of the last hour, the player fourth.
std::string last_hour() {
    std::string text;
    for (int i = 0; i < 12; ++i) {
        const std::string id = i == 3 ? "42" : std::to_string(500 + i);
        text += "0-" + id + "-" + std::to_string(15 - i) + "-" + (i == 3 ? "Kaldrin" : names[i]) + "_";
    }
    return text + "12";
}

// The main menu's ranking panel with a page around the player, then its hourly online
// list, drawn offscreen; the pictures are written to the working folder.
TEST(RankingPictures, ThePageAroundThePlayerAndTheHourlyList) {
    test_support::late_rankings late;
    DRAWN_MENU_RIG(r, late.factory());
    test_support::scripted_rankings& rankings = late.on(r.e());
    rankings.now.tm_yday = 100;
    rankings.now.tm_hour = 10;
    pref::write(r.prefs, pref::dbuser, "42");
    pref::write(r.prefs, pref::nombreusuario, "Kaldrin");
    pref::write(r.prefs, pref::fraccion, 57);
    pref::write(r.prefs, pref::vicrec, 6);
    pref::write(r.prefs, pref::vic, 3);
    pref::write(r.prefs, pref::dateupdate, hour_stamp(rankings.now));
    pref::write(r.prefs, pref::rankingt, 29);
    pref::write(r.prefs, pref::rankingc, 112);
    pref::write(r.prefs, pref::totalusuarios, 1340);
    rankings.web.replies = {{page_around_the_player(), ""}, {last_hour(), ""}};
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    r.frames(100);
    EXPECT_TRUE(r.write("ranking_title_line.png"));
    ASSERT_TRUE(r.ui.tap("ranking"));
    r.frames(3);
    EXPECT_TRUE(r.write("ranking_panel.png"));
    ASSERT_TRUE(r.ui.tap("panelranking/bonline"));
    r.frames(3);
    EXPECT_TRUE(r.write("ranking_hourly.png"));
    EXPECT_EQ(rankings.web.urls.size(), 2u);
}

// The results of an online win with the battle's hourly list over the field, the
// player's row reading "YOU".
TEST(RankingPictures, TheHourlyListInTheResultsOfAnOnlineWin) {
    test_support::late_rankings late;
    DRAWN_MENU_RIG(r, late.factory());
    test_support::scripted_rankings& rankings = late.on(r.e());
    pref::write(r.prefs, pref::dbuser, "42");
    rankings.web.replies = {{"", ""}, {last_hour(), ""}};
    control::battle_manager* m = test_support::open_small_battle(r);
    ASSERT_NE(m, nullptr);
    test_support::win_online(*m);
    ASSERT_TRUE(r.ui.tap("Canvas/branking"));
    r.frames(30);
    ASSERT_TRUE(r.shown("Canvas/onlinebattle"));
    EXPECT_EQ(r.text_at("Canvas/onlinebattle/tabla/contenido/Text"), "Congratulations you are in the position 4.");
    EXPECT_TRUE(r.write("ranking_battle_hourly.png"));
    EXPECT_EQ(test_support::tipos_of(rankings.web.urls), (std::vector<std::string>{"creargame", "ranking"}));
}

}  // namespace
