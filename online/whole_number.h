#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

// Whole numbers of network messages and lobby values: the whole text is one decimal
// number ("-" for a negative one) that fits the type, or it is not a number at all. No
// sign "+", no spaces, no fraction, no overflow; every peer reads the same text the same way.
namespace online {

template <class T>
std::optional<T> whole_number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// A lobby's victory count or streak: 0 for a value that is missing or not a number.
inline std::int32_t count_or_zero(std::string_view text) { return whole_number<std::int32_t>(text).value_or(0); }

}  // namespace online
