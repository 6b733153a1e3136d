#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Unpredictable text from the system's random source: tokens, relay keys, join codes.
std::string random_text(std::size_t length, std::string_view alphabet);
std::string random_token();  // 32 hex digits

// Compares two secrets in time that does not depend on where they differ.
bool same_secret(std::string_view a, std::string_view b);

}  // namespace plat
