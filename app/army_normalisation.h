#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace plat {
class prefs_store;
class random;
}  // namespace plat

// The army part of `entrada.validar`: the stored army is repaired record by record at every
// main-menu start, so every later reader sees whole, valid records only.

struct normalised_army {
    std::string text;
    int contsoldaux = 0;  // records kept
    int king_faction = 0;
};

// Keeps the first 15 whole records and repairs each: codes first, then positions outside
// the placement area, each redrawn from `rng`. When no whole record is left the default
// army takes its place, so there is always a king.
normalised_army normalise_army(std::string_view stored, plat::random& rng);

// What the status panel shows for the army: the count, "/" and 15.
std::string army_count_text(int count);

// The status panel calls of the normalisation; either may be left empty.
struct army_status_hooks {
    std::function<void(int faction)> cambiar_rey;
    std::function<void(std::string_view count_text)> show_count;
};

// Reads "soldados" (default army when missing), normalises it, shows the king's faction and
// the count, and writes "soldados" back. It does not save: `validar` saves once at its end.
normalised_army normalise_stored_army(plat::prefs_store& prefs, plat::random& rng,
                                      const army_status_hooks& hooks);
