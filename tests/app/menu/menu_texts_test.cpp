/*
 * Checks the daily gold rules and the menu's wording through direct calls, with the figures passed
 * in as arguments and no menu scene loaded. A bonus call takes the stored stamp and year plus a
 * clock reading, and its outcome holds the stamp and year to store next, so one outcome can feed
 * the following call. Most texts are compared whole, so a changed word, space or line break there
 * must be changed here too.
 */
#include "app/menu/daily_gold.h"
#include "app/menu/menu_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using daily_gold::clock_reading;

// Hours since the previous menu start pay 0, 10, 50 or 100; the first start 200.
TEST(DailyGold, TheBonusFollowsTheHoursSinceThePreviousMenuStart) {
    struct caso {
        int horas;
        int oro;
    };
    // The hours sit on both sides of each step: 1 and 2, 10 and 11, 24 and 25.
    for (const caso c : {caso{0, 0}, {1, 0}, {2, 10}, {10, 10}, {11, 50}, {24, 50}, {25, 100}, {900, 100}}) {
        const daily_gold::outcome o = daily_gold::bonus(1000, 2026, {1000 + c.horas, 2026});
        EXPECT_EQ(o.bonus, c.oro) << c.horas << " hours";
        EXPECT_EQ(o.date, 1000 + c.horas);
        EXPECT_FALSE(o.first_start);
    }
    // A stamp and year of -1 stand for nothing stored yet.
    const daily_gold::outcome primera = daily_gold::bonus(-1, -1, {77, 2026});
    EXPECT_EQ(primera.bonus, 200);
    EXPECT_TRUE(primera.first_start);
    EXPECT_EQ(primera.date, 77);
    EXPECT_EQ(primera.year, 2026);
}

// The new year pays a new day; a clock set back pays nothing and keeps the later stamp,
// so setting it forward again pays nothing either.
TEST(DailyGold, ANewYearPaysButAClockSetBackDoesNot) {
    // Hour 20 of 31 December, days counted from 0. The reading 3 in 2027 is only 7 hours later,
    // which within one year would pay 10.
    const int diciembre = 364 * 24 + 20;
    EXPECT_EQ(daily_gold::bonus(diciembre, 2026, {3, 2027}).bonus, 100);
    const daily_gold::outcome atras = daily_gold::bonus(2000, 2026, {1990, 2026});
    EXPECT_EQ(atras.bonus, 0);
    EXPECT_EQ(atras.date, 2000);
    EXPECT_EQ(atras.year, 2026);
    // One hour past the kept 2000 pays 0; had 1990 been kept, these 11 hours would pay 50.
    EXPECT_EQ(daily_gold::bonus(atras.date, atras.year, {2001, 2026}).bonus, 0);
    // By stamps alone this is 1000 hours forward; the lower year decides.
    EXPECT_EQ(daily_gold::bonus(2000, 2027, {3000, 2026}).bonus, 0) << "a year set back";
    // A store from before the year was kept cannot tell a new year from a set-back.
    EXPECT_EQ(daily_gold::bonus(2000, -1, {5, 2027}).bonus, 0);
    // A leap year ends at 365 * 24 + 23 = 8783, so 99999 is not taken for a clock set back.
    EXPECT_EQ(daily_gold::bonus(99999, 2026, {5, 2026}).bonus, 100) << "a stamp no clock gives";
}

TEST(DailyGold, TheHourStampIsTheDayOfTheYearTimes24PlusTheHour) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 1;  // 2 February, 13:30
    t.tm_mday = 2;
    t.tm_hour = 13;
    t.tm_min = 30;
    // Lets mktime work out daylight saving for the date; a fixed 0 could shift the hour where
    // February has summer time.
    t.tm_isdst = -1;
    const clock_reading r = daily_gold::read_local(std::mktime(&t));
    // 2 February is day 32 counting from 0, so the stamp is 781.
    EXPECT_EQ(r.stamp, 32 * 24 + 13);
    EXPECT_EQ(r.year, 2026);
}

TEST(MenuTexts, RankTitlesGoByTwentyWins) {
    struct caso {
        int v;
        const char* titulo;
    };
    for (const caso c : {caso{0, "CHIEF"}, {19, "CHIEF"}, {20, "SIR"}, {39, "SIR"}, {40, "EARL"}, {59, "EARL"}, {60, "KING"},
                         {79, "KING"}, {80, "EMPEROR"}, {250, "EMPEROR"}}) {
        EXPECT_EQ(menu_texts::rank_title(c.v), c.titulo) << c.v;
    }
}

TEST(MenuTexts, TheHelpTextsFollowTheFigures) {
    menu_texts::help_facts d;
    d.divisions = 9;
    d.gold = 480;
    d.victorias = 45;
    d.locked = 30;
    EXPECT_EQ(menu_texts::help_text(1, d),
              "Your army has 9 divisions. You can put 6 more.\nGo to the army section to put divisions, remove them and change them.");
    d.divisions = 15;
    EXPECT_EQ(menu_texts::help_text(1, d), "Your army has 15 divisions. The maximum is 15.\nTo put divisions in your army, "
                                           "remove them and change them go to the ARMY section.");
    EXPECT_EQ(menu_texts::help_text(2, d), "You have 480 gold. Use the gold in the ARMY section to unlock troops.\nYou can "
                                           "get more gold by fighting battles.");
    d.affordable = 2;
    EXPECT_EQ(menu_texts::help_text(2, d), "You have 480 gold. You can use it now to unlock 2 new troops in the ARMY "
                                           "section.\nYou can get more gold by fighting battles.");
    EXPECT_EQ(menu_texts::help_text(3, d),
              "You have 30 troops locked.\nIn the ARMY section you can see the locked troops and buy them to unlock them.");
    const std::string escala = "\n * 0 Wins: CHIEF * 20 Wins: SIR * 40 Wins: EARL\n * 60 Wins: KING * 80 Wins: EMPEROR";
    // 45 / 20 gives level 2, and the next title starts at 60, 15 wins away.
    EXPECT_EQ(menu_texts::help_text(4, d), "45 BATTLES WON. LEVEL EARL 2.\n15 wins to level up.\n" + escala);
    // The number keeps rising after the last title: 100 / 20 is 5.
    d.victorias = 100;
    EXPECT_EQ(menu_texts::help_text(4, d), "100 BATTLES WON. LEVEL EMPEROR 5.\n" + escala)
        << "no level to go up to at the top rank";
    EXPECT_EQ(menu_texts::help_text(5, d).substr(0, 26), "WELCOME TO ORMGARD ONLINE\n");
    EXPECT_EQ(menu_texts::help_text(6, d), "PREPARE YOUR ARMY FOR BATTLE\nFrom the ARMY section you can choose the divisions "
                                           "that make up your army, their position and their formation.");
    EXPECT_EQ(menu_texts::help_text(0, d).size(), 452u);
    EXPECT_EQ(menu_texts::help_text(7, d), "");
    EXPECT_EQ(menu_texts::title_line(12, 3, 7), "12 WINS   3 CONSECUTIVE WINS   RECORD 7\n");
}

}  // namespace
