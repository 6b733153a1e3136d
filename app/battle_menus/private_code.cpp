/*
 * Draws private battle codes and reads typed ones back into numbers, refusing anything but eight
 * plain digits.
 */
#include "app/battle_menus/private_code.h"

#include <algorithm>
#include <charconv>

#include "platform/core/random.h"

namespace private_code {

int draw(plat::random& rng) { return rng.range(10000000, 99999999); }

std::optional<int> parse(std::string_view typed) {
    // Eight digits fit an int, so the conversion below cannot overflow; "00000012" passes and
    // gives 12.
    if (typed.size() != digits) return std::nullopt;
    if (!std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    if (error != std::errc() || end != typed.data() + typed.size()) return std::nullopt;
    return value;
}

}  // namespace private_code
