#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

using prefs_value = std::variant<std::int32_t, float, std::string>;
using prefs_values = std::map<std::string, prefs_value, std::less<>>;

// The preferences file, one entry a line between a header and a trailer:
//
//   ormgard-prefs 1
//   i <key> <decimal int32>
//   f <key> <8 hex digits: the bits of the binary32>
//   s <key> <text>
//   end <number of entries>
//
// Keys and texts are percent-escaped (every byte up to space, DEL and '%' as %XX), so
// any byte sequence fits on one line and fields split on single spaces. Floats keep
// their bits, so NaN payloads, -0 and denormals survive. The trailer tells a whole
// file from a cut one.
std::string format_prefs(const prefs_values& values);

struct parsed_prefs {
    std::optional<prefs_values> values;  // empty when the text is not a whole, valid file
    std::string error;                   // what was wrong, for the log
};
parsed_prefs parse_prefs(std::string_view text);

}  // namespace plat
