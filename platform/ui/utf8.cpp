/*
 * Converts between UTF-8 bytes and code points, replacing what is malformed instead of failing.
 * Length and last-character removal are built on the decoder, so they count characters exactly as
 * it does.
 */
#include "platform/ui/utf8.h"

namespace plat {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the sequence a lead byte starts and its payload bits; 0 for no lead byte.
int sequence_length(unsigned char lead, char32_t& bits) {
    // The comma expression stores the payload bits and then returns the length. A stray
    // continuation byte or one from 0xF8 up falls through to 0.
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

bool well_formed(char32_t c, int length) {
    // Indexed by length, this rejects overlong forms: C0 80 decodes to 0, but two bytes must give
    // at least 0x80. Surrogates and values above 0x10FFFF fail as well.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= smallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

std::u32string decode_utf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const int length = sequence_length(static_cast<unsigned char>(utf8[i]), c);
        // Starting at 1 makes the loop advance even on a bad byte. In E2 82 41 the sequence breaks
        // off after two bytes, which give one replacement, and 41 is then read afresh as "A".
        int taken = 1;
        while (length > 1 && taken < length && i + taken < utf8.size() && is_continuation(utf8[i + taken])) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        out.push_back(length > 0 && taken == length && well_formed(c, length) ? c : replacement);
        i += taken;
    }
    return out;
}

void append_utf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::size_t utf8_length(std::string_view utf8) { return decode_utf8(utf8).size(); }

void drop_last_character(std::string& utf8) {
    std::u32string characters = decode_utf8(utf8);
    if (!characters.empty()) characters.pop_back();
    utf8.clear();
    // The text is encoded anew, so malformed bytes before the dropped character turn into encoded
    // replacements.
    for (char32_t c : characters) append_utf8(utf8, c);
}

}  // namespace plat
