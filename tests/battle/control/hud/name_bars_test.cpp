/*
 * Feeds one slot's name and two counts at a time to meterdatosbarras, then checks the text on that
 * slot's bar against the copies the flow keeps. Slot numbers out of range come last.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/control/hud/name_bars.h"
#include "support/control/hud_fixture.h"

namespace {

using control_test::hud_scene;

struct caso {
    int player;
    const char* nombre;
    int fraccion;
    int victorias;
    bool soyyo;
    const char* barra;
    // The flow keeps the name as displayed, so for the local player this is YOU and not the name
    // passed in.
    const char* nombre_guardado;
};

// Slots 0 and 2 read from the left, slots 1 and 3 from the right; the local player is
// "YOU"; a slot outside 0 to 3 changes nothing.
TEST(NameBars, ShowNameStreakAndVictoriesPerSlot) {
    const caso casos[] = {
        {0, "Bo", 12, 2, false, "Bo 2C 12T", "Bo"},
        {0, "Bo", 12, 2, true, "YOU 2C 12T", "YOU"},
        {1, "Ann", 57, 3, false, "57T 3C Ann", "Ann"},
        {1, "Ann", 57, 3, true, "57T 3C YOU", "YOU"},
        {2, "Cy", 0, 0, false, "Cy 0C 0T", "Cy"},
        {3, "Di", 101, 40, false, "101T 40C Di", "Di"},
    };
    for (const caso& c : casos) {
        // A new scene per case keeps text left by an earlier case from satisfying a later one.
        hud_scene s;
        s.flujo->meterdatosbarras(c.player, c.nombre, c.fraccion, c.victorias, c.soyyo);
        EXPECT_EQ(s.hud->nombrev[c.player]->content(), c.barra);
        const std::string* nombres[4] = {&s.flujo->nombrerival, &s.flujo->nombrerival1,
                                         &s.flujo->nombrerival2, &s.flujo->nombrerival3};
        // The counts are kept differently: fraccion as text here, victorias as a number in vic1 to
        // vic4, numbered one above their slot.
        const std::string* cuentas[4] = {&s.flujo->victoriasrival, &s.flujo->victoriasrival1,
                                         &s.flujo->victoriasrival2, &s.flujo->victoriasrival3};
        const int* rachas[4] = {&s.flujo->vic1, &s.flujo->vic2, &s.flujo->vic3, &s.flujo->vic4};
        EXPECT_EQ(*nombres[c.player], c.nombre_guardado);
        EXPECT_EQ(*cuentas[c.player], std::to_string(c.fraccion));
        EXPECT_EQ(*rachas[c.player], c.victorias);
    }
    // 4 and -1 lie just past either end of the four slots.
    hud_scene s;
    s.flujo->meterdatosbarras(4, "Eve", 5, 5, false);
    s.flujo->meterdatosbarras(-1, "Eve", 5, 5, false);
    for (const auto& t : s.hud->nombrev) EXPECT_TRUE(t->content().empty());
    EXPECT_TRUE(control::name_bar_text(4, "Eve", 5, 5, false).empty());
}

}  // namespace
