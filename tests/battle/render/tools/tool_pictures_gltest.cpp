/*
 * Runs the drawing tools against a real offscreen GL context and judges the pictures by their
 * pixels. The fixture loads the game's content, a tool writes its PNG files into a temporary
 * folder, and the tests decode them again to count pixels of certain colours. Counts with generous
 * lower bounds are used instead of reference images, so small differences in rasterising do not
 * matter.
 */
#include "battle/render/tools/tool_output.h"
#include "battle/render/tools/tool_runs.h"
#include "battle/sim/listasoldados.h"
#include "content/register_content.h"
#include "platform/prefs/atomic_file.h"
#include "platform/prefs/prefs_store.h"
#include "support/platform/log_capture.h"
#include "support/platform/offscreen_gl.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

class ToolPictures : public test_support::offscreen_gl_test {
protected:
    void SetUp() override {
        offscreen_gl_test::SetUp();
        // A skip or failure in the base's SetUp does not stop this function, and without a context
        // the engine must not be used.
        if (IsSkipped() || HasFailure()) return;
        // The primitives picture takes its size from here: its test expects a width of 640.
        resize(640, 360);
        content::register_content(engine().content());
    }

    std::shared_ptr<plat::texture> picture(const fs::path& file) {
        const plat::file_read r = plat::read_whole_file(file);
        EXPECT_EQ(r.outcome, plat::read_outcome::ok) << file;
        return plat::texture::decode(std::span(reinterpret_cast<const std::uint8_t*>(r.bytes.data()), r.bytes.size()));
    }

    test_support::log_capture logged;
    test_support::temp_directory folder;
    plat::prefs_store prefs;
    tools::tool_output salida{folder.path()};
};

// Opaque pixels, and among them those of the red team's colour.
struct coverage {
    int opaque = 0;
    int red = 0;
};

coverage coverage_of(const plat::texture& p) {
    coverage c;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const plat::rgba8 px = p.pixel(x, y);
            if (px[3] < 128) continue;
            ++c.opaque;
            // Red must be more than twice green and blue: (200, 90, 40) counts, (200, 110, 40)
            // does not. The floor of 90 keeps out dark pixels, where small differences give large
            // ratios.
            if (px[0] > 90 && px[0] > 2 * px[1] && px[0] > 2 * px[2]) ++c.red;
        }
    }
    return c;
}

TEST_F(ToolPictures, PortraitsShowEachModelInTheTeamColourOnAClearBackground) {
    const listasoldados catalogo;
    // Colour 1 is the red team, and its pictures go to the folder capturas2.
    tools::take_portraits(runner, catalogo, salida, 1);
    ASSERT_TRUE(salida.ok()) << salida.failures().front();
    // Human infantry and cavalry, a dark elf king, a giant and the dragon.
    for (const char* name : {"1-1.png", "4-1.png", "0-2.png", "9-4.png", "7-1.png"}) {
        SCOPED_TRACE(name);
        const auto p = picture(salida.resources() / "capturas2" / name);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->width(), 128);
        ASSERT_EQ(p->height(), 128);
        // The four corners must be fully transparent, which shows that the background was cleared
        // with zero alpha and that the model does not fill the frame.
        for (const auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}}) EXPECT_EQ(p->pixel(x, y)[3], 0);
        const coverage c = coverage_of(*p);
        EXPECT_GT(c.opaque, 80);
        EXPECT_GT(c.red, 10);
    }
    // The infantryman fills a good part of his picture.
    EXPECT_GT(coverage_of(*picture(salida.resources() / "capturas2" / "1-1.png")).opaque, 1000);
}

TEST_F(ToolPictures, PrimitivesDrawFiveSoldiersFromWhiteToRed) {
    tools::draw_primitives(runner, salida);
    ASSERT_TRUE(salida.ok()) << salida.failures().front();
    const auto p = picture(salida.resources() / "renderprimitives.png");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->width(), 640);
    // The first instance has the material's colour; the fifth is 0.4 of the way to red.
    int first = 0;
    int fifth = 0;
    for (int y = 0; y < p->height(); ++y) {
        for (int x = 0; x < p->width(); ++x) {
            const plat::rgba8 px = p->pixel(x, y);
            if (px == plat::rgba8{230, 230, 230, 255}) ++first;
            // From 230 grey, 0.4 of the way to red gives 230 + 0.4 * 25 = 240 for red and 230 *
            // 0.6 = 138 for the others. One step either way allows for rounding.
            if (std::abs(px[0] - 240) <= 1 && std::abs(px[1] - 138) <= 1 && std::abs(px[2] - 138) <= 1) ++fifth;
        }
    }
    EXPECT_GT(first, 50);
    EXPECT_GT(fifth, 50);
}

}  // namespace
