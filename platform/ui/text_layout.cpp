/*
 * Breaks text into lines held as index ranges, then gives each character a pen position.
 * lay_out_text() cuts paragraphs at newlines and line_breaker splits them to the width. All ranges
 * are collected before any glyph is placed, because vertical alignment needs the number of lines.
 * Here y grows upward, so later lines have smaller baselines.
 */
#include "platform/ui/text_layout.h"

#include "platform/ui/font.h"

#include <limits>

namespace plat {

namespace {

// Half-open indices into the whole text; begin equal to end is an empty line.
struct line_range {
    std::size_t begin;
    std::size_t end;
};

class line_breaker {
public:
    line_breaker(const font& f, std::u32string_view text, float size, float max_width)
        : font_(f), text_(text), size_(size), max_width_(max_width) {}

    // Trailing spaces are left out so that centred and right-aligned lines align by their last
    // visible character.
    float width(std::size_t begin, std::size_t end) const {
        while (end > begin && text_[end - 1] == U' ') --end;
        float w = 0.0f;
        for (std::size_t i = begin; i < end; ++i) w += step(i, begin);
        return w;
    }

    void break_paragraph(std::size_t begin, std::size_t end, std::vector<line_range>& out) const {
        std::size_t start = begin;
        // The body runs at least once, so an empty paragraph still yields a line: "a\n\nb" makes
        // three.
        do {
            const std::size_t stop = line_end(start, end);
            out.push_back({start, stop});
            // Spaces at a break belong to neither line, while those that open a paragraph are
            // kept.
            start = stop;
            while (start < end && text_[start] == U' ') ++start;
        } while (start < end);
    }

private:
    float step(std::size_t i, std::size_t line_begin) const {
        float w = font_.advance(text_[i]) * size_;
        // The first character of a line is not kerned against the one before it, which stands on
        // another line.
        if (i > line_begin) w += font_.kerning(text_[i - 1], text_[i]) * size_;
        return w;
    }

    // Where the line from `start` ends: the paragraph's end, the last space before the
    // first character that would overflow, or that character when there is no space.
    std::size_t line_end(std::size_t start, std::size_t end) const {
        float w = 0.0f;
        std::size_t last_space = start;
        for (std::size_t i = start; i < end; ++i) {
            const float next = w + step(i, start);
            if (text_[i] == U' ') {
                last_space = i;
            } else if (next > max_width_ && i > start) {
                // With advances of 10, no kerning and a width of 35, "ab cde" overflows at c (40)
                // and breaks at the space, index 2. Requiring i > start puts at least one
                // character on a line, so a rectangle narrower than a glyph cannot loop forever.
                return last_space > start ? last_space : i;
            }
            w = next;
        }
        return end;
    }

    const font& font_;
    std::u32string_view text_;
    float size_;
    float max_width_;
};

float line_x(text_alignment a, const ui_rect& rect, float width) {
    switch (a) {
        case text_alignment::upper_left:
        case text_alignment::middle_left:
        case text_alignment::lower_left: return rect.min.x;
        case text_alignment::upper_center:
        case text_alignment::middle_center:
        case text_alignment::lower_center: return rect.center().x - width * 0.5f;
        default: return rect.max.x - width;
    }
}

float block_top(text_alignment a, const ui_rect& rect, float block_height) {
    switch (a) {
        case text_alignment::upper_left:
        case text_alignment::upper_center:
        case text_alignment::upper_right: return rect.max.y;
        case text_alignment::middle_left:
        case text_alignment::middle_center:
        // A block taller than the rectangle sticks out equally above and below.
        case text_alignment::middle_right: return rect.center().y + block_height * 0.5f;
        default: return rect.min.y + block_height;
    }
}

}  // namespace

text_layout lay_out_text(const font& f, std::u32string_view text, const ui_rect& rect,
                         const text_style& style) {
    const float size = static_cast<float>(style.font_size);
    // Nothing exceeds infinity, so without wrapping each paragraph stays one line through the same
    // code.
    const float max_width = style.wrap ? rect.size().x : std::numeric_limits<float>::infinity();
    const line_breaker breaker(f, text, size, max_width);

    std::vector<line_range> ranges;
    std::size_t paragraph = 0;
    // Runs one step past the last character to close the final paragraph; empty text therefore
    // gives one empty line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n') continue;
        breaker.break_paragraph(paragraph, i, ranges);
        paragraph = i + 1;
    }

    text_layout layout;
    const float line_height = f.line_height() * size;
    const float top = block_top(style.alignment, rect, line_height * static_cast<float>(ranges.size()));
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        text_line line;
        line.first = layout.glyphs.size();
        line.width = breaker.width(ranges[k].begin, ranges[k].end);
        // With size 10, ascent 0.8, line height 1.2 and top at 100, the baselines are 92, 80, 68.
        line.baseline = top - f.ascent() * size - line_height * static_cast<float>(k);
        float x = line_x(style.alignment, rect, line.width);
        for (std::size_t i = ranges[k].begin; i < ranges[k].end; ++i) {
            // Must add up advances and kerning just as line_breaker::step() does, or the glyphs
            // would no longer match the measured width used for alignment.
            if (i > ranges[k].begin) x += f.kerning(text[i - 1], text[i]) * size;
            layout.glyphs.push_back({text[i], {x, line.baseline}});
            x += f.advance(text[i]) * size;
        }
        line.count = layout.glyphs.size() - line.first;
        layout.lines.push_back(line);
    }
    return layout;
}

}  // namespace plat
