/*
 * Draws a string through two caches: glyph positions in the rectangle's units, then textured quads
 * for one raster size. build() refreshes the layout first, because a new layout marks the quads
 * stale; the setters only mark the layout. Colour and placement are in neither cache, so fading or
 * moving a text at an unchanged scale reuses both.
 */
#include "platform/ui/text.h"

#include "platform/ui/font.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/utf8.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plat {

namespace {

// Larger texts scale this size up rather than fill the atlas with huge glyphs.
constexpr int largest_raster_size = 160;

bool same_rect(const ui_rect& a, const ui_rect& b) { return a.min == b.min && a.max == b.max; }

}  // namespace

void text::set_content(std::string content) {
    if (content == content_) return;
    content_ = std::move(content);
    layout_stale_ = true;
}

void text::set_font_size(int size) {
    style_.font_size = std::max(size, 1);
    layout_stale_ = true;
}

void text::set_alignment(text_alignment a) {
    style_.alignment = a;
    layout_stale_ = true;
}

void text::set_wrap(bool on) {
    style_.wrap = on;
    layout_stale_ = true;
}

void text::refresh_layout(const font& f, const ui_rect& rect) {
    if (!layout_stale_ && layout_font_ == &f && same_rect(layout_rect_, rect)) return;
    layout_ = lay_out_text(f, decode_utf8(content_), rect, style_);
    layout_stale_ = false;
    layout_font_ = &f;
    layout_rect_ = rect;
    quads_stale_ = true;
}

void text::refresh_quads(ui_painter& out, int pixel_size) {
    // The quads hold uv coordinates into the atlas, so they count only for the atlas generation
    // and raster size they were looked up with.
    if (!quads_stale_ && quads_pixel_size_ == pixel_size && quads_generation_ == out.atlas->generation()) {
        return;
    }
    quads_.clear();
    // Converts glyph boxes from raster pixels back to layout units: font size 14 rastered at 28
    // pixels gives 0.5.
    const float units_per_pixel = static_cast<float>(style_.font_size) / static_cast<float>(pixel_size);
    bool complete = true;
    for (const placed_glyph& g : layout_.glyphs) {
        const atlas_glyph* drawn = out.atlas->glyph(*out.text_font, g.codepoint, pixel_size);
        if (!drawn) {
            complete = false;
            continue;
        }
        if (drawn->blank()) continue;
        quads_.push_back({g.pen + drawn->min * units_per_pixel, g.pen + drawn->max * units_per_pixel, drawn->uv});
    }
    // A glyph that found the atlas full is looked up again once the atlas starts afresh.
    quads_stale_ = !complete;
    quads_pixel_size_ = pixel_size;
    quads_generation_ = out.atlas->generation();
}

void text::build(ui_painter& out, const ui_rect& rect, vec4 color) {
    if (!out.text_font || !out.atlas || content_.empty()) return;
    refresh_layout(*out.text_font, rect);
    const float on_screen = static_cast<float>(style_.font_size) * out.mesh.pixels_per_unit();
    // Font size 100 at 2 pixels per unit asks for 200 and gets 160; units_per_pixel then becomes
    // 0.625, so the text keeps its size on screen. The lower bound of 1 keeps that division from
    // meeting zero.
    const int pixel_size = std::clamp(static_cast<int>(std::lround(on_screen)), 1, largest_raster_size);
    refresh_quads(out, pixel_size);
    const std::shared_ptr<texture>& atlas_texture = out.atlas->texture();
    for (const glyph_quad& q : quads_) out.mesh.add_quad(q.min, q.max, q.uv, color, atlas_texture);
}

}  // namespace plat
