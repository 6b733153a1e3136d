/*
 * Stores the pixels and does the colour arithmetic, working in floats from 0 to 1 and returning to
 * bytes through to_byte, which clamps and rounds.
 */
#include "content/images/image.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

std::uint8_t to_byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

rgba colour(float r, float g, float b, float a) {
    return {to_byte(r), to_byte(g), to_byte(b), to_byte(a)};
}

// A factor of 0 gives black and 2 gives white; at 1.5 a channel of 0.4 becomes 0.4 + 0.6 * 0.5 =
// 0.7.
rgba shade(rgba c, float factor) {
    const auto channel = [factor](std::uint8_t v) {
        const float f = v / 255.0f;
        return factor <= 1.0f ? f * factor : f + (1.0f - f) * (factor - 1.0f);
    };
    return {to_byte(channel(c.r)), to_byte(channel(c.g)), to_byte(channel(c.b)), c.a};
}

image::image(int width, int height, rgba fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

// Source-over blending with colours not premultiplied by alpha. White at half coverage gives grey
// 128 on opaque black, but stays white with alpha 128 on a clear pixel. Positions outside the
// picture are ignored, unlike in `at` and `set`.
void image::blend(int x, int y, rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    rgba& d = pixels_[index(x, y)];
    const float sa = std::min(coverage, 1.0f) * c.a / 255.0f;
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    // Both layers are fully clear here, and the division in `mix` would have a zero divisor.
    if (oa <= 0.0f) {
        d = {};
        return;
    }
    const auto mix = [&](std::uint8_t s, std::uint8_t t) {
        return (s / 255.0f * sa + t / 255.0f * da * (1.0f - sa)) / oa;
    };
    d = {to_byte(mix(c.r, d.r)), to_byte(mix(c.g, d.g)), to_byte(mix(c.b, d.b)), to_byte(oa)};
}

std::vector<std::uint8_t> image::bytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (const rgba& p : pixels_) {
        out.insert(out.end(), {p.r, p.g, p.b, p.a});
    }
    return out;
}

}  // namespace content
