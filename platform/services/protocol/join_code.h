#pragma once

#include <cstddef>
#include <string_view>

namespace plat {

// A relay join code is 8 characters of [A-Z0-9]; anything else is refused before use,
// by the relay service and its clients alike.
inline constexpr std::size_t join_code_length = 8;
inline constexpr std::string_view join_code_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool is_join_code(std::string_view code);

}  // namespace plat
