#pragma once

#include <cstdint>
#include <string_view>

namespace sim {

// The hash of an animation state name (FNV-1a), the value soldiers' `estados` hold.
constexpr int hash_estado(std::string_view nombre) {
    std::uint32_t h = 2166136261u;
    for (char c : nombre) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace sim
