#include <gtest/gtest.h>

#include <optional>

#include "battle/render/battle_drawing.h"
#include "battle/render/loading/loading_rules.h"
#include "support/control/hud_fixture.h"
#include "platform/render/line_strip.h"
#include "profile/preference_keys.h"

namespace {

using control_test::hud_scene;

// The battle starts with the settings the player stored, in the menus or in an earlier
// battle: missing ones are on.
TEST(SceneStart, ReadsTheStoredSoundAndVibration) {
    struct caso {
        std::optional<int> sonidos;
        std::optional<int> vibracion;
        bool con_sonido;
        bool con_vibracion;
    };
    const caso casos[] = {
        {{}, {}, true, true},
        {0, {}, false, true},
        {{}, 0, true, false},
        {1, 1, true, true},
        {0, 0, false, false},
    };
    for (const caso& c : casos) {
        hud_scene s;
        if (c.sonidos) s.prefs.set_int(pref::sonidos.name, *c.sonidos);
        if (c.vibracion) s.prefs.set_int(pref::vibracion.name, *c.vibracion);
        s.start();
        EXPECT_EQ(s.dibujo->sonidos, c.con_sonido);
        EXPECT_EQ(s.flujo->vibracion, c.con_vibracion);
    }
}

TEST(SceneStart, OffersTheUnlockDialogUpToNinetyVictories) {
    for (const auto& [victorias, ofrecido] : {std::pair{90, true}, std::pair{91, false}}) {
        hud_scene s;
        s.prefs.set_int(pref::fraccion.name, victorias);
        s.start();
        EXPECT_EQ(s.flujo->dialogoactivo, ofrecido) << victorias;
    }
}

// On a 2560 x 1440 screen every offset and scale of the HUD doubles: the panels wait at
// -116, the letterbox caption is twice its size.
TEST(SceneStart, LaysTheHudOutByTheScreenHeight) {
    hud_scene s(control_test::two_armies(), 2, 2560, 1440);
    s.start();
    EXPECT_FLOAT_EQ(s.flujo->auypmnn, 2.0f);
    EXPECT_FLOAT_EQ(s.flujo->auxpmnn, 2.0f);
    for (const control::sliding_panel* p : {&s.hud->controldivision, &s.hud->controldivisiones, &s.hud->botondesel}) {
        EXPECT_EQ(p->rect->anchored_position(), plat::vec2(-116.0f, 0.0f));
        EXPECT_EQ(p->rect->transform().local_scale().x, 2.0f);
    }
    EXPECT_EQ(s.hud->dialogo->anchored_position(), plat::vec2(-500.0f, 650.0f));
    EXPECT_EQ(s.hud->onlinebattle->transform().local_scale().x, 2.0f / 1.5f);
    EXPECT_EQ(s.hud->ayuda1->anchored_position(), plat::vec2(-640.0f, 368.0f));
    EXPECT_EQ(s.hud->cinematext->font_size(), 60);
    EXPECT_EQ(s.hud->cinema1->anchored_position().y, -45.0f);
    EXPECT_EQ(s.hud->cinema2->anchored_position().y, 45.0f);
    EXPECT_FLOAT_EQ(s.hud->imageninicio->transform().local_scale().x, 1440.0f / 438.0f);
}

// Before any battle: no highlight, no results button, the exit at hand; the two ambience
// loops silent, the music at its volume.
TEST(SceneStart, LeavesHighlightsAndResultsHiddenAndTheAmbienceSilent) {
    hud_scene s;
    s.start();
    for (const control::object_ref& o : s.hud->controldivisionbanselec) EXPECT_FALSE(control::shown(o));
    for (const control::object_ref& o : s.hud->controldivisionbanimg) EXPECT_FALSE(control::shown(o));
    for (const control::object_ref& o : {s.hud->bestadistica, s.hud->branking, s.hud->bodialogo}) {
        EXPECT_FALSE(control::shown(o));
    }
    EXPECT_TRUE(control::shown(s.hud->salirbuenoo));
    EXPECT_EQ(s.dibujo->source1->clip(), s.hud->stepSound4);
    EXPECT_EQ(s.dibujo->source2->clip(), s.hud->attack1);
    EXPECT_EQ(s.hud->source3->clip(), s.hud->music4);
    EXPECT_TRUE(s.dibujo->source1->loop());
    EXPECT_EQ(s.dibujo->source1->volume(), 0.0f);
    EXPECT_EQ(s.hud->source3->volume(), 0.2f);
    EXPECT_EQ(s.flujo->frasesnarracion[9], "Demonstrate your skills and guide your troops to victory.");
    EXPECT_TRUE(s.flujo->frasesnarracion[10].empty());
}

// The animation tables, the shared shadow, arrow and destination pieces and the pick
// circle are there before any battle is loaded.
TEST(SceneStart, MakesTheTablesAndSharedPiecesTheLoadingUses) {
    hud_scene s;
    s.start();
    const battle_drawing& d = *s.dibujo;
    EXPECT_EQ(d.asociacionlistas.size(), 100u);
    EXPECT_EQ(d.estadostransicion.size(), 90u);
    EXPECT_EQ(d.estadostransicion.at({soldados::walk, soldados::run}), 10);
    EXPECT_EQ(d.estadostransicion.at({soldados::entrada3, soldados::entrada1}), 99);
    EXPECT_NE(d.sombramesh, nullptr);
    EXPECT_NE(d.flechamesh, nullptr);
    EXPECT_NE(d.materialsombra, nullptr);
    EXPECT_NE(d.bandera, nullptr);
    EXPECT_NE(d.banderamat, nullptr);
    control::battle_controls& c = s.flujo->controls();
    ASSERT_TRUE(c.circleRenderer);
    EXPECT_EQ(c.circleRenderer->start_width, 0.5f);
    EXPECT_EQ(c.circleRenderer->alignment, plat::line_alignment::transform_z);
}

// The detail distances follow the stored quality from the start, and the shared materials
// load on their own until the battle may be set up.
TEST(SceneStart, SetsTheStoredQualitysDistancesAndLoadsTheSharedMaterials) {
    for (const float calidad : {0.0f, 1.0f}) {
        hud_scene s;
        s.prefs.set_float(pref::calidad.name, calidad);
        s.start();
        const crowd::distancias_calidad q = loading_rules::distances_of(calidad);
        EXPECT_EQ(s.dibujo->calidad.discercamax, q.discercamax) << calidad;
        EXPECT_EQ(s.dibujo->calidad.discerca, q.discerca) << calidad;
        EXPECT_EQ(s.dibujo->calidad.maxcerca, q.maxcerca) << calidad;
        EXPECT_FALSE(s.dibujo->todolisto);
        ASSERT_TRUE(s.runner.run_until([&] { return s.dibujo->todolisto; }, hud_scene::frame_seconds, 500));
    }
    EXPECT_NE(loading_rules::distances_of(0.0f).discerca, loading_rules::distances_of(1.0f).discerca);
}

}  // namespace
