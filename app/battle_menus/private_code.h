#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {
class random;
}

// A private battle's code: eight decimal digits, passed between players by hand.
namespace private_code {

inline constexpr std::size_t digits = 8;

// A new code, drawn evenly from 10000000 up to 99999998.
int draw(plat::random& rng);
// The code typed: exactly eight ASCII digits, else nothing.
std::optional<int> parse(std::string_view typed);

}  // namespace private_code
