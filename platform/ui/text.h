#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_mesh.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat {

class font;

// A text drawn in the object's rectangle: UTF-8 content with "\n" line breaks, a font
// size in the canvas's units, an alignment and wrapping. Glyphs are rasterised at the
// size the text has on the screen, so scaled panels stay sharp.
class text : public graphic {
public:
    const std::string& content() const { return content_; }
    void set_content(std::string content);
    int font_size() const { return style_.font_size; }
    // At least 1.
    void set_font_size(int size);
    text_alignment alignment() const { return style_.alignment; }
    void set_alignment(text_alignment a);
    bool wrap() const { return style_.wrap; }
    void set_wrap(bool on);

    // The lines as last drawn; empty before the first drawing.
    const text_layout& layout() const { return layout_; }

    void build(ui_painter& out, const ui_rect& rect, vec4 color) override;
    std::unique_ptr<component> clone() const override { return std::make_unique<text>(*this); }

private:
    struct glyph_quad {
        vec2 min;
        vec2 max;
        uv_rect uv;
    };
    void refresh_layout(const font& f, const ui_rect& rect);
    void refresh_quads(ui_painter& out, int pixel_size);

    std::string content_;
    text_style style_;

    // Cached between frames while nothing they depend on changes.
    text_layout layout_;
    bool layout_stale_ = true;
    const font* layout_font_ = nullptr;
    ui_rect layout_rect_;
    std::vector<glyph_quad> quads_;
    bool quads_stale_ = true;
    int quads_pixel_size_ = 0;
    std::uint64_t quads_generation_ = 0;
};

}  // namespace plat
