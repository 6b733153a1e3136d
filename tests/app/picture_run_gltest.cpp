/*
 * Renders the title picture without a window and checks the PNG it leaves behind. The fixture
 * starts an offscreen display before each test and decides whether the test can run; one test then
 * decodes the written picture and samples pixels, and the other expects a failed write to be
 * reported.
 */
#include "app/display.h"
#include "app/picture_run.h"
#include "platform/core/engine.h"
#include "platform/support/temp_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// An offscreen display; skipped where EGL cannot start, except under CI, where it fails.
class TitlePicture : public ::testing::Test {
protected:
    void SetUp() override {
        // The display was already built with the fixture's members; another mode here means that
        // offscreen start did not work, and the reason is in out.
        if (shown.mode() == display_mode::offscreen) return;
        if (std::getenv("CI")) FAIL() << "offscreen GL does not start: " << out.str();
        GTEST_SKIP() << "offscreen GL does not start here: " << out.str();
    }

    // The display is constructed from the engine and the stream, so both must be declared before
    // it.
    plat::engine e;
    std::ostringstream out;
    std::ostringstream err;
    display shown{display_mode::offscreen, e, out};
};

TEST_F(TitlePicture, OffscreenRunWritesItsLastFrameAsAPng) {
    test_support::temp_directory folder;
    launch_options options;
    options.mode = display_mode::offscreen;
    options.frames = 3;
    options.screenshot = folder.path() / "out.png";
    ASSERT_TRUE(show_title_picture(options, e, shown, out, err)) << err.str();

    std::ifstream file(*options.screenshot, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto picture = plat::texture::decode(bytes);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width(), 1280);
    ASSERT_EQ(picture->height(), 720);
    // Sky at the top, and a lit ground that is neither sky nor black at the bottom.
    EXPECT_EQ(picture->pixel(640, 5), (plat::rgba8{135, 184, 230, 255}));
    // Row 700 of 720 is near the bottom edge. The ground is checked by relation, green above red
    // and blue, and not by exact values as the sky is.
    const plat::rgba8 ground = picture->pixel(40, 700);
    EXPECT_GT(ground[1], ground[0]);
    EXPECT_GT(ground[1], ground[2]);
    EXPECT_GT(ground[1], 60);
}

TEST_F(TitlePicture, AScreenshotThatCannotBeWrittenIsAFailure) {
    launch_options options;
    options.screenshot = "/nonexistent-folder/out.png";
    EXPECT_FALSE(show_title_picture(options, e, shown, out, err));
    EXPECT_NE(err.str().find("not written"), std::string::npos);
}

}  // namespace
