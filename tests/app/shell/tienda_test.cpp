#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "profile/preference_keys.h"
#include "shell_rig.h"
#include "support/platform/log_capture.h"

namespace {

using shell_test::shell_rig;
using strings = std::vector<std::string>;

// The consent step and its time-out both start the intro, which starts once; without an
// answer the time-out starts it 15 seconds after the circle has grown, and an answer
// after it starts nothing more.
TEST(Tienda, TheIntroStartsOnceWhicheverOfConsentAndTimeOutComesFirst) {
    {
        shell_rig r(shell_test::quick_consent(3.0));
        ASSERT_TRUE(r.run_until([&] { return r.consent_asked(); }));
        r.frames(140);
        EXPECT_FALSE(r.t().esperacarga);
        ASSERT_TRUE(r.run_until([&] { return r.intro().empezada; }));
        EXPECT_FALSE(r.t().loadingini->active_self()) << "the circle has shrunk away";
        r.frames(800);  // past the time-out
        EXPECT_EQ(r.intro().proceso, 1) << "the intro ran on, started once";
    }
    {
        shell_rig r(shell_test::quick_consent(17.0));
        ASSERT_TRUE(r.run_until([&] { return r.consent_asked(); }));
        r.frames(14 * 50);
        EXPECT_FALSE(r.t().esperacarga);
        r.frames(60);
        EXPECT_TRUE(r.t().esperacarga) << "the 15-second time-out";
        ASSERT_TRUE(r.run_until([&] { return r.intro().empezada; }));
        r.frames(150);  // the late answer
        EXPECT_TRUE(r.t().anuncios) << "it still counts for the adverts";
        EXPECT_EQ(r.intro().proceso, 1);
    }
}

// Each change passes the transition scene: the first, after the intro, unloads nothing;
// every later one unloads exactly the scene loaded last and loads its own once the
// transition has shown its picture; the battle type stays until the next battle.
TEST(Tienda, EveryChangePassesTheTransitionAndUnloadsTheSceneLoadedLast) {
    shell_rig r;
    r.to_intro();
    r.intro().cargar();
    ASSERT_TRUE(r.run_until([&] { return r.loaded_scenes().size() == 2; }));
    EXPECT_EQ(r.loaded_scenes(), (strings{"start", "transition"}));
    r.frames(20);
    EXPECT_TRUE(r.built.empty()) << "the target waits for the transition's picture";
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    EXPECT_EQ(r.loaded_scenes(), (strings{"tessavar"})) << "the start scene and the transition are gone";
    EXPECT_NE(r.e().find_object("tienda"), nullptr) << "the app manager stays";

    r.t().cargarescena4();
    ASSERT_TRUE(r.run_until([&] { return r.t().cargahecha; }));
    r.frames(2);
    EXPECT_EQ(r.loaded_scenes(), (strings{"transition"})) << "the menu is unloaded first";
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    EXPECT_EQ(r.current(), "battlesoffline");

    r.t().cargarescena5(control::custom_battle_type);
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    r.t().cargarescena1();
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    r.t().cargarescena3();
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    EXPECT_EQ(r.built, (strings{"tessavar", "battlesoffline", "game", "tessavar", "battlesonline"}));
    EXPECT_EQ(r.loaded_scenes(), (strings{"battlesonline"}));
    EXPECT_EQ(r.t().tipo_batalla, control::custom_battle_type);
}

// A change asked for while one runs is refused; so are the online battle types until the
// online lobby comes, and what is no battle type at all.
TEST(Tienda, AChangeWhileOneRunsIsRefusedAndAnOnlineBattleThatCannotStartGoesBack) {
    shell_rig r;
    r.to_main_menu();
    test_support::log_capture log;
    r.t().cargarescena4();
    r.t().cargarescena3();
    r.t().cargarescena5(control::story_battle);
    EXPECT_TRUE(log.contains("refused: a scene change is running"));
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    EXPECT_EQ(r.current(), "battlesoffline");
    EXPECT_EQ(r.t().tipo_batalla, -1);
    r.t().cargarescena5(7);
    EXPECT_FALSE(r.t().changing_scene());
    EXPECT_TRUE(log.contains("battle type 7 is not a battle type"));
    EXPECT_EQ(r.t().tipo_batalla, -1);
    // The rig's battle scene has no battle manager: the lobby cannot start there.
    for (const int tipo : {control::online_battle, control::masters_battle, control::four_army_battle}) {
        r.t().cargarescena5(tipo);
        EXPECT_TRUE(r.t().changing_scene()) << tipo;
        ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
        EXPECT_EQ(r.t().tipo_batalla, tipo);
        EXPECT_EQ(r.current(), "tessavar") << tipo;
    }
    EXPECT_TRUE(log.contains("the online battle did not start; back to the main menu"));
}

// A scene that fails to load does not leave the player on the transition's picture: the
// failure is logged and the change ends in the main menu.
TEST(Tienda, AFailedLoadFallsBackToTheMainMenu) {
    shell_rig r;
    r.to_main_menu();
    r.failing = "battlesoffline";
    test_support::log_capture log;
    r.t().cargarescena4();
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    EXPECT_TRUE(log.contains("the scene \"battlesoffline\" did not load"));
    EXPECT_EQ(r.loaded_scenes(), (strings{"tessavar"}));
    EXPECT_EQ(r.current(), "tessavar");
    r.failing.clear();
    r.t().cargarescena4();
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    EXPECT_EQ(r.current(), "battlesoffline") << "the next change goes through";
}

// The music follows the stored setting at the end of the start-up; a battle fades it out
// in 0.8 s from 0.2, and the next main menu restarts it, but only after such a fade.
TEST(Tienda, TheMenuMusicFollowsTheSettingAndComesBackAfterABattlesFade) {
    plat::audio_output salida(plat::audio_mode::none);
    salida.set_recording(true);
    const auto played = [&salida] {
        int n = 0;
        for (const plat::sound_request& q : salida.requests()) n += q.what == plat::sound_request::kind::play;
        return n;
    };
    const auto stopped = [&salida] {
        int n = 0;
        for (const plat::sound_request& q : salida.requests()) n += q.what == plat::sound_request::kind::stop;
        return n;
    };
    {
        shell_rig r;
        pref::write(r.prefs, pref::sonidos, 0);
        r.to_intro();
        EXPECT_EQ(played(), 0);
        EXPECT_GE(stopped(), 1);
        EXPECT_FLOAT_EQ(r.t().audioData->volume(), 0.2f);
    }
    salida.clear_requests();
    shell_rig r;
    r.to_main_menu();
    EXPECT_EQ(played(), 1);
    r.t().cargarescena4();
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    r.t().cargarescena1();
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    EXPECT_EQ(played(), 1) << "no fade, no restart";
    r.t().quitarsonido();
    EXPECT_TRUE(r.t().activarsonido);
    int frames = 0;
    while (r.t().audioData->volume() > 0.0f && frames < 1000) {
        r.frames(1, 1.0 / 60.0);
        ++frames;
    }
    EXPECT_NEAR(frames, 48, 2) << "0.8 s at 60 frames a second";
    r.t().cargarescena1();
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    EXPECT_EQ(played(), 2);
    EXPECT_FALSE(r.t().activarsonido);
    EXPECT_FLOAT_EQ(r.t().audioData->volume(), 0.2f);
}

}  // namespace
