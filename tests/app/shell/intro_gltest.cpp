#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../menu/menu_rig.h"
#include "app/shell/escenaintro.h"
#include "app/shell/scene_keys.h"
#include "app/shell/tienda.h"
#include "platform/render/gl_backend.h"
#include "platform/render/graphics.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/png.h"
#include "platform/render/texture.h"

namespace {

// The intro drawn offscreen once both soldiers have slid in and the tap text shows; the
// picture is written to the working folder. The soldiers stand on either side, lit.
TEST(IntroPicture, TheIntroShowsItsLogoSoldiersAndTapText) {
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
    r.e().load_scene(app_scenes::start_scene);
    ASSERT_TRUE(r.run_until([&] {
        const tienda* t = tienda_of(r.e());
        return t != nullptr && t->escena && t->escena->objetotxt->active_self();
    }, 2000, 0.05));
    r.frames(60, 0.05);
    EXPECT_TRUE(plat::write_png("intro.png", *gl->last_capture()));
    const plat::texture& t = *gl->last_capture();
    int lit = 0;
    for (int x = 0; x < 1280; x += 8) {
        const plat::rgba8 p = t.pixel(x, 360);
        lit += int(p[0]) + int(p[1]) + int(p[2]) > 120;
    }
    EXPECT_GT(lit, 40) << "the black cover has lifted";
}

}  // namespace
