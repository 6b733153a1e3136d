/*
 * Checks how text is broken into lines and placed in a rectangle, and how the UTF-8 behind it is
 * decoded. A layout holds one run of glyphs, and each line names its part of the run by first
 * index and count, so the tests rebuild the text from the lines to see what was kept. Widths
 * depend on the font, so the expected places are worked out from its metrics and not written down
 * as numbers. The decoding tests at the end need no font.
 */
#include "platform/ui/font.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using plat::text_alignment;

// Loaded on the first call and kept until the program ends, so the returned reference stays valid
// and the tests share one font.
const plat::font& dejavu() {
    static const std::shared_ptr<plat::font> f = plat::font::load(plat::default_font_path);
    return *f;
}

// Reads back what a line really holds; the line index must be below the number of lines.
std::u32string line_text(const plat::text_layout& l, std::size_t line) {
    std::u32string out;
    for (std::size_t i = 0; i < l.lines[line].count; ++i) out += l.glyphs[l.lines[line].first + i].codepoint;
    return out;
}

// The rectangle is centred on the origin and always 200 high, so only the width matters to the
// tests that use it.
plat::text_layout lay_out(std::string_view utf8, float width, plat::text_style style) {
    const plat::ui_rect rect{{-width / 2, -100}, {width / 2, 100}};
    return plat::lay_out_text(dejavu(), plat::decode_utf8(utf8), rect, style);
}

TEST(TextLayout, WrapsAtSpacesAndKeepsEveryLineInsideTheRectangle) {
    const std::string help = "You have 1200 gold. Use the gold in the ARMY section to unlock troops.\n"
                             "You can get more gold by fighting battles.";
    const plat::text_layout l = lay_out(help, 300, {.font_size = 20});
    ASSERT_GE(l.lines.size(), 4u);
    std::u32string joined;
    for (std::size_t k = 0; k < l.lines.size(); ++k) {
        EXPECT_LE(l.lines[k].width, 300.0f) << "line " << k;
        const std::u32string t = line_text(l, k);
        EXPECT_FALSE(t.empty());
        EXPECT_NE(t.front(), U' ') << "a wrapped line starts with its next word";
        EXPECT_NE(t.back(), U' ');
        // One space is put back for each break, whether it came from wrapping or from a line
        // break. Comparing with the source, its line break turned into a space, then shows that a
        // break uses up exactly one character.
        joined += (k == 0 ? U"" : U" ") + t;
    }
    std::u32string expected = plat::decode_utf8(help);
    std::replace(expected.begin(), expected.end(), U'\n', U' ');
    EXPECT_EQ(joined, expected) << "no character is lost or split off its word";
    const bool second_paragraph_starts_a_line = std::any_of(l.lines.begin(), l.lines.end(), [&](const plat::text_line& line) {
        // Gets the line's index from its address, which works because the lambda takes the element
        // by reference. Searching backwards from position 0 can match only at the start, so this
        // asks whether the line begins with the words.
        return line_text(l, static_cast<std::size_t>(&line - l.lines.data())).rfind(U"You can", 0) == 0;
    });
    EXPECT_TRUE(second_paragraph_starts_a_line);
}

TEST(TextLayout, AWordWiderThanTheRectangleBreaksInsideIt) {
    const plat::text_layout l = lay_out("WIZZARDSWIZZARDS", 60, {.font_size = 20});
    ASSERT_GT(l.lines.size(), 1u);
    std::u32string joined;
    for (std::size_t k = 0; k < l.lines.size(); ++k) {
        EXPECT_LE(l.lines[k].width, 60.0f);
        // Joined without a space this time: a break inside a word uses up no character, so the
        // pieces must add up to the word exactly.
        joined += line_text(l, k);
    }
    EXPECT_EQ(joined, U"WIZZARDSWIZZARDS");
}

TEST(TextLayout, WithoutWrappingOnlyLineBreaksBreak) {
    const plat::text_layout l = lay_out("Rival soldiers flee like cowards\nYOU WIN", 60, {.font_size = 20, .wrap = false});
    ASSERT_EQ(l.lines.size(), 2u);
    // Wider than the rectangle, which shows that the width is ignored when wrapping is off.
    EXPECT_GT(l.lines[0].width, 60.0f);
    EXPECT_EQ(lay_out("", 60, {}).lines.size(), 1u) << "an empty text is one empty line";
    // The empty line between two line breaks counts as a line of its own.
    EXPECT_EQ(lay_out("a\n\nb", 60, {}).lines.size(), 3u);
}

