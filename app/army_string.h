#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/sim/game_codes.h"
#include "profile/preference_keys.h"

// The army string: one nine-digit record per division, back to back, the king first.
// A record is F T M XXX ZZZ: faction, troop type, formation, x cell and z cell.

inline constexpr std::size_t army_record_length = 9;
inline constexpr int max_army_records = 15;


// The menu's placement area (`entrada`'s fields): cells per world unit, the world origin
// of the area and its far edges.
struct placement_area {
    static constexpr float factorpx = 5.0f;
    static constexpr float factorpi = 5.0f;
    static constexpr int sumax = 200;
    static constexpr int sumay = 140;
    static constexpr int limx = 399;
    static constexpr int limz = 270;
};

struct army_record {
    int faction = 1;     // F
    int troop_type = 0;  // T
    int formation = 1;   // M
    int x_cell = 0;      // X
    int z_cell = 0;      // Z

    bool operator==(const army_record&) const = default;
};

// Nine characters that are all digits; nothing otherwise.
std::optional<army_record> parse_army_record(std::string_view text);
// F, T and M as one digit each, X and Z as three digits, zero-padded.
std::string army_record_text(const army_record& record);

struct placement_point {
    float x = 0.0f;
    float z = 0.0f;
};

// x = X / factorpx + sumax and z = Z / factorpi + sumay.
placement_point world_position(const army_record& record);
// X = (x - sumax) * factorpx and Z = (z - sumay) * factorpi, cut to whole numbers.
int x_cell_of(float x);
int z_cell_of(float z);

// `entrada.listadosold`: each slot's record as a nine-digit integer (F is never 0), in
// army order; -1 marks an empty slot.
using army_slots = std::array<std::int32_t, max_army_records>;
inline constexpr std::int32_t empty_slot = -1;

std::int32_t record_integer(const army_record& record);
// The first 15 whole records of an army string; a record that is not nine digits with a
// faction of 1 or more is logged and left empty.
army_slots army_slots_of(std::string_view army);
// The slots written back as `entrada.guardar` does: each filled slot in decimal, in slot
// order, empty slots skipped.
std::string army_text_of(const army_slots& slots);
