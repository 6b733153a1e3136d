#include "platform/render/png.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "support/platform/log_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using plat::rgba8;

TEST(Texture, PngRoundTripKeepsEveryPixelTopRowFirst) {
    plat::texture picture(3, 2);
    picture.set_pixel(0, 0, {255, 0, 0, 255});
    picture.set_pixel(2, 1, {0, 0, 255, 128});
    const auto decoded = plat::texture::decode(plat::encode_png(picture));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->pixel(0, 0), (rgba8{255, 0, 0, 255}));
    EXPECT_EQ(decoded->pixel(2, 1), (rgba8{0, 0, 255, 128}));
    EXPECT_EQ(decoded->pixel(1, 0), (rgba8{0, 0, 0, 0}));
}

TEST(Texture, TgaDecodesToRgba) {
    // Uncompressed 24-bit TGA, 2 x 1, stored bottom row first in BGR.
    const std::vector<std::uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 24, 0,
                                           0, 0, 255, 0, 255, 0};
    const auto decoded = plat::texture::decode(tga, "flag");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->pixel(0, 0), (rgba8{255, 0, 0, 255}));
    EXPECT_EQ(decoded->pixel(1, 0), (rgba8{0, 255, 0, 255}));
}

TEST(Texture, BytesThatAreNoPictureGiveNothingAndALogLine) {
    test_support::log_capture logs;
    const std::vector<std::uint8_t> garbage = {1, 2, 3, 4, 5};
    EXPECT_EQ(plat::texture::decode(garbage, "broken"), nullptr);
    EXPECT_EQ(plat::texture::decode({}, "empty"), nullptr);
    EXPECT_EQ(plat::texture::from_rgba(2, 2, std::vector<std::uint8_t>(15), "short"), nullptr);
    EXPECT_TRUE(logs.contains("broken"));
    EXPECT_TRUE(logs.contains("short"));
}

TEST(Sprite, RectangleIsClampedIntoItsTextureAndGivesItsUv) {
    auto t = std::make_shared<plat::texture>(100, 50);
    const plat::sprite s(t, plat::pixel_rect{50, 25, 80, 80});
    EXPECT_EQ(s.rect().width, 50.0f);
    EXPECT_EQ(s.rect().height, 25.0f);
    EXPECT_EQ(s.uv_min(), plat::vec2(0.5f, 0.5f));
    EXPECT_EQ(s.uv_max(), plat::vec2(1.0f, 1.0f));
}

}  // namespace
