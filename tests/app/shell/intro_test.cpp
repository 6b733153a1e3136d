#include <gtest/gtest.h>

#include "app/shell/escenatransicion.h"
#include "platform/ui/rect_transform.h"
#include "profile/preference_keys.h"
#include "shell_rig.h"

namespace {

using shell_test::shell_rig;

// A tap before the intro has begun counts for nothing; the first tap after starts the
// change to the main menu, and a second one starts nothing more.
TEST(Intro, OnlyTheFirstTapOnceTheIntroHasBegunLeavesIt) {
    shell_rig r;
    r.frames(30);
    ASSERT_TRUE(r.ui.tap("toque"));
    r.frames(2);
    EXPECT_FALSE(r.t().changing_scene()) << "the loading circle is still up";
    pref::write(r.prefs, pref::publicidadveces, 3);
    r.to_intro();
    EXPECT_EQ(pref::read(r.prefs, pref::publicidadveces), 0);
    ASSERT_TRUE(r.ui.tap("toque"));
    EXPECT_TRUE(r.t().changing_scene());
    EXPECT_TRUE(r.intro().cargahecha);
    ASSERT_TRUE(r.ui.tap("toque"));
    ASSERT_TRUE(r.run_until([&] { return !r.t().changing_scene(); }));
    EXPECT_EQ(r.built.size(), 1u);
}

// The sequence at frame times above 0.1 s, which count as 0.1: the logo's fade takes 14
// frames after its 2-second wait, each soldier's slide 5 frames after its 0.25-second
// wait, then the tap text shows and the soldiers grow toward 1.2 times their size.
TEST(Intro, TheLogoTheCoverAndTheSoldiersFollowEachOther) {
    shell_rig r;
    r.to_intro();
    escenaintro& in = r.intro();
    const float escala = in.soldado1->object().transform().local_scale().x;
    r.frames(10, 0.2);  // the 2-second wait
    ASSERT_TRUE(in.logo->object().active_self());
    int fade = 0;
    while (in.proceso == 0 && fade < 100) {
        r.frames(1, 0.2);
        ++fade;
    }
    EXPECT_EQ(fade, 14);
    EXPECT_FLOAT_EQ(in.logo->alpha(), 1.0f);
    ASSERT_TRUE(r.run_until([&] { return !in.fondonegro->object().active_self(); }, 400, 0.2));
    ASSERT_TRUE(r.run_until([&] { return in.soldado1->object().active_self(); }, 10, 0.2));
    const plat::vec2 destino{-225.0f * in.auypm2, 178.0f * in.auypm2};
    int slide = 0;
    while (in.soldado1->object().get_component<plat::rect_transform>()->anchored_position() != destino && slide < 50) {
        r.frames(1, 0.2);
        ++slide;
    }
    EXPECT_EQ(slide, 5) << "five steps of the slide, the last one on the target";
    ASSERT_TRUE(r.run_until([&] { return in.objetotxt->active_self(); }, 20, 0.2));
    r.frames(300, 0.2);
    EXPECT_NEAR(in.soldado1->object().transform().local_scale().x, escala * 1.2f, 1e-4f);
    EXPECT_NEAR(in.soldado2->object().get_component<plat::rect_transform>()->anchored_position().x,
                (150.0f - 50.0f) * in.auypm2, 1e-3f);
}

// The transition wipes its background upwards for pictures 0 to 2 and sideways for 3 to
// 5, and tells the app manager 2 seconds after its text shows.
TEST(Transition, TheWipeFollowsThePictureAndTheChangeGoesOnTwoSecondsAfterTheText) {
    for (int n = 0; n < escenatransicion::pares; ++n) EXPECT_EQ(escenatransicion::wipes_sideways(n), n > 2) << n;
    shell_rig r;
    r.to_intro();
    r.intro().cargar();
    ASSERT_TRUE(r.run_until([&] { return r.e().find_object("transicion") != nullptr; }));
    auto* t = r.e().find_object("transicion")->get_component<escenatransicion>();
    r.frames(3);
    const plat::vec3 s = t->fondo->object().transform().local_scale();
    if (escenatransicion::wipes_sideways(t->lel)) {
        EXPECT_LT(s.x, 1.0f);
        EXPECT_EQ(s.y, 1.0f);
    } else {
        EXPECT_EQ(s.x, 1.0f);
        EXPECT_LT(s.y, 1.0f);
    }
    ASSERT_TRUE(r.run_until([&] { return t->txt->object().active_self(); }));
    EXPECT_FLOAT_EQ(t->loading->alpha(), 1.0f);
    r.frames(99);
    EXPECT_FALSE(r.t().cargahecha);
    r.frames(2);
    EXPECT_TRUE(r.t().cargahecha);
}

}  // namespace
