#pragma once

#include "platform/render/texture.h"
#include "platform/ui/ui_mesh.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace plat {

class font;
struct glyph_bitmap;

// A glyph as drawn: where its picture sits in the atlas, and its box in pixels from the
// pen on the baseline, y up. Blank glyphs (spaces) have an empty box.
struct atlas_glyph {
    uv_rect uv;
    vec2 min{0.0f};
    vec2 max{0.0f};
    bool blank() const { return min.x == max.x || min.y == max.y; }
};

// Glyph pictures of one font packed on shelves into one texture, white with the
// coverage in alpha, each pixel size its own pictures. When it is full it starts afresh
// and its generation moves on, so texts know to look their glyphs up again.
class glyph_atlas {
public:
    explicit glyph_atlas(int size = 1024);

    // nullptr when the glyph does not fit. When only the space left was too small, the
    // atlas reads full, and a cleared one takes the glyph again.
    const atlas_glyph* glyph(const font& f, char32_t codepoint, int pixel_size);
    void clear();

    std::uint64_t generation() const { return generation_; }
    bool full() const { return full_; }
    // The texture with every glyph added so far; marks it changed for the GPU's copy.
    const std::shared_ptr<plat::texture>& publish();
    const std::shared_ptr<plat::texture>& texture() const { return atlas_texture_; }

private:
    bool reserve(int width, int height, int& x, int& y);
    void copy_in(const glyph_bitmap& b, int x, int y);

    int size_;
    std::shared_ptr<plat::texture> atlas_texture_;
    std::unordered_map<std::uint64_t, atlas_glyph> glyphs_;
    std::uint64_t generation_ = 0;
    int shelf_x_ = 0;
    int shelf_y_ = 0;
    int shelf_height_ = 0;
    bool full_ = false;
    bool changed_ = false;
};

}  // namespace plat
