/*
 * Checks names, keys and numbers against explicit ASCII ranges, so the outcome does not depend on
 * the locale and bytes of non-ASCII text are refused.
 */
#include "platform/services/protocol/ranking_rules.h"

#include <algorithm>
#include <charconv>

namespace plat {

namespace {

bool is_letter_or_digit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

bool is_player_name(std::string_view name) {
    // The any_of test is what refuses four spaces, which pass both the length and the character
    // test.
    return name.size() >= player_name_min && name.size() <= player_name_max &&
           std::any_of(name.begin(), name.end(), is_letter_or_digit) &&
           std::all_of(name.begin(), name.end(), [](char c) { return is_letter_or_digit(c) || c == ' '; });
}

bool is_player_key(std::string_view key) {
    return key.size() >= 16 && key.size() <= 128 && std::all_of(key.begin(), key.end(), is_letter_or_digit);
}

std::optional<std::int64_t> whole_number_of(std::string_view text) {
    // Eighteen nines still fit in an int64, so the conversion cannot overflow. Leading zeros count
    // as digits: "007" gives 7.
    if (text.empty() || text.size() > 18) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace plat
