#pragma once

#include <cstdint>
#include <vector>

namespace content {

struct rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// A colour from components in [0, 1].
rgba colour(float r, float g, float b, float a = 1.0f);
// The colour scaled toward black (factor < 1) or white (factor > 1), alpha kept.
rgba shade(rgba c, float factor);

// RGBA pixels, 8 bits a channel, row 0 at the top.
class image {
public:
    image(int width, int height, rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    rgba at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, rgba c) { pixels_[index(x, y)] = c; }
    // Lays `c` over the pixel with `coverage` in [0, 1] scaling its alpha.
    void blend(int x, int y, rgba c, float coverage);

    // The pixels as bytes R, G, B, A in row order.
    std::vector<std::uint8_t> bytes() const;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<rgba> pixels_;
};

}  // namespace content
