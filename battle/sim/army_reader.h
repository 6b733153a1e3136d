#pragma once

#include "battle/sim/default_armies.h"
#include "battle/sim/listasoldados.h"

#include <string>
#include <string_view>
#include <vector>

// The one reader of army strings, which online come from a peer: a record is nine digits
// F T M AAA BBB (faction, troop type, formation, two placement cells). Only whole
// records count, at most 15 a player, of faction 1 to 8, formation 1 to 6 and a troop type
// the catalogue holds for that faction. A record that fails is left out with a log line.
// The first record is the king (troop type 0), and only the first; a string whose king is
// missing or refused is read as the default army. Nothing here depends on what a player has unlocked, so
// every peer reads the same string the same way.
namespace sim {

// One accepted record: F, T, M and the two three-digit cells A and B as written.
struct army_record {
    int fraccion = 1;
    int tipo = 0;
    int modo = 1;
    int celda_a = 0;
    int celda_b = 0;
    bool rey = false;  // the first record: the king division

    bool operator==(const army_record&) const = default;
};

inline constexpr std::size_t record_length = 9;
inline constexpr int max_records = 15;

std::vector<army_record> read_army(std::string_view ejercitotxt, int player, const listasoldados& catalogo);

// The record as the army string writes it: F, T and M one digit each, the cells three
// digits, zero-padded.
std::string record_text(const army_record& r);

}  // namespace sim
