#include <gtest/gtest.h>

#include "../menu/menu_rig.h"

namespace {

// Each battle menu drawn offscreen once its cover has slid away, its pictures written
// to the working folder: the story and custom tabs, the online menu and its private
// window.
TEST(BattleMenuPictures, EachMenuIsDrawn) {
    DRAWN_MENU_RIG(r);
    const auto picture = [&](const char* file) {
        r.frames(2);
        EXPECT_TRUE(r.write(file));
        // The cover is gone: the middle of the screen is not black.
        const plat::rgba8 p = r.picture().pixel(640, 360);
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
