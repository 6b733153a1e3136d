#pragma once

#include <array>
#include <string_view>

#include "platform/core/string_hash.h"

namespace sim {

// The hash of an animation state name: the value soldiers' `estados` hold, and the one
// the animation controller plays states and sets triggers by.
constexpr int hash_estado(std::string_view nombre) { return plat::string_hash(nombre); }

// The state names in index order 0 to 9, then the two death states, which have no index.
inline constexpr std::array<std::string_view, 12> nombres_estados = {
    "Walk",    "Run",  "Walk2", "charge", "combat1", "attack",
    "attack2", "Idle", "Idle1", "Idle3",  "death",   "death2"};

namespace detail {

constexpr bool hashes_apart() {
    for (std::size_t i = 0; i < nombres_estados.size(); ++i) {
        const int h = hash_estado(nombres_estados[i]);
        // `estados` holds either a state hash or a transition index 10..99, and -1 is
        // "none": a hash there would read as one of them.
        if (h >= -1 && h <= 99) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (hash_estado(nombres_estados[j]) == h) return false;
        }
    }
    return true;
}

}  // namespace detail

static_assert(detail::hashes_apart(),
              "the state hashes must be distinct and outside the transition indices");

}  // namespace sim
