#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "app/menu/daily_gold.h"
#include "menu_rig.h"
#include "platform/device/app_quit.h"
#include "platform/device/share.h"
#include "platform/device/vibration.h"
#include "platform/ui/rect_transform.h"
#include "profile/preference_keys.h"
#include "support/platform/log_capture.h"

namespace {

using menu_test::menu_rig;


int hour_stamp_now() { return daily_gold::read_local(std::time(nullptr)).stamp; }

// A new installation: the first start pays 200 pending gold, which the start-up credits
// with the gold panel; the news follow, and only once both are closed do the battle
// buttons work.
TEST(MainMenu, AFirstStartCreditsItsGoldShowsTheNewsAndThenOpensTheBattles) {
    menu_rig r;
    r.load("tessavar");
    EXPECT_EQ(pref::read(r.prefs, pref::anadiroro), 200);
    EXPECT_EQ(pref::read(r.prefs, pref::date), hour_stamp_now());
    ASSERT_TRUE(r.run_until([&] { return r.shown("nuevooro"); }));
    EXPECT_EQ(pref::read(r.prefs, pref::gold), 200);
    EXPECT_EQ(pref::read(r.prefs, pref::anadiroro), 0);
    EXPECT_EQ(r.text_at("nuevooro/textozona"), "+200");
    r.menu().cargarpartida(0);
    EXPECT_FALSE(r.shown("tutorial")) << "nothing before the start-up has ended";
    r.frames(100);
    EXPECT_FALSE(r.shown("novedades")) << "the news wait for the gold panel";
    ASSERT_TRUE(r.ui.tap("nuevooro/cerrar"));
    ASSERT_TRUE(r.run_until([&] { return r.shown("novedades"); }));
    EXPECT_EQ(pref::read(r.prefs, pref::version), "10.1");
    EXPECT_FALSE(r.menu().finintro);
    ASSERT_TRUE(r.ui.tap("novedades/cerrar"));
    EXPECT_TRUE(r.menu().finintro);
    EXPECT_EQ(r.text_at("infoestado/oro/valorzona"), "200");
    EXPECT_EQ(r.text_at("infoestado/nombrezona"), "Waiting id");
    EXPECT_EQ(r.text_at("infoestado/nivel/valorzona"), "CHIEF");
    EXPECT_EQ(r.text_at("infoestado/ejercito/valorzona"), "14/15");
    ASSERT_TRUE(r.ui.tap("battle"));
    EXPECT_TRUE(r.shown("tutorial"));
    EXPECT_FALSE(r.menu().multiplayer);
    EXPECT_FALSE(r.shown("infoestado"));
    EXPECT_FALSE(r.shown("titulo"));
    ASSERT_TRUE(r.ui.tap("tutorial/battle2"));
    EXPECT_FALSE(r.shown("tutorial/battle2")) << "the continue button takes one tap";
}

// The online button leads through the tutorial's continue to the online menu, the
// offline button to the offline one.
TEST(MainMenu, EachBattleButtonLeadsToItsMenu) {
    for (const bool online : {true, false}) {
        menu_rig r;
        tienda& t = r.app_manager();
        r.load("tessavar");
        ASSERT_TRUE(r.through_start_up());
        ASSERT_TRUE(r.ui.tap(online ? "multiplayer" : "battle"));
        EXPECT_EQ(r.menu().multiplayer, online);
        ASSERT_TRUE(r.ui.tap("tutorial/battle2"));
        ASSERT_TRUE(r.run_until([&] { return !t.changing_scene(); }));
        ASSERT_NE(t.sceneHandle.get(), nullptr);
        EXPECT_EQ(t.sceneHandle->name(), online ? "battlesonline" : "battlesoffline");
    }
}

// A store of a player from before the daily gold: 30 wins, no stamp, campaign stage 0
// starts at stage 15 with the one-time unlock migration; 3 wins only get the stamp and
// the first gold. The news do not come back once seen.
TEST(MainMenu, AnUpgradedStoreMovesItsCampaignOnAndUnlocksOnce) {
    {
        menu_rig r;
        pref::write(r.prefs, pref::fraccion, 30);
        r.load("tessavar");
        EXPECT_EQ(pref::read(r.prefs, pref::stage), 15);
        EXPECT_EQ(pref::read(r.prefs, pref::actualizardatos), 1);
        ASSERT_TRUE(r.run_until([&] { return r.shown("nuevooro"); }));
        EXPECT_EQ(pref::read(r.prefs, pref::actualizardatos), 0) << "the migration ran with the crediting";
        EXPECT_EQ(r.text_at("infoestado/nivel/valorzona"), "SIR");
    }
    menu_rig r;
    pref::write(r.prefs, pref::fraccion, 3);
    pref::write(r.prefs, pref::version, "10.1");
    r.load("tessavar");
    EXPECT_EQ(pref::read(r.prefs, pref::stage), 0);
    EXPECT_EQ(pref::read(r.prefs, pref::actualizardatos), 0);
    ASSERT_TRUE(r.through_start_up());
    EXPECT_FALSE(r.shown("novedades"));
}

// Gold credited above the cap stands until the next menu start caps it; an advert's
// crediting while the start-up credits pays the pending gold once.
TEST(MainMenu, GoldIsCappedAtTheNextStartAndCreditedOnce) {
    menu_rig r;
    pref::write(r.prefs, pref::date, hour_stamp_now());
    pref::write(r.prefs, pref::dateyear, daily_gold::read_local(std::time(nullptr)).year);
    pref::write(r.prefs, pref::gold, 99900);
    pref::write(r.prefs, pref::anadiroro, 150);
    r.load("tessavar");
    r.menu().anadiroro_funcion();
    ASSERT_TRUE(r.run_until([&] { return r.shown("nuevooro"); }));
    r.frames(100);
    EXPECT_EQ(pref::read(r.prefs, pref::gold), 100050) << "credited once, not capped yet";
    EXPECT_EQ(r.text_at("infoestado/oro/valorzona"), "100050");
    r.e().load_scene(std::string("tessavar"));
    r.frames(1);
    EXPECT_EQ(pref::read(r.prefs, pref::gold), 99999);
}

// The help box: each status row, the king and the help button open their text; OK
// closes it.
TEST(MainMenu, EachHelpButtonShowsItsText) {
    menu_rig r;
    pref::write(r.prefs, pref::fraccion, 45);
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    struct caso {
        const char* boton;
        const char* empieza;
    };
    for (const caso c : {caso{"infoestado/ejercito", "Your army has 14 divisions."}, {"infoestado/oro", "You have 200 gold."},
                         {"infoestado/bloqueadas", "You have "}, {"infoestado/nivel", "45 BATTLES WON. LEVEL EARL 2."},
                         {"bayuda", "WELCOME TO ORMGARD ONLINE"}, {"infoestado/rey", "PREPARE YOUR ARMY FOR BATTLE"}}) {
        ASSERT_TRUE(r.ui.tap(c.boton)) << c.boton;
        r.frames(30);
        EXPECT_TRUE(r.shown("ayuda1")) << c.boton;
        EXPECT_EQ(r.text_at("ayuda1/textozona").rfind(c.empieza, 0), 0u) << r.text_at("ayuda1/textozona");
    }
    EXPECT_FLOAT_EQ(r.e().find_object("ayuda1")->get_component<plat::rect_transform>()->size().x, 900.0f);
    ASSERT_TRUE(r.ui.tap("ayuda1/cerrar"));
    EXPECT_FALSE(r.shown("ayuda1"));
}

// Opening the settings switches nothing; each switch writes and saves at once, the
// slider writes the quality, and with vibration off no button vibrates.
TEST(MainMenu, TheSettingsWriteTheirValuesAndOpeningThemChangesNothing) {
    menu_rig r;
    pref::write(r.prefs, pref::sonidos, 0);
    pref::write(r.prefs, pref::nombreusuario, "Ana");
    pref::write(r.prefs, pref::calidad, 0.2f);
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    ASSERT_TRUE(r.ui.tap("bconfiguracion"));
    ASSERT_TRUE(r.shown("configuracion"));
    EXPECT_EQ(pref::read(r.prefs, pref::sonidos), 0);
    EXPECT_EQ(pref::read(r.prefs, pref::vibracion), 1);
    EXPECT_FALSE(r.menu().sonidoconf->is_on());
    EXPECT_EQ(r.menu().nombreusuario->text(), "Ana");
    EXPECT_FLOAT_EQ(r.menu().calidad->value(), 0.2f);
    ASSERT_TRUE(r.ui.tap("configuracion/sonidoconf"));
    EXPECT_EQ(pref::read(r.prefs, pref::sonidos), 1);
    ASSERT_TRUE(r.ui.tap("configuracion/vibracionconf"));
    EXPECT_EQ(pref::read(r.prefs, pref::vibracion), 0);
    ASSERT_TRUE(r.ui.tap("configuracion/calidad"));
    EXPECT_NEAR(pref::read(r.prefs, pref::calidad), 0.5f, 0.02f) << "the middle of the bar";
    const std::size_t vibraciones = plat::device::vibration_count();
    ASSERT_TRUE(r.ui.tap("configuracion/cerrar"));
    ASSERT_TRUE(r.ui.tap("infoestado/oro"));
    EXPECT_EQ(plat::device::vibration_count(), vibraciones);
    EXPECT_FALSE(r.shown("configuracion"));
}

// Share sends its subject, text with the store link and chooser; each quit button and
// the back button end the app.
TEST(MainMenu, ShareAndTheQuitButtons) {
    menu_rig r;
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    ASSERT_TRUE(r.ui.tap("sharebutton"));
    const plat::device::share_request& enviado = plat::device::shares().back();
    EXPECT_EQ(enviado.type, "text/plain");
    EXPECT_EQ(enviado.subject, "Play Ormgard Online on your phone");
    EXPECT_EQ(enviado.text, "Get Ormgard Online game from this link: https://example.test/ormgard");
    EXPECT_EQ(enviado.chooser_title, "Share Ormgard online");
    r.frames(1);
    EXPECT_FALSE(r.menu().isProcessing) << "the focus came back";
    const auto quits = [&](const std::function<void()>& press) {
        plat::device::clear_quit_request();
        press();
        r.frames(1);
        const bool quit = plat::device::quit_requested();
        plat::device::clear_quit_request();
        return quit;
    };
    EXPECT_TRUE(quits([&] { r.ui.tap("finelegi2"); }));
    EXPECT_TRUE(quits([&] { r.input.inject_key(plat::key::escape, true); }));
    r.input.inject_key(plat::key::escape, false);
    EXPECT_TRUE(quits([&] {
        r.ui.tap("bconfiguracion");
        r.ui.tap("configuracion/salir");
    }));
}

// Laid out for a wide phone: the battle buttons in a row an eighth of the screen below
// its middle, the status panel and the corner buttons by the screen's width and height.
TEST(MainMenu, TheLayoutScalesWithTheScreen) {
    menu_rig r;
    plat::screen::set_size(2400, 1080);
    r.load("tessavar");
    const auto at = [&](const char* n) { return r.e().find_object(n, true)->get_component<plat::rect_transform>()->anchored_position(); };
    const auto scale = [&](const char* n) { return r.e().find_object(n, true)->transform().local_scale(); };
    EXPECT_EQ(at("multiplayer"), plat::vec2(-800.0f, -135.0f));
    EXPECT_EQ(at("ranking"), plat::vec2(800.0f, -135.0f));
    EXPECT_FLOAT_EQ(scale("battle").x, 1.6f / 1.62f);
    EXPECT_EQ(at("infoestado"), plat::vec2(105.0f, -108.0f));
    EXPECT_FLOAT_EQ(scale("infoestado").x, 0.8f * 1.6f);
    EXPECT_EQ(at("sharebutton"), plat::vec2(-62.0f * 1.6f, -162.0f * 1.6f));
    EXPECT_FLOAT_EQ(scale("barraa").y, 1.6f);
    EXPECT_FLOAT_EQ(scale("barraa").x, 1.0f);
    EXPECT_FLOAT_EQ(scale("imageninicio").x, 1080.0f / 438.0f);
    plat::screen::set_size(1280, 720);
}

}  // namespace
