#include <gtest/gtest.h>

#include "../menu/menu_rig.h"
#include "app/shell/escenaintro.h"
#include "app/shell/scene_keys.h"
#include "app/shell/tienda.h"

namespace {

// The intro drawn offscreen once both soldiers have slid in and the tap text shows; the
// picture is written to the working folder.
TEST(IntroPicture, TheIntroShowsItsLogoSoldiersAndTapText) {
    DRAWN_MENU_RIG(r);
    r.e().load_scene(app_scenes::start_scene);
    ASSERT_TRUE(r.run_until([&] {
        const tienda* t = tienda_of(r.e());
        return t != nullptr && t->escena && t->escena->objetotxt->active_self();
    }, 2000, 0.05));
    r.frames(60, 0.05);
    EXPECT_TRUE(r.write("intro.png"));
    int lit = 0;
    for (int x = 0; x < 1280; x += 8) {
        const plat::rgba8 p = r.picture().pixel(x, 360);
        lit += int(p[0]) + int(p[1]) + int(p[2]) > 120;
    }
    EXPECT_GT(lit, 40) << "the black cover has lifted";
}

}  // namespace
