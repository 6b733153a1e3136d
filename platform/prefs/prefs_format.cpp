/*
 * Turns a map of preferences into text and back. Writing walks the map in key order and closes
 * with the entry count. Reading checks the final newline, the header, the entries and the trailer
 * in that order and stops at the first fault, so a caller gets the whole map or none of it. Both
 * directions share one escape rule, which keeps separators out of the fields.
 */
#include "platform/prefs/prefs_format.h"

#include <bit>
#include <charconv>
#include <vector>

namespace plat {

namespace {

constexpr std::string_view header_line = "ormgard-prefs 1";
constexpr std::string_view trailer_prefix = "end ";
constexpr char hex_digits[] = "0123456789abcdef";

// Space and newline must be covered, since the reader splits on them, and '%' because it starts an
// escape. Bytes from 0x80 up stay raw, so UTF-8 text passes unchanged.
bool needs_escape(unsigned char byte) { return byte <= 0x20 || byte == 0x7f || byte == '%'; }

void append_escaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        // A plain char may be negative, and shifting it would index hex_digits out of range. A '%'
        // is byte 0x25 and comes out as %25.
        const auto byte = static_cast<unsigned char>(c);
        if (needs_escape(byte)) {
            out += '%';
            out += hex_digits[byte >> 4];
            out += hex_digits[byte & 0xf];
        } else {
            out += c;
        }
    }
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte != '%') {
            // A raw byte that append_escaped would have escaped makes the text invalid.
            if (needs_escape(byte)) return std::nullopt;
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: in "a%4" the '%' is at 1, and 1 + 2 >= 3 refuses
        // it.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hex_value(text[i + 1]);
        const int low = hex_value(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::string float_bits_text(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    std::string out(8, '0');
    // Fills from the last digit back, lowest four bits first: 1.0f has the bits 0x3f800000 and
    // gives "3f800000".
    for (int i = 7, shift = 0; i >= 0; --i, shift += 4) out[i] = hex_digits[(bits >> shift) & 0xf];
    return out;
}

std::optional<float> parse_float_bits(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    for (const char c : text) {
        const int digit = hex_value(c);
        if (digit < 0) return std::nullopt;
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    return std::bit_cast<float>(bits);
}

template <typename Int>
std::optional<Int> parse_decimal(std::string_view text) {
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12x". A number too large for Int sets the error instead.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The text must end in a newline, which parse_prefs checks first: without one, end would be npos,
// end + 1 would wrap to 0 and the loop would start over.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Views into the parsed text, valid only as long as that text is.
struct entry_fields {
    std::string_view type, key, value;
};

// Exactly three fields split on single spaces; the value may be empty.
std::optional<entry_fields> split_entry(std::string_view line) {
    const std::size_t first = line.find(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = line.find(' ', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    // A third space refuses the line. In "s name " the second space is at 6, so the value is the
    // empty rest from 7 on.
    if (line.find(' ', second + 1) != std::string_view::npos) return std::nullopt;
    return entry_fields{line.substr(0, first), line.substr(first + 1, second - first - 1),
                        line.substr(second + 1)};
}

std::optional<prefs_value> parse_value(std::string_view type, std::string_view text) {
    if (type == "i") {
        if (auto v = parse_decimal<std::int32_t>(text)) return prefs_value{*v};
    } else if (type == "f") {
        if (auto v = parse_float_bits(text)) return prefs_value{*v};
    } else if (type == "s") {
        if (auto v = unescape(text)) return prefs_value{std::move(*v)};
    }
    return std::nullopt;
}

// These letters must match the ones parse_value accepts, or a written file could not be read back.
char type_letter(const prefs_value& value) {
    if (std::holds_alternative<std::int32_t>(value)) return 'i';
    if (std::holds_alternative<float>(value)) return 'f';
    return 's';
}

parsed_prefs failure(std::string error) { return {std::nullopt, std::move(error)}; }

// The index counts from 0 and the message from 1.
std::string line_error(std::size_t index, std::string_view what) {
    return "line " + std::to_string(index + 1) + ": " + std::string(what);
}

}  // namespace

std::string format_prefs(const prefs_values& values) {
    std::string out(header_line);
    out += '\n';
    for (const auto& [key, value] : values) {
        out += type_letter(value);
        out += ' ';
        append_escaped(out, key);
        out += ' ';
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            out += std::to_string(*i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            out += float_bits_text(*f);
        } else {
            append_escaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    out += trailer_prefix;
    out += std::to_string(values.size());
    out += '\n';
    return out;
}

parsed_prefs parse_prefs(std::string_view text) {
    if (text.empty() || text.back() != '\n')
        return failure("the file does not end with a whole line");
    const std::vector<std::string_view> lines = split_lines(text);
    if (lines.front() != header_line) return failure("line 1: not a preferences file header");
    // With the header alone, the last line would be the header itself, taken for a trailer.
    if (lines.size() < 2) return failure("no trailer line");

    prefs_values values;
    const std::size_t trailer = lines.size() - 1;
    for (std::size_t i = 1; i < trailer; ++i) {
        const auto fields = split_entry(lines[i]);
        if (!fields) return failure(line_error(i, "not a \"type key value\" entry"));
        auto key = unescape(fields->key);
        if (!key) return failure(line_error(i, "badly escaped key"));
        auto value = parse_value(fields->type, fields->value);
        if (!value) return failure(line_error(i, "bad type or value"));
        // emplace leaves an existing key alone and reports it. Keys are compared after unescaping,
        // so "a" and "%61" are the same key.
        if (!values.emplace(std::move(*key), std::move(*value)).second) {
            return failure(line_error(i, "key written twice"));
        }
    }

    const std::string_view last = lines[trailer];
    if (last.substr(0, trailer_prefix.size()) != trailer_prefix) {
        return failure(line_error(trailer, "missing trailer; the file may be cut short"));
    }
    const auto count = parse_decimal<std::size_t>(last.substr(trailer_prefix.size()));
    // Catches whole entry lines lost or added before the trailer: "end 3" after two entries is
    // refused.
    if (!count || *count != values.size()) {
        return failure(line_error(trailer, "entry count does not match the entries"));
    }
    return {std::move(values), {}};
}

}  // namespace plat
