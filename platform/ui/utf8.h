#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Invalid sequences read as U+FFFD, so no text is refused.
std::u32string decode_utf8(std::string_view utf8);
void append_utf8(std::string& out, char32_t codepoint);
// Characters, not bytes.
std::size_t utf8_length(std::string_view utf8);
// The text without its last character.
void drop_last_character(std::string& utf8);

}  // namespace plat
