#include <gtest/gtest.h>

#include "advert_rig.h"
#include "profile/preference_keys.h"
#include "support/platform/temp_directory.h"

namespace {

// The main menu with its gold advert offered, and the stand-in advert playing over it
// once its reward is earned; the pictures are written to the working folder.
TEST(AdvertPictures, TheMenuOffersTheAdvertAndTheAdvertCoversTheWindow) {
    DRAWN_MENU_RIG(r);
    test_support::temp_directory folder;
    menu_test::advert_stand_ins s(r, folder.path() / "prefs");
    pref::write(r.prefs, pref::fraccion, 10);
    menu_test::advert_stand_ins::start_app(r);
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    ASSERT_TRUE(r.run_until([&] { return r.shown("botonadsforgold"); }, 1000));
    r.frames(50);
    EXPECT_TRUE(r.write("main_menu_advert.png"));
    const plat::rgba8 boton = r.picture().pixel(540, 610);
    EXPECT_GT(int(boton[0]), int(boton[2]) + 60) << "the gold advert button";

    ASSERT_TRUE(r.ui.tap("botonadsforgold"));
    ASSERT_TRUE(r.run_until([&] { return r.shown("rewarded advert/close"); }, 400));
    r.frames(2);
    EXPECT_TRUE(r.write("rewarded_advert.png"));
    const plat::rgba8 fondo = r.picture().pixel(100, 100);
    EXPECT_LT(int(fondo[0]), 60) << "the advert covers the menu";
    EXPECT_GT(int(fondo[2]), int(fondo[0])) << "in the advert's blue";
}

// The consent form over the start-up, as a player first sees it.
TEST(AdvertPictures, TheConsentFormAsksOverTheWholeWindow) {
    DRAWN_MENU_RIG(r);
    test_support::temp_directory folder;
    menu_test::advert_stand_ins s(r, folder.path() / "prefs", {plat::device::consent_mode::ask, true, 0.1});
    tienda& t = r.e().create_object("tienda").add_component<tienda>();
    t.prefs = &r.prefs;
    t.consentimiento = &r.consent;
    ASSERT_TRUE(r.run_until([&] { return r.shown("consent form"); }));
    r.frames(2);
    EXPECT_TRUE(r.write("consent_form.png"));
    const plat::rgba8 fondo = r.picture().pixel(100, 100);
    EXPECT_GT(int(fondo[0]), 200) << "the form's light page";
    ASSERT_TRUE(r.ui.tap("consent form/consent"));
    EXPECT_TRUE(t.esperacarga);
}

}  // namespace
