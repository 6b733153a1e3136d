/*
 * Reads TrueType data through stb_truetype and serves metrics and glyph pictures from it. load
 * reads a file and hands the bytes to from_bytes, which parses them and fills in the vertical
 * metrics. advance, kerning and rasterize share info_of, which looks a character up once and
 * caches its glyph index and advance.
 */
#include "platform/ui/font.h"

#include "platform/core/log.h"

#include <stb_truetype.h>

#include <fstream>
#include <utility>

namespace plat {

std::shared_ptr<font> font::load(const std::string& path) {
    // Opening at the end makes tellg report the file's size. An unopened file gives -1 and an
    // empty one 0, and both fail below.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    if (size <= 0 || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        log_error("font: cannot read \"" + path + "\"");
        return nullptr;
    }
    return from_bytes(std::move(bytes), path);
}

std::shared_ptr<font> font::from_bytes(std::vector<std::uint8_t> bytes, const std::string& name) {
    std::shared_ptr<font> f(new font);
    // stbtt_InitFont keeps a pointer into the data instead of copying it, so the font must own the
    // bytes, unchanged, for as long as info_ is used.
    f->bytes_ = std::move(bytes);
    f->info_ = std::make_unique<stbtt_fontinfo>();
    const int offset = f->bytes_.empty() ? -1 : stbtt_GetFontOffsetForIndex(f->bytes_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(f->info_.get(), f->bytes_.data(), offset)) {
        log_error("font: \"" + name + "\" is not a TrueType font");
        return nullptr;
    }
    // For an em of 2048 units this is 1/2048, so an ascent of 1536 units becomes 0.75.
    f->em_scale_ = stbtt_ScaleForMappingEmToPixels(f->info_.get(), 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(f->info_.get(), &ascent, &descent, &gap);
    f->ascent_ = static_cast<float>(ascent) * f->em_scale_;
    f->descent_ = static_cast<float>(descent) * f->em_scale_;
    f->line_gap_ = static_cast<float>(gap) * f->em_scale_;
    return f;
}

// Defined here, where stbtt_fontinfo is a complete type, as its unique_ptr requires.
font::~font() = default;

// Const callers still fill the cache. The returned reference outlasts later insertions, since
// unordered_map does not move its elements.
const font::glyph_info& font::info_of(char32_t codepoint) const {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return found->second;
    glyph_info g;
    g.index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), g.index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * em_scale_;
    return glyphs_.emplace(codepoint, g).first->second;
}

float font::advance(char32_t codepoint) const { return info_of(codepoint).advance; }

float font::kerning(char32_t left, char32_t right) const {
    const int kern = stbtt_GetGlyphKernAdvance(info_.get(), info_of(left).index, info_of(right).index);
    return static_cast<float>(kern) * em_scale_;
}

glyph_bitmap font::rasterize(char32_t codepoint, int pixel_size) const {
    const int index = info_of(codepoint).index;
    const float scale = em_scale_ * static_cast<float>(pixel_size);
    glyph_bitmap b;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info_.get(), index, scale, scale, &x0, &y0, &x1, &y1);
    b.width = x1 - x0;
    b.height = y1 - y0;
    b.x_offset = x0;
    b.y_offset = y0;
    // A glyph without ink, such as a space, gives an empty bitmap with its offsets reset to 0.
    if (b.width <= 0 || b.height <= 0) return {};
    b.coverage.resize(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    // The stride equals the width, so rows lie packed without gaps.
    stbtt_MakeGlyphBitmap(info_.get(), b.coverage.data(), b.width, b.height, b.width, scale, scale, index);
    return b;
}

}  // namespace plat
