#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace plat {

// The font the UI draws with when a setting names no other (fonts-dejavu-core).
inline constexpr const char* default_font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A glyph's coverage, rows from the top; offsets from the pen on the baseline, y down.
struct glyph_bitmap {
    int width = 0;
    int height = 0;
    int x_offset = 0;
    int y_offset = 0;
    std::vector<std::uint8_t> coverage;
};

// A TrueType font read by stb_truetype. Metrics are per unit of font size (the em), so
// text lays out in any unit and rasterises at any pixel size.
class font {
public:
    // nullptr with a log line when the file cannot be read or is no font.
    static std::shared_ptr<font> load(const std::string& path);
    static std::shared_ptr<font> from_bytes(std::vector<std::uint8_t> bytes, const std::string& name);
    ~font();
    font(const font&) = delete;
    font& operator=(const font&) = delete;

    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // below the baseline, negative
    float line_height() const { return ascent_ - descent_ + line_gap_; }

    float advance(char32_t codepoint) const;
    float kerning(char32_t left, char32_t right) const;
    // A character the font lacks draws as the font's missing-glyph box.
    glyph_bitmap rasterize(char32_t codepoint, int pixel_size) const;

private:
    struct glyph_info {
        int index = 0;
        float advance = 0.0f;
    };
    font() = default;
    const glyph_info& info_of(char32_t codepoint) const;

    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float em_scale_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float line_gap_ = 0.0f;
    mutable std::unordered_map<char32_t, glyph_info> glyphs_;
};

}  // namespace plat
