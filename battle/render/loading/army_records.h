#pragma once

#include "battle/sim/listasoldados.h"

#include <string_view>
#include <vector>

// How the battle reads an army string, which online comes from a peer: only whole
// nine-digit records, at most 15 a player, faction 1 to 8, formation 1 to 6 and a troop
// type the catalogue holds for that faction. A record that fails is left out with a log
// line. The first record is the king (troop type 0), and only the first; a string whose
// king is missing or refused is read as the default army. Nothing here depends on what a peer has unlocked,
// so every peer reads the same string the same way.
namespace army_records {

// One accepted record: F, T, M and the two three-digit cells A and B as written.
struct record {
    int fraccion = 1;
    int tipo = 0;
    int modo = 1;
    int celda_a = 0;
    int celda_b = 0;
    bool rey = false;  // the first record: the king division

    bool operator==(const record&) const = default;
};

inline constexpr std::size_t record_length = 9;
inline constexpr int max_records = 15;

std::vector<record> read_army(std::string_view ejercitotxt, int player, const listasoldados& catalogo);

}  // namespace army_records
