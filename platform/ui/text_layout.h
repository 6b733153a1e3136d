#pragma once

#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class font;

enum class text_alignment {
    upper_left, upper_center, upper_right,
    middle_left, middle_center, middle_right,
    lower_left, lower_center, lower_right,
};

struct text_style {
    int font_size = 14;
    text_alignment alignment = text_alignment::upper_left;
    // Long lines break at spaces, or inside a word longer than the rectangle is wide.
    bool wrap = true;
};

// A character at its pen position on the baseline, in the rectangle's frame.
struct placed_glyph {
    char32_t codepoint;
    vec2 pen;
};

struct text_line {
    std::size_t first = 0;  // into the glyphs
    std::size_t count = 0;
    float width = 0.0f;     // without trailing spaces
    float baseline = 0.0f;
};

struct text_layout {
    std::vector<placed_glyph> glyphs;
    std::vector<text_line> lines;
};

// Lines broken at "\n" and, when wrapping, at the rectangle's width, each aligned in the
// rectangle; lines that do not fit run over its edges.
text_layout lay_out_text(const font& f, std::u32string_view text, const ui_rect& rect,
                         const text_style& style);

}  // namespace plat
