#include <gtest/gtest.h>

#include "menu_rig.h"
#include "platform/render/gl_backend.h"
#include "platform/render/graphics.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/png.h"
#include "platform/render/texture.h"

namespace {

// The main menu drawn offscreen as a player first sees it once its start-up is over;
// the picture is written to the working folder.
TEST(MainMenuPicture, TheMenuIsDrawnWithItsTitleButtonsAndStatusPanel) {
    std::string why_not;
    auto context = plat::offscreen_context::create(1280, 720, why_not);
    if (!context) {
        if (std::getenv("CI")) FAIL() << why_not;
        GTEST_SKIP() << why_not;
    }
    menu_test::menu_rig r;
    auto backend = std::make_unique<plat::gl_backend>(*context);
    plat::gl_backend* gl = backend.get();
    gl->set_capture(true);
    plat::graphics graphics(r.e(), std::move(backend));
    r.load("tessavar");
    ASSERT_TRUE(r.through_start_up());
    r.frames(100);
    EXPECT_TRUE(plat::write_png("main_menu.png", *gl->last_capture()));
    ASSERT_TRUE(r.ui.tap("bconfiguracion"));
    r.frames(2);
    EXPECT_TRUE(plat::write_png("main_menu_settings.png", *gl->last_capture()));
    ASSERT_TRUE(r.ui.tap("configuracion/cerrar"));
    ASSERT_TRUE(r.ui.tap("infoestado/nivel"));
    r.frames(40);
    EXPECT_TRUE(plat::write_png("main_menu_help.png", *gl->last_capture()));
    ASSERT_TRUE(r.ui.tap("ayuda1/cerrar"));
    ASSERT_TRUE(r.ui.tap("battle"));
    r.frames(2);
    EXPECT_TRUE(plat::write_png("main_menu_tutorial.png", *gl->last_capture()));
}

}  // namespace
