/*
 * Packs glyph pictures left to right on shelves and remembers where they went. On a miss, glyph
 * rasterizes the character, reserves a place and copies the coverage in. It does not clear a full
 * atlas itself: the caller does, which invalidates the pointers handed out before and raises the
 * generation. publish belongs after the lookups, since it marks the new pixels as modified.
 */
#include "platform/ui/glyph_atlas.h"

#include "platform/ui/font.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat {

namespace {

// Keeps neighbours from bleeding into each other under linear filtering.
constexpr int padding = 1;

// Size in the upper 32 bits, character in the lower, so the same letter at two sizes gets two
// entries.
std::uint64_t key_of(char32_t codepoint, int pixel_size) {
    return (static_cast<std::uint64_t>(pixel_size) << 32) | static_cast<std::uint64_t>(codepoint);
}

}  // namespace

glyph_atlas::glyph_atlas(int size)
    : size_(std::max(size, 16)), atlas_texture_(std::make_shared<plat::texture>(size_, size_, "glyph atlas")) {
    clear();
}

void glyph_atlas::clear() {
    glyphs_.clear();
    // White, fully transparent: glyphs only ever write alpha.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(size_) * 4, 255);
    for (std::size_t i = 3; i < row.size(); i += 4) row[i] = 0;
    auto pixels = atlas_texture_->edit_pixels();
    for (std::size_t at = 0; at < pixels.size(); at += row.size()) std::memcpy(&pixels[at], row.data(), row.size());
    shelf_x_ = shelf_y_ = shelf_height_ = 0;
    full_ = false;
    changed_ = true;
    ++generation_;
}

const atlas_glyph* glyph_atlas::glyph(const font& f, char32_t codepoint, int pixel_size) {
    const std::uint64_t key = key_of(codepoint, pixel_size);
    // The pointer stays good until clear, because later insertions do not move map elements.
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;

    const glyph_bitmap b = f.rasterize(codepoint, pixel_size);
    atlas_glyph g;
    // Blank glyphs take no atlas space but are still cached, with an empty box.
    if (b.width > 0 && b.height > 0) {
        int x = 0, y = 0;
        if (!reserve(b.width, b.height, x, y)) return nullptr;
        copy_in(b, x, y);
        const float s = static_cast<float>(size_);
        // Rows count down from the top while v counts up, hence the flip: in an atlas of 1024, a
        // glyph 16 high at y 0 spans v 0.984375 to 1.
        g.uv.min = {static_cast<float>(x) / s, 1.0f - static_cast<float>(y + b.height) / s};
        g.uv.max = {static_cast<float>(x + b.width) / s, 1.0f - static_cast<float>(y) / s};
        // The box turns from y down to y up: offset -12 with height 16 gives -4 to 12.
        g.min = {static_cast<float>(b.x_offset), -static_cast<float>(b.y_offset + b.height)};
        g.max = {static_cast<float>(b.x_offset + b.width), -static_cast<float>(b.y_offset)};
    }
    return &glyphs_.emplace(key, g).first->second;
}

bool glyph_atlas::reserve(int width, int height, int& x, int& y) {
    const int w = width + padding;
    const int h = height + padding;
    // Too big even for an empty atlas, so full_ stays as it is: clearing would not help.
    if (w > size_ || h > size_) return false;
    // The next shelf starts below the tallest glyph of this one. At size 64 with shelf_x_ 60, a
    // glyph 10 wide needs 11 and moves down.
    if (shelf_x_ + w > size_) {
        shelf_y_ += shelf_height_;
        shelf_x_ = 0;
        shelf_height_ = 0;
    }
    if (shelf_y_ + h > size_) {
        full_ = true;
        return false;
    }
    x = shelf_x_;
    y = shelf_y_;
    shelf_x_ += w;
    shelf_height_ = std::max(shelf_height_, h);
    return true;
}

void glyph_atlas::copy_in(const glyph_bitmap& b, int x, int y) {
    auto pixels = atlas_texture_->edit_pixels();
    for (int row = 0; row < b.height; ++row) {
        for (int col = 0; col < b.width; ++col) {
            // Four bytes per pixel, and the 3 picks alpha.
            const std::size_t at = (static_cast<std::size_t>(y + row) * size_ + (x + col)) * 4 + 3;
            pixels[at] = b.coverage[static_cast<std::size_t>(row) * b.width + col];
        }
    }
    changed_ = true;
}

const std::shared_ptr<plat::texture>& glyph_atlas::publish() {
    // Without changes since the last call, the texture is not marked again.
    if (changed_) atlas_texture_->mark_modified();
    changed_ = false;
    return atlas_texture_;
}

}  // namespace plat
