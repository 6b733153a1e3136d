#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/sim/army_reader.h"
#include "battle/sim/game_codes.h"

// The menu's side of the army string (one nine-digit record per division, back to back,
// the king first; read only through the battle's army reader): the placement area the
// cells map to and the editor's slots.

inline constexpr std::size_t army_record_length = sim::record_length;
inline constexpr int max_army_records = sim::max_records;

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

struct placement_point {
    float x = 0.0f;
    float z = 0.0f;
};

// x = A / factorpx + sumax and z = B / factorpi + sumay.
placement_point world_position(const sim::army_record& record);
// X = (x - sumax) * factorpx and Z = (z - sumay) * factorpi, cut to whole numbers.
int x_cell_of(float x);
int z_cell_of(float z);

// `entrada.listadosold`: each slot's record as a nine-digit integer (F is never 0), in
// army order; -1 marks an empty slot.
using army_slots = std::array<std::int32_t, max_army_records>;
inline constexpr std::int32_t empty_slot = -1;
inline army_slots empty_army_slots() {
    army_slots slots;
    slots.fill(empty_slot);
    return slots;
}

std::int32_t record_integer(const sim::army_record& record);
// A filled slot read back into its record's fields (`rey` is not kept in a slot).
sim::army_record record_of(std::int32_t slot);
// The records the army reader kept, one a slot in army order; the rest empty.
army_slots army_slots_of(const std::vector<sim::army_record>& records);
// The slots written back as `entrada.guardar` does: each filled slot in decimal, in slot
// order, empty slots skipped.
std::string army_text_of(const army_slots& slots);
