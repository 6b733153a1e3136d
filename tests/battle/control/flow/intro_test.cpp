#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/control/hud_fixture.h"
#include "profile/preference_keys.h"

namespace {

using control_test::fuerza;
using control_test::hud_scene;

constexpr int intro_frame_limit = 40 * 120;  // two minutes of frames of 1/40 s

// Runs the intro from the loaded battle to the live battle and writes down every caption
// the letterbox showed, in order.
std::vector<std::string> captions_of_intro(hud_scene& s) {
    std::vector<std::string> vistos;
    s.flujo->finrungamef();
    for (int f = 0; f < intro_frame_limit && !s.camera->start; ++f) {
        s.frames(1);
        const std::string& ahora = s.hud->cinematext->content();
        if (vistos.empty() || vistos.back() != ahora) vistos.push_back(ahora);
    }
    return vistos;
}

void name_slots(hud_scene& s) {
    s.sesion->partidaonline = true;  // the names stay as given
    control::battle_flow& b = *s.flujo;
    b.nombrerival = "North";
    b.nombrerival1 = "South";
    b.nombrerival2 = "West";
    b.nombrerival3 = "East";
    b.victoriasrival = "0";
    b.victoriasrival1 = "7";
    b.victoriasrival2 = "";
    b.victoriasrival3 = "12";
}

std::vector<fuerza> four_armies() {
    return {{0, 4, {300, 0, 100}, 1, true}, {0, 1, {280, 0, 120}, 10},
            {1, 4, {300, 0, 500}, 1, true}, {1, 1, {300, 0, 480}, 11},
            {2, 4, {100, 0, 300}, 1, true}, {2, 1, {120, 0, 300}, 12},
            {3, 4, {500, 0, 300}, 1, true}, {3, 1, {480, 0, 300}, 13}};
}

// The slot after the local one comes first and the local one last, each with its name
// (and wins, when it has some) and then its army's size; a slot whose army has no soldier
// to film is left out.
TEST(Intro, FilmsEverySlotFromTheOneAfterTheLocalOneToTheLocalOne) {
    struct caso {
        const char* nombre;
        int jugadores;
        int local;
        int sin_soldado;  // -1: every slot has one
        std::vector<std::string> captions;
    };
    const std::vector<caso> casos = {
        {"two players", 2, 0, -1, {"", "South 7 WINS", "13 SOLDIERS", "North", "13 SOLDIERS", ""}},
        {"two players, local slot 1", 2, 1, -1, {"", "North", "13 SOLDIERS", "South 7 WINS", "13 SOLDIERS", ""}},
        {"four players, local slot 2", 4, 2, -1,
         {"", "East 12 WINS", "14 SOLDIERS", "North", "11 SOLDIERS", "South 7 WINS", "12 SOLDIERS", "West",
          "13 SOLDIERS", ""}},
        {"slot 1 with nobody to film", 2, 0, 1, {"", "North", "13 SOLDIERS", ""}},
        {"the local slot with nobody to film", 2, 0, 0, {"", "South 7 WINS", "13 SOLDIERS", ""}},
    };
    for (const caso& c : casos) {
        hud_scene s(c.jugadores == 4 ? four_armies() : control_test::two_armies(), c.jugadores);
        s.start();
        name_slots(s);
        s.sesion->playerid = c.local;
        if (c.sin_soldado >= 0) s.batalla->soldadocamara[c.sin_soldado] = -1;
        EXPECT_EQ(captions_of_intro(s), c.captions) << c.nombre;
        EXPECT_TRUE(s.camera->start) << c.nombre;
    }
}

// The first shot starts the battle's ticks; the controls and the end checks only start
// with the last step, when the letterbox has gone and the HUD shows.
TEST(Intro, TheBattleRunsFromTheFirstShotAndIsPlayedFromTheLastStep) {
    hud_scene s;
    s.start();
    s.flujo->finrungamef();
    s.frames(39);
    EXPECT_FALSE(s.batalla->empezada);
    EXPECT_FALSE(s.flujo->finrungame);
    s.frames(2);
    EXPECT_TRUE(s.flujo->finrungame);
    EXPECT_TRUE(s.batalla->empezada);
    EXPECT_EQ(s.app.quitarsonidos, 1);
    EXPECT_TRUE(s.flujo->haciendointro);
    EXPECT_FALSE(s.camera->start);
    EXPECT_FALSE(control::shown(s.hud->bconfig));

    for (int f = 0; f < intro_frame_limit && !s.camera->start; ++f) s.frames(1);
    EXPECT_TRUE(s.camera->start);
    EXPECT_TRUE(s.camera->moverya);
    EXPECT_FALSE(s.flujo->haciendointro);
    EXPECT_FALSE(s.camera->startMoving);
    EXPECT_FALSE(control::shown(s.hud->cinema));
    for (const control::object_ref& o : {s.hud->barras, s.hud->bconfig, s.hud->bocultarbarra, s.hud->bhacercuadro}) {
        EXPECT_TRUE(control::shown(o));
    }
}

// Online the intro waits for the battle to have loaded, then begins a second later.
TEST(Intro, OnlineItWaitsForTheBattleToHaveLoaded) {
    hud_scene s;
    s.start();
    s.flujo->finrungamefonline();
    s.frames(200);
    EXPECT_FALSE(s.flujo->finrungame);
    s.dibujo->todocargado = true;
    s.frames(40);
    EXPECT_FALSE(s.flujo->finrungame);
    s.frames(1);
    EXPECT_TRUE(s.flujo->finrungame);
}

// The final flight leaves the camera 10 over the ground for the gestures and for the
// frame step alike, resting where it ended, turned to the local army's side.
TEST(Intro, TheFinalFlightHandsItsPoseToTheCamera) {
    hud_scene s;
    s.start();
    captions_of_intro(s);
    const plat::transform& t = s.camera->transform();
    EXPECT_NEAR(s.camera->posyc, 10.0f, 1e-4f);
    EXPECT_EQ(s.camera->camaraposicionbuena, t.position());
    EXPECT_NEAR(plat::to_euler_degrees(t.rotation()).x, 28.564102f, 1e-3f);
    EXPECT_NEAR(plat::to_euler_degrees(t.rotation()).y, 0.0f, 1e-3f);
    EXPECT_LT(t.position().z, 120.0f);
}

// The local player's markers come one after another; nobody else's.
TEST(Intro, TheLocalMarkersAppearAtTheEnd) {
    hud_scene s;
    s.start();
    plat::scene_object& barras = *s.hud->barras;
    for (int d : {0, 1, 2, 3}) barras.create_child("marcador" + std::to_string(d)).set_active(false);
    captions_of_intro(s);
    s.frames(4);
    EXPECT_TRUE(barras.find_child("marcador0")->active_self());
    EXPECT_TRUE(barras.find_child("marcador1")->active_self());
    EXPECT_FALSE(barras.find_child("marcador2")->active_self());
    EXPECT_FALSE(barras.find_child("marcador3")->active_self());
}

// Against the machine the bars show the local player's streak and victories and the
// rival's streak and name; a custom rival has none.
TEST(Intro, OfflineNameBarsNameTheRival) {
    for (const bool custom : {false, true}) {
        hud_scene s;
        s.prefs.set_int(pref::fraccion.name, 33);
        s.start();
        s.flujo->nombrerival = "CHIEF EGBERT";
        s.flujo->vic1 = 2;
        s.flujo->vic2 = 4;
        s.sesion->modocustom = custom;
        s.flujo->empezarintro();
        EXPECT_EQ(s.hud->nombrev[0]->content(), custom ? "YOU" : "YOU 2C 33T");
        EXPECT_EQ(s.hud->nombrev[1]->content(), custom ? "CUSTOM RIVAL" : "4C CHIEF EGBERT");
        EXPECT_EQ(s.flujo->nombrerival, "YOU");
        EXPECT_EQ(s.flujo->nombrerival1, custom ? "CUSTOM RIVAL" : "CHIEF EGBERT");
        EXPECT_EQ(s.flujo->victoriasrival, "33");
        EXPECT_EQ(s.flujo->victoriasrival1, "4");
    }
}

}  // namespace
