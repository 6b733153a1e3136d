#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../menu/menu_rig.h"
#include "platform/render/gl_backend.h"
#include "platform/render/graphics.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/png.h"
#include "platform/render/texture.h"

namespace {

// Each battle menu drawn offscreen once its cover has slid away, its pictures written
// to the working folder: the story and custom tabs, the online menu and its private
// window.
TEST(BattleMenuPictures, EachMenuIsDrawn) {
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
    const auto picture = [&](const char* file) {
        r.frames(2);
        EXPECT_TRUE(plat::write_png(file, *gl->last_capture()));
        const plat::texture& t = *gl->last_capture();
        // The cover is gone: the left column and the content are not black.
        const plat::rgba8 p = t.pixel(640, 360);
        EXPECT_GT(int(p[0]) + int(p[1]) + int(p[2]), 30) << file;
    };
    r.load("battlesoffline");
    r.frames(80);
    picture("battles_offline_story.png");
    ASSERT_TRUE(r.ui.tap("tab2"));
    ASSERT_TRUE(r.ui.tap("archers/mas"));
    ASSERT_TRUE(r.ui.tap("cavalry/mas"));
    picture("battles_offline_custom.png");
    r.load("battlesonline");
    r.frames(80);
    picture("battles_online.png");
    ASSERT_TRUE(r.ui.tap("bprivate2"));
    ASSERT_TRUE(r.ui.tap("bcrear"));
    picture("battles_online_private.png");
}

}  // namespace
