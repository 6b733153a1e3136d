#pragma once

#include <cstdint>
#include <string_view>

namespace plat {

// A 32-bit hash of a text, the same on every build and compiler and usable in constant
// expressions, so game code can keep hashed names in constants.
constexpr std::int32_t string_hash(std::string_view text) {
    std::uint32_t h = 0x811c9dc5u ^ static_cast<std::uint32_t>(text.size());
    for (const char c : text) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x5bd1e995u;
        h ^= h >> 15;
    }
    // Final avalanche, so texts that differ in one letter land far apart.
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return static_cast<std::int32_t>(h);
}

}  // namespace plat
