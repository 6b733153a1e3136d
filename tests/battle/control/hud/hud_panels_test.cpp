#include <gtest/gtest.h>

#include "support/control/hud_fixture.h"

namespace {

using control_test::hud_scene;

float x_of(const control::sliding_panel& p) { return p.rect->anchored_position().x; }

// Screen heights of 720 and 1440 pixels: the panel starts hidden at -58 or -116 and each
// frame of 1/40 s moves it an eighth of the way along the smoothstep.
TEST(HudPanels, SlideOverAFifthOfASecondBetweenTheirPlacesTimesTheHeightScale) {
    struct caso {
        int alto;
        int pasos;
        float x;
    };
    const caso casos[] = {
        {720, 0, -58.0f},   {720, 2, -39.875f}, {720, 4, 0.0f}, {720, 6, 39.875f}, {720, 8, 58.0f},
        {1440, 0, -116.0f}, {1440, 2, -79.75f}, {1440, 4, 0.0f}, {1440, 8, 116.0f},
    };
    for (const caso& c : casos) {
        hud_scene s(control_test::two_armies(), 2, c.alto * 16 / 9, c.alto);
        s.start();
        s.frames(1);
        if (c.pasos > 0) {
            s.flujo->mostrar_controldivision();
            s.frames(c.pasos - 1);
        }
        EXPECT_NEAR(x_of(s.hud->controldivision), c.x, 1e-3f) << c.alto << " px, step " << c.pasos;
        EXPECT_EQ(s.hud->controldivision.rect->object().active_self(), c.pasos > 0);
    }
}

// Selecting a division shows the formation panel only for a division that can change
// formation: not the king's, and with more than one soldier left.
TEST(HudPanels, TheFormationPanelServesDivisionsWithMoreThanOneSoldierLeft) {
    struct caso {
        const char* nombre;
        int division;
        int muertos;
        bool panel;
    };
    const caso casos[] = {
        {"twelve soldiers", 1, 0, true},
        {"two soldiers left", 1, 10, true},
        {"one soldier left", 1, 11, false},
        {"the king", 0, 0, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        hud_scene s;
        s.start();
        soldados& b = *s.batalla;
        const soldados::tipo_division& d = b.divisioneslista[static_cast<std::size_t>(c.division)];
        for (int i = d.primero; i < d.primero + c.muertos; ++i) b.matar(b.soldiers[static_cast<std::size_t>(i)], 1, 1);
        s.flujo->seleccionar(d.ultimo);
        EXPECT_EQ(s.hud->controldivision.seve, c.panel);
    }
}

// Hidden, shown, hidden again: each hide ends with the panel put away.
TEST(HudPanels, AHideSlidesOutAndPutsThePanelAway) {
    hud_scene s;
    s.start();
    s.frames(1);
    s.flujo->mostrar_botondesel();
    s.frames(20);
    EXPECT_TRUE(s.hud->botondesel.seve);
    s.flujo->quitar_botondesel();
    s.frames(7);
    EXPECT_TRUE(s.hud->botondesel.rect->object().active_self());
    s.frames(1);
    EXPECT_FLOAT_EQ(x_of(s.hud->botondesel), -58.0f);
    EXPECT_FALSE(s.hud->botondesel.rect->object().active_self());
    EXPECT_FALSE(s.hud->botondesel.seve);
}

// A show while the panel slides out turns it back from where it stands; a second show
// while it is shown changes nothing.
TEST(HudPanels, AShowWhileSlidingOutReversesFromWhereItStands) {
    hud_scene s;
    s.start();
    s.frames(1);
    s.flujo->mostrar_controldivisiones();
    s.frames(8);
    s.flujo->quitar_controldivisiones();
    s.frames(3);  // four steps out: halfway, at 0
    ASSERT_NEAR(x_of(s.hud->controldivisiones), 0.0f, 1e-3f);
    s.flujo->mostrar_controldivisiones();
    s.frames(1);  // two steps in from 0
    EXPECT_NEAR(x_of(s.hud->controldivisiones), 58.0f * 0.15625f, 1e-3f);
    s.frames(20);
    EXPECT_FLOAT_EQ(x_of(s.hud->controldivisiones), 58.0f);
    EXPECT_TRUE(s.hud->controldivisiones.rect->object().active_self());

    s.flujo->mostrar_controldivisiones();
    EXPECT_FALSE(s.hud->controldivisiones.mostrar_cor.running());
    EXPECT_FLOAT_EQ(x_of(s.hud->controldivisiones), 58.0f);
}

}  // namespace

namespace {

// The help box is drawn over the loading covers and panel, so a refusal or notice shown
// while an online battle looks for its players can be read.
TEST(HudPanels, TheHelpBoxIsDrawnOverTheLoadingCovers) {
    hud_scene s(control_test::two_armies(), 2);
    s.start();
    const plat::scene_object& canvas = s.hud->object();
    const plat::scene_object* ayuda = &s.hud->ayuda1->object();
    std::size_t ayuda_at = canvas.child_count();
    for (std::size_t i = 0; i < canvas.child_count(); ++i) {
        if (&canvas.child(i) == ayuda) ayuda_at = i;
    }
    ASSERT_LT(ayuda_at, canvas.child_count());
    for (const char* cover : {"imagencarga", "Barra", "fondonegro"}) {
        for (std::size_t i = ayuda_at + 1; i < canvas.child_count(); ++i) {
            EXPECT_NE(canvas.child(i).name(), cover) << cover << " is drawn over the help box";
        }
    }
}

}  // namespace
