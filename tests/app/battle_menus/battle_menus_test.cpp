/*
 * Works the offline and online battle menus through their buttons and checks what they hand to the
 * app manager: the battle type, the custom composition, and the private code with its creator
 * flag. A test writes the preferences it needs before loading the scene, taps its way through,
 * then reads the manager's fields and whether a scene change has begun. Since a started battle
 * leaves the menu, cases that go on afterwards use a fresh rig or wait for the change to finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/battle_menus/battlesoffline.h"
#include "app/battle_menus/battlesonline.h"
#include "app/battle_menus/private_code.h"
#include "platform/core/random.h"
#include "platform/device/clipboard.h"
#include "platform/device/vibration.h"
#include "platform/ui/dropdown.h"
#include "profile/preference_keys.h"
#include "support/platform/log_capture.h"
#include "../menu/menu_rig.h"

namespace {

using menu_test::menu_rig;


TEST(PrivateCode, ACodeIsEightDigitsDrawnInItsRangeAndOnlyEightDigitsAreRead) {
    plat::random rng(7);
    for (int i = 0; i < 2000; ++i) {
        const int c = private_code::draw(rng);
        // With these bounds a drawn code has eight digits and no leading zero, so its plain
        // decimal text parses back.
        ASSERT_GE(c, 10000000);
        ASSERT_LT(c, 99999999);
    }
    EXPECT_EQ(private_code::parse("12345678"), 12345678);
    // Typed codes may start with zeros; the value is just the number, 42.
    EXPECT_EQ(private_code::parse("00000042"), 42);
    // Length alone is not enough: the texts with a sign or a leading space have eight characters,
    // and a lenient number parser would accept them. Digits of another script are refused too.
    for (const char* mal : {"1234567", "123456789", "1234567a", "-1234567", "+1234567", " 1234567", "١٢٣٤٥٦٧٨", ""}) {
        EXPECT_FALSE(private_code::parse(mal).has_value()) << mal;
    }
}

// The stage the campaign stands at, and its gold, up to 200 from stage 49.
TEST(OfflineMenu, TheStoryTabShowsTheNextStageAndItsGold) {
    struct caso {
        int stage;
        const char* linea;
        const char* oro;
    };
    // The stored stage counts from 0 and the text from 1. The gold in these cases fits 100 plus 2
    // for each stage shown: stored 48 shows 49 and gives 100 + 98 = 198.
    for (const caso c : {caso{0, "Battle stage 1", "+102"}, {48, "Battle stage 49", "+198"}, {49, "Battle stage 50", "+200"}}) {
        menu_rig r;
        pref::write(r.prefs, pref::stage, c.stage);
        r.load("battlesoffline");
        EXPECT_EQ(r.text_at("stagezona"), c.linea);
        EXPECT_EQ(r.text_at("window/window_orozona"), c.oro);
        // Skips the 13 characters of "Battle stage ", leaving the number for the window's
        // differently worded title.
        EXPECT_EQ(r.text_at("window/window_titulozona"), std::string("2VS Battle Stage ") + (c.linea + 13));
        EXPECT_EQ(r.text_at("window/window_contenidozona").substr(0, 11), "Story mode.");
    }
}

// The composer holds at most 14 divisions; a minus on an empty kind changes nothing; a
// custom battle hands its composition, map and faction to the app manager, and one of no
// divisions starts too. Every button of the menu is pressed through the screen.
TEST(OfflineMenu, TheCustomComposerAndItsHandOver) {
    menu_rig r;
    tienda& t = r.app_manager();
    r.load("battlesoffline");
    auto& m = r.controller<battlesoffline>();
    r.frames(60);  // the cover has slid away
    EXPECT_FALSE(r.shown("fondonegro"));
    ASSERT_TRUE(r.ui.tap("tab2"));
    EXPECT_EQ(m.tipo, 1);
    EXPECT_TRUE(r.shown("contenido2"));
    EXPECT_FALSE(r.shown("contenido"));
    EXPECT_TRUE(m.t2->is_on());
    EXPECT_FALSE(m.t1->is_on());
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(r.ui.tap("archers/mas"));
    // Ten archers and four of these kinds make 14, so the plus refused is the last one, lanceros,
    // which stays at 0.
    for (const char* fila : {"infantry", "hinfantry", "cavalry", "magos", "lanceros"}) ASSERT_TRUE(r.ui.tap(std::string(fila) + "/mas"));
    EXPECT_EQ(m.composicion.cbtotal, 14) << "the fifteenth plus is refused";
    EXPECT_EQ(m.composicion.cbarcher, 10);
    EXPECT_EQ(m.composicion.cblancero, 0);
    EXPECT_EQ(r.text_at("archers/valor"), "10");
    ASSERT_TRUE(r.ui.tap("lanceros/menos"));
    EXPECT_EQ(m.composicion.cbtotal, 14) << "a minus on a kind at 0";
    // Four kinds go back to 0 and one archer leaves: 14 - 4 - 1 = 9, all of them archers.
    for (const char* fila : {"infantry", "hinfantry", "cavalry", "magos"}) ASSERT_TRUE(r.ui.tap(std::string(fila) + "/menos"));
    ASSERT_TRUE(r.ui.tap("archers/menos"));
    EXPECT_EQ(m.composicion.cbtotal, 9);
    EXPECT_EQ(r.text_at("archers/valor"), "9");
    ASSERT_TRUE(r.ui.tap("mapal"));
    ASSERT_TRUE(r.e().find_object("mapal")->get_component<plat::dropdown>()->is_open());
    // The choice is set on the component instead of tapping an entry, and the list is closed
    // before the next tap.
    r.e().find_object("mapal")->get_component<plat::dropdown>()->set_value(5);
    r.e().find_object("mapal")->get_component<plat::dropdown>()->close();
    ASSERT_TRUE(r.ui.tap("fraccionl"));
    r.e().find_object("fraccionl")->get_component<plat::dropdown>()->set_value(7);
    r.e().find_object("fraccionl")->get_component<plat::dropdown>()->close();
    EXPECT_EQ(r.e().find_object("fraccionl")->get_component<plat::dropdown>()->options()[7], "High Humans");
    ASSERT_TRUE(r.ui.tap("startcb"));
    // Read from the app manager, not the menu: pressing start must have carried the composition
    // over.
    EXPECT_EQ(t.composicion.cbtotal, 9);
    EXPECT_EQ(t.composicion.cbarcher, 9);
    EXPECT_EQ(t.composicion.cbmapa, 5);
    EXPECT_EQ(t.composicion.cbfraccion, 7);
    EXPECT_EQ(t.tipo_batalla, control::custom_battle_type);
    EXPECT_TRUE(t.changing_scene());
}

TEST(OfflineMenu, TheStoryTabStartsTheStoryBattleAndTheExitGoesBack) {
    menu_rig r;
    tienda& t = r.app_manager();
    r.load("battlesoffline");
    ASSERT_TRUE(r.ui.tap("tab2"));
    // Called directly while the custom tab is open, so that the refusal tested is the method's own
    // and does not depend on what can be tapped.
    r.controller<battlesoffline>().start_battle();
    EXPECT_FALSE(t.changing_scene()) << "the story's start belongs to its tab";
    ASSERT_TRUE(r.ui.tap("tab1"));
    // The count may already have been raised by earlier taps, so it is read just before this one
    // and compared by difference.
    const std::size_t vibraciones = plat::device::vibration_count();
    ASSERT_TRUE(r.ui.tap("window"));
    EXPECT_EQ(plat::device::vibration_count(), vibraciones + 1) << "the window only clicks";
    ASSERT_TRUE(r.ui.tap("window/start"));
    EXPECT_EQ(t.tipo_batalla, control::story_battle);
    EXPECT_TRUE(t.changing_scene());
    menu_rig s;
    tienda& u = s.app_manager();
    // Written before the menu is loaded and before any tap, so that both taps below run with
    // vibration off.
    pref::write(s.prefs, pref::vibracion, 0);
    s.load("battlesoffline");
    const std::size_t antes = plat::device::vibration_count();
    ASSERT_TRUE(s.ui.tap("tab2"));
    ASSERT_TRUE(s.ui.tap("salir"));
    EXPECT_EQ(plat::device::vibration_count(), antes) << "vibration off: no button vibrates";
    EXPECT_TRUE(u.changing_scene());
}

// Below 50 victories the masters battle is hidden and refused; the tabs bring their
// scrolled contents back to their start.
TEST(OnlineMenu, TheTabsAndTheMastersGate) {
    // The two sides of the gate: 49 is the last count refused and 50 the first let in.
    for (const int victorias : {49, 50}) {
        menu_rig r;
        tienda& t = r.app_manager();
        // Values left as if by an earlier private battle, so that the clearing at the menu's start
        // can be seen.
        t.codigo = 12345678;
        t.creador = true;
        pref::write(r.prefs, pref::fraccion, victorias);
        r.load("battlesonline");
        EXPECT_EQ(t.codigo, -1) << "the menu's start clears a private code";
        EXPECT_FALSE(t.creador);
        auto& m = r.controller<battlesonline>();
        // Called directly because the button is hidden at 49 victories; the method must refuse by
        // itself.
        m.cargarbatalla(3);
        EXPECT_EQ(t.changing_scene(), victorias == 50);
        if (t.changing_scene()) {
            // At 50 the battle's scene change has begun and must end before the menu is loaded
            // again.
            ASSERT_TRUE(r.run_until([&] { return !t.changing_scene(); }));
        }
        r.load("battlesonline");
        auto& otra = r.controller<battlesonline>();
        // Scrolls the second tab's contents away so that opening the tab has something to bring
        // back.
        otra.rts[1]->set_anchored_position({0.0f, 300.0f});
        ASSERT_TRUE(r.ui.tap("tab2"));
        EXPECT_EQ(otra.rts[1]->anchored_position(), plat::vec2(0.0f, 0.0f));
        EXPECT_EQ(r.shown("imgbmaster"), victorias == 50);
        ASSERT_TRUE(r.ui.tap("tab3"));
        EXPECT_TRUE(r.shown("contenido3"));
        EXPECT_FALSE(r.shown("contenido"));
        EXPECT_TRUE(otra.t[2]->is_on());
        ASSERT_TRUE(r.ui.tap("tab4"));
        ASSERT_TRUE(r.ui.tap("tab5"));
        EXPECT_TRUE(r.shown("contenido5"));
        EXPECT_FALSE(t.changing_scene());
        ASSERT_TRUE(r.ui.tap("salir"));
        EXPECT_TRUE(t.changing_scene());
    }
}

// The online menu opened with an app manager, for a player of `victorias` victories.
struct online_menu_rig : menu_rig {
    // Members are initialised before the constructor's body runs, so the app manager is there when
    // the body loads the menu.
    tienda& t = app_manager();
    explicit online_menu_rig(int victorias = 0) {
        pref::write(prefs, pref::fraccion, victorias);
        load("battlesonline");
    }
    battlesonline& menu() { return controller<battlesonline>(); }
};

// Each battle button starts the battle of its type through the app manager, with no
// private code.
TEST(OnlineMenu, EachBattleButtonStartsItsBattle) {
    struct caso {
        const char* tab;
        const char* boton;
        int tipo;
    };
    for (const caso c : {caso{"tab1", "bonline", 2}, caso{"tab2", "imgbmaster", 3}, caso{"tab3", "b4vs", 4}}) {
        // Fifty victories, because the masters battle of type 3 is hidden and refused below that.
        // Each case has its own rig, as its battle leaves the menu.
        online_menu_rig r(50);
        const tienda& t = r.t;
        ASSERT_TRUE(r.ui.tap(c.tab)) << c.boton;
        ASSERT_TRUE(r.ui.tap(c.boton));
        EXPECT_TRUE(t.changing_scene()) << c.boton;
        EXPECT_EQ(t.tipo_batalla, c.tipo) << c.boton;
        EXPECT_EQ(t.codigo, -1);
    }
}

// The private window draws a code to pass on, copies it, and joins only with eight
// digits typed; its battles carry the code and who made it to the app manager.
TEST(OnlineMenu, ThePrivateWindow) {
    {
        online_menu_rig r;
        const tienda& t = r.t;
        auto& m = r.menu();
        ASSERT_TRUE(r.ui.tap("tab3"));
        ASSERT_TRUE(r.ui.tap("bprivate4"));
        EXPECT_EQ(m.tipo_private, 4);
        EXPECT_EQ(r.text_at("private_titulozona"), "4vs private battle");
        EXPECT_TRUE(r.shown("private_content1"));
        EXPECT_FALSE(r.shown("boton_unirse"));
        // Closing and opening again from another tab shows that the title follows the button
        // pressed, 4vs first and then 2vs.
        ASSERT_TRUE(r.ui.tap("bcerrar"));
        EXPECT_FALSE(r.shown("window_private"));
        ASSERT_TRUE(r.ui.tap("tab1"));
        ASSERT_TRUE(r.ui.tap("bprivate2"));
        EXPECT_EQ(r.text_at("private_titulozona"), "2vs private battle");
        // Kept from before the code is passed on: the clipboard must hold this same text and the
        // app manager its number.
        const std::string codigo = m.codigo->content();
        ASSERT_TRUE(private_code::parse(codigo).has_value()) << codigo;
        ASSERT_TRUE(r.ui.tap("bcrear"));
        EXPECT_TRUE(r.shown("private_content2"));
        EXPECT_FALSE(r.shown("private_content1"));
        ASSERT_TRUE(r.ui.tap("bcopiar"));
        EXPECT_EQ(plat::device::clipboard_text(), codigo);
        ASSERT_TRUE(r.ui.tap("bempezar"));
        EXPECT_TRUE(t.creador);
        EXPECT_EQ(t.codigo, *private_code::parse(codigo));
        EXPECT_EQ(t.tipo_batalla, 2);
        EXPECT_TRUE(t.changing_scene());
    }
    // The joining side starts from a new rig, since creating a battle has already begun to leave
    // the first one's menu.
    online_menu_rig r;
    const tienda& t = r.t;
    auto& m = r.menu();
    ASSERT_TRUE(r.ui.tap("tab3"));
    ASSERT_TRUE(r.ui.tap("bprivate4"));
    ASSERT_TRUE(r.ui.tap("bunirse"));
    EXPECT_TRUE(r.shown("private_content3"));
    plat::input_field& typed = *m.codigo1;
    typed.set_text("1234567");
    EXPECT_FALSE(r.shown("boton_unirse"));
    typed.set_text("12345678");
    EXPECT_TRUE(r.shown("boton_unirse"));
    typed.set_text("123456789");
    EXPECT_EQ(typed.text(), "12345678") << "the field takes eight";
    // Dropping the x leaves seven digits, so the join button that eight had shown must hide again.
    typed.set_text("1234x678");
    EXPECT_EQ(typed.text(), "1234678") << "digits only";
    EXPECT_FALSE(r.shown("boton_unirse"));
    typed.set_text("87654321");
    ASSERT_TRUE(r.ui.tap("boton_unirse"));
    // Joining hands over the typed code with the creator flag off; the same fields with the flag
    // on mean that the code was made here.
    EXPECT_FALSE(t.creador);
    EXPECT_EQ(t.codigo, 87654321);
    EXPECT_EQ(t.tipo_batalla, 4);
    EXPECT_TRUE(t.changing_scene());
}

}  // namespace
