#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "advert_rig.h"
#include "app/menu/adsforgolds.h"
#include "profile/preference_keys.h"
#include "support/platform/temp_directory.h"

namespace {

using menu_test::advert_stand_ins;
using menu_test::menu_rig;

constexpr const char* advert_button = "botonadsforgold";
constexpr int frames_per_second = 50;

// What the store file holds, read back as the next run reads it.
plat::prefs_store reloaded(const menu_rig& r) { return plat::prefs_store(r.prefs.file()); }

// The app started and its consent answered, the main menu opened with `victorias` wins
// and its start-up panels closed; the gold before any advert.
int open_menu(menu_rig& r, std::int32_t victorias = 10) {
    pref::write(r.prefs, pref::fraccion, victorias);
    advert_stand_ins::start_app(r);
    r.load("tessavar");
    r.through_start_up();
    return pref::read(r.prefs, pref::gold);
}

bool advert_offered(menu_rig& r, int seconds = 20) {
    return r.run_until([&] { return r.shown(advert_button); }, seconds * frames_per_second);
}

// The reward grows by 5 a victory from 20 up to 150; a count below 0 counts as none.
TEST(AdsForGolds, TheRewardGrowsWithTheVictoriesUpTo150) {
    const struct {
        std::int32_t victorias;
        int gold;
    } rows[] = {{0, 20},   {1, 25},   {10, 70},   {25, 145},  {26, 150},
                {1000, 150}, {-3, 20}, {std::numeric_limits<std::int32_t>::max(), 150}};
    for (const auto& c : rows) EXPECT_EQ(advert_gold(c.victorias), c.gold) << c.victorias;
}

// The whole way of one advert: offered once an advert has loaded, the service started
// and loaded once; the stamp saved before the show; the stand-in advert over the black
// cover, its close only once the reward is earned; the reward credited once and saved;
// the next advert loaded, but not offered again in this visit. The wait of 120 s lasts
// across a restart, and a stamp ahead of the clock counts from now.
TEST(AdsForGolds, AnAdvertFromTheMenuPaysItsGoldOnceAndTheNextWaits120Seconds) {
    test_support::temp_directory folder;
    const auto store = folder.path() / "prefs";
    std::int64_t stamp = 0;
    {
        menu_rig r;
        advert_stand_ins s(r, store);
        const int before = open_menu(r);
        ASSERT_TRUE(advert_offered(r));
        EXPECT_EQ(r.text_at(advert_button), "Ads for 70 Gold");
        EXPECT_EQ(s.advert_count("load gold-unit"), 1) << "the service's first report loads, once";
        EXPECT_TRUE(r.shown("botonprivacy"));
        EXPECT_FALSE(r.shown("fondonegro"));

        stamp = s.now;
        ASSERT_TRUE(r.ui.tap(advert_button));
        EXPECT_FALSE(r.shown(advert_button));
        EXPECT_EQ(pref::read(reloaded(r), pref::vergoldforads), stamp) << "saved before the show";
        EXPECT_TRUE(r.shown("rewarded advert"));
        EXPECT_TRUE(r.shown("fondonegro"));
        EXPECT_FALSE(r.shown("rewarded advert/close"));
        s.now += 30;
        ASSERT_TRUE(r.run_until([&] { return r.shown("rewarded advert/close"); }, 6 * frames_per_second));
        EXPECT_EQ(pref::read(reloaded(r), pref::anadiroro), 70) << "the earned reward is saved at once";
        ASSERT_TRUE(r.ui.tap("rewarded advert/close"));
        r.frames(1);
        EXPECT_EQ(plat::find_by_path(r.e(), "rewarded advert"), nullptr);
        EXPECT_FALSE(r.shown("fondonegro"));
        r.frames(3 * frames_per_second);
        const plat::prefs_store saved = reloaded(r);
        EXPECT_EQ(pref::read(saved, pref::gold), before + 70);
        EXPECT_EQ(pref::read(saved, pref::anadiroro), 0);
        EXPECT_TRUE(s.advert_told("loaded #2"));

        s.now += 1000;
        r.frames(12 * frames_per_second);
        EXPECT_FALSE(r.shown(advert_button)) << "once in a visit";
    }
    for (const std::int64_t later : {119, 120}) {
        SCOPED_TRACE(later);
        menu_rig r;
        advert_stand_ins s(r, store);
        s.now = stamp + later;
        open_menu(r);
        EXPECT_EQ(advert_offered(r, 12), later >= 120);
    }
    // A clock set back a day waits 120 s from now, not a day.
    menu_rig r;
    advert_stand_ins s(r, store);
    s.now = stamp - 86400;
    open_menu(r);
    EXPECT_FALSE(advert_offered(r, 12));
    s.now += 120;
    EXPECT_TRUE(advert_offered(r, 1));
}

// Each way an advert ends: only the close or a failure to show ends it (a click leaves it
// playing); a reward after the close is still saved, credited with the close when it
// comes within half a second, left pending for the next crediting when later; a late
// second end of an advert neither ends the next one nor pays again; a failure to show
// pays nothing, restarts the wait and loads the next.
TEST(AdsForGolds, EachEndOfAnAdvertPaysWhatWasEarnedOnce) {
    struct row {
        const char* name;
        bool shows_fail;
        double reward_after_close;
        double repeat_end_after;
        bool click;
        int credited;
        int pending;
    };
    const row rows[] = {
        {"closed after its reward", false, -1.0, -1.0, false, 70, 0},
        {"clicked, then closed", false, -1.0, -1.0, true, 70, 0},
        {"rewarded just after the close", false, 0.2, -1.0, false, 70, 0},
        {"rewarded after the crediting", false, 2.0, -1.0, false, 0, 70},
        {"closed twice", false, -1.0, 1.5, false, 70, 0},
        {"failed to show", true, -1.0, -1.0, false, 0, 0},
        {"failed to show twice", true, -1.0, 1.5, false, 0, 0},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        test_support::temp_directory folder;
        menu_rig r;
        plat::device::advert_settings settings;
        settings.shows_fail = c.shows_fail;
        settings.reward_after_close = c.reward_after_close;
        settings.repeat_end_after = c.repeat_end_after;
        advert_stand_ins s(r, folder.path() / "prefs", advert_stand_ins::allowed(), settings);
        const int before = open_menu(r);
        ASSERT_TRUE(advert_offered(r));
        ASSERT_TRUE(r.ui.tap(advert_button));
        if (!c.shows_fail) {
            if (c.click) {
                r.frames(frames_per_second);
                ASSERT_TRUE(r.ui.tap("rewarded advert/learn more"));
                r.frames(2);
                EXPECT_TRUE(r.shown("rewarded advert")) << "a click does not end the advert";
                EXPECT_FALSE(s.advert_told("destroy #1"));
            }
            ASSERT_TRUE(r.run_until([&] { return r.shown("rewarded advert/close"); }, 6 * frames_per_second));
            ASSERT_TRUE(r.ui.tap("rewarded advert/close"));
        }
        r.frames(5 * frames_per_second);
        EXPECT_FALSE(r.shown("fondonegro"));
        EXPECT_EQ(plat::find_by_path(r.e(), "rewarded advert"), nullptr);
        const tienda& t = *tienda_of(r.e());
        ASSERT_TRUE(t.mobileadscargado) << "the next advert is loaded";
        EXPECT_EQ(t.rewardedAd->anuncio->number(), 2);
        const plat::prefs_store saved = reloaded(r);
        EXPECT_EQ(pref::read(saved, pref::gold), before + c.credited);
        EXPECT_EQ(pref::read(saved, pref::anadiroro), c.pending);
        EXPECT_EQ(pref::read(saved, pref::vergoldforads), s.now);
    }
}

// A load that brings no advert is asked for again by the button's routine, so the advert
// is offered once the service has one.
TEST(AdsForGolds, AFailedLoadIsRetriedUntilAnAdvertComes) {
    test_support::temp_directory folder;
    menu_rig r;
    plat::device::advert_settings settings;
    settings.loads_fail = true;
    advert_stand_ins s(r, folder.path() / "prefs", advert_stand_ins::allowed(), settings);
    open_menu(r);
    r.frames(12 * frames_per_second);
    EXPECT_FALSE(r.shown(advert_button));
    EXPECT_GE(s.advert_count("load failed: no advert to show"), 2);
    s.servicio.settings().loads_fail = false;
    EXPECT_TRUE(advert_offered(r, 12)) << "asked for again within 5 s, offered by the next look";
}

// Without consent the service is never started and no advert offered; the privacy
// options, shown where the service asks for them, let the player consent later, and the
// advert follows.
TEST(AdsForGolds, ConsentThroughThePrivacyOptionsBringsTheAdverts) {
    test_support::temp_directory folder;
    menu_rig r;
    advert_stand_ins s(r, folder.path() / "prefs", {plat::device::consent_mode::ask, true, 0.1});
    tienda& t = r.e().create_object("tienda").add_component<tienda>();
    t.prefs = &r.prefs;
    t.consentimiento = &r.consent;
    ASSERT_TRUE(r.run_until([&] { return r.shown("consent form"); }));
    ASSERT_TRUE(r.ui.tap("consent form/do not consent"));
    ASSERT_TRUE(t.esperacarga);
    EXPECT_FALSE(t.anuncios);
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    r.frames(12 * frames_per_second);
    EXPECT_FALSE(r.shown(advert_button));
    EXPECT_TRUE(s.servicio.history().empty()) << "never started";

    ASSERT_TRUE(r.ui.tap("botonprivacy"));
    ASSERT_TRUE(r.shown("privacy options"));
    ASSERT_TRUE(r.ui.tap("privacy options/consent"));
    EXPECT_TRUE(t.anuncios);
    EXPECT_TRUE(r.shown("botonprivacy")) << "refreshed after the form";
    EXPECT_TRUE(advert_offered(r, 12));
}

// The privacy button is there exactly where the service requires privacy options.
TEST(AdsForGolds, ThePrivacyButtonFollowsTheService) {
    for (const bool required : {true, false}) {
        test_support::temp_directory folder;
        menu_rig r;
        advert_stand_ins s(r, folder.path() / "prefs", {plat::device::consent_mode::not_required, required, 0.1});
        open_menu(r);
        EXPECT_EQ(r.shown("botonprivacy"), required);
    }
}

}  // namespace