struct alignment_case {
    text_alignment alignment;
    float x_of_width;   // the line starts at left + this share of (rectangle - line)
    float y_of_height;  // the block's top sits at bottom + block height + this share of the space left
};

class TextLayoutAligns : public testing::TestWithParam<alignment_case> {};

// The rectangle starts at (0, 0), so left and bottom drop out of the sums. The text has two lines
// of different width, and each has to be aligned by its own width.
TEST_P(TextLayoutAligns, TheLinesInTheRectangle) {
    const alignment_case c = GetParam();
    const plat::ui_rect rect{{0, 0}, {600, 200}};
    const plat::text_style style{.font_size = 30, .alignment = c.alignment};
    const plat::text_layout l = plat::lay_out_text(dejavu(), U"YOU WIN\nRecord 12 consecutive wins", rect, style);
    ASSERT_EQ(l.lines.size(), 2u);
    // The font's metrics are for size 1, so they are multiplied by the font size of 30.
    const float line_height = dejavu().line_height() * 30;
    // A share of 1 gives 200, the rectangle's top; 0 gives the block's own height, so that it
    // rests on the bottom; 0.5 puts the block's middle at 100.
    const float block_top = 2 * line_height + (200 - 2 * line_height) * c.y_of_height;
    for (const plat::text_line& line : l.lines) {
        EXPECT_NEAR(l.glyphs[line.first].pen.x, (600 - line.width) * c.x_of_width, 1e-3);
    }
    EXPECT_NEAR(l.lines[0].baseline, block_top - dejavu().ascent() * 30, 1e-3);
    // y grows upward, so the second line has the smaller baseline.
    EXPECT_NEAR(l.lines[1].baseline, l.lines[0].baseline - line_height, 1e-3);
}

// The x share follows the column, left to right as 0, 0.5 and 1, and the y share the row, with 1
// at the top.
INSTANTIATE_TEST_SUITE_P(NineWays, TextLayoutAligns,
                         testing::Values(alignment_case{text_alignment::upper_left, 0.0f, 1.0f},
                                         alignment_case{text_alignment::upper_center, 0.5f, 1.0f},
                                         alignment_case{text_alignment::upper_right, 1.0f, 1.0f},
                                         alignment_case{text_alignment::middle_left, 0.0f, 0.5f},
                                         alignment_case{text_alignment::middle_center, 0.5f, 0.5f},
                                         alignment_case{text_alignment::middle_right, 1.0f, 0.5f},
                                         alignment_case{text_alignment::lower_left, 0.0f, 0.0f},
                                         alignment_case{text_alignment::lower_center, 0.5f, 0.0f},
                                         alignment_case{text_alignment::lower_right, 1.0f, 0.0f}));

TEST(Utf8, DecodesNamesAndReplacesWhatIsBroken) {
    EXPECT_EQ(plat::decode_utf8("Jos\xC3\xA9"), U"Jos\u00E9");
    EXPECT_EQ(plat::decode_utf8("\xF0\x9F\x8F\xB0"), U"\U0001F3F0");
    // The literal is split because b is a hex digit: written in one piece, the escape would run on
    // and swallow it.
    EXPECT_EQ(plat::decode_utf8("a\xFF" "b"), U"a\uFFFD" "b");
    EXPECT_EQ(plat::decode_utf8("a\xC3"), U"a\uFFFD") << "a sequence cut short";
    // These two bytes would spell a slash in a longer form than needed. The whole sequence gives a
    // single replacement character, as do the three bytes of the surrogate below.
    EXPECT_EQ(plat::decode_utf8("\xC0\xAF"), U"\uFFFD") << "an overlong form";
    EXPECT_EQ(plat::decode_utf8("\xED\xA0\x80"), U"\uFFFD") << "a surrogate";

    std::string name = "Jos\xC3\xA9";
    // Removes a whole character, not a byte: both bytes of the accented letter go, where dropping
    // one would leave a broken sequence.
    plat::drop_last_character(name);
    EXPECT_EQ(name, "Jos");
    // Five bytes, but four characters.
    EXPECT_EQ(plat::utf8_length("Jos\xC3\xA9"), 4u);
}

}  // namespace
