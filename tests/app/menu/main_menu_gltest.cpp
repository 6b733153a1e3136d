#include <gtest/gtest.h>

#include "menu_rig.h"

namespace {

// The main menu drawn offscreen as a player first sees it once its start-up is over, and
// with its settings, a help text and the tutorial panel open; the pictures are written
// to the working folder.
TEST(MainMenuPicture, TheMenuIsDrawnWithItsTitleButtonsAndStatusPanel) {
    DRAWN_MENU_RIG(r);
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    r.frames(100);
    EXPECT_TRUE(r.write("main_menu.png"));
    const plat::rgba8 titulo = r.picture().pixel(820, 275);
    EXPECT_GT(int(titulo[0]), int(titulo[2]) + 60) << "the gold title";
    ASSERT_TRUE(r.ui.tap("bconfiguracion"));
    r.frames(2);
    EXPECT_TRUE(r.write("main_menu_settings.png"));
    ASSERT_TRUE(r.ui.tap("configuracion/cerrar"));
    ASSERT_TRUE(r.ui.tap("infoestado/nivel"));
    r.frames(40);
    EXPECT_TRUE(r.write("main_menu_help.png"));
    ASSERT_TRUE(r.ui.tap("ayuda1/cerrar"));
    ASSERT_TRUE(r.ui.tap("battle"));
    r.frames(2);
    EXPECT_TRUE(r.write("main_menu_tutorial.png"));
}

}  // namespace
