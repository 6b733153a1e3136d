/*
 * Converts army records between cells and world positions, and between records, the editor's
 * packed slot integers and the decimal text that is stored.
 */
#include "app/army_string.h"

#include "battle/sim/detmath.h"

placement_point world_position(const sim::army_record& record) {
    return {static_cast<float>(record.celda_a) / placement_area::factorpx + placement_area::sumax,
            static_cast<float>(record.celda_b) / placement_area::factorpi + placement_area::sumay};
}

int x_cell_of(float x) {
    return sim::to_int((x - placement_area::sumax) * placement_area::factorpx);
}

int z_cell_of(float z) {
    return sim::to_int((z - placement_area::sumay) * placement_area::factorpi);
}

// Faction 1, type 2, formation 3 and cells 45 and 7 pack to 123045007. Both cells must stay within
// 0 to 999, or they spill into the neighbouring field and record_of reads back another record.
std::int32_t record_integer(const sim::army_record& record) {
    return record.fraccion * 100000000 + record.tipo * 10000000 + record.modo * 1000000 + record.celda_a * 1000 +
           record.celda_b;
}

sim::army_record record_of(std::int32_t slot) {
    sim::army_record r;
    r.fraccion = slot / 100000000;
    r.tipo = slot / 10000000 % 10;
    r.modo = slot / 1000000 % 10;
    r.celda_a = slot / 1000 % 1000;
    r.celda_b = slot % 1000;
    return r;
}

army_slots army_slots_of(const std::vector<sim::army_record>& records) {
    army_slots slots = empty_army_slots();
    for (std::size_t slot = 0; slot < slots.size() && slot < records.size(); ++slot) {
        slots[slot] = record_integer(records[slot]);
    }
    return slots;
}

std::string army_text_of(const army_slots& slots) {
    std::string out;
    for (const std::int32_t slot : slots) {
        // No separator is written, so records stay nine digits apart only because a nonzero
        // faction leads the number.
        if (slot != empty_slot) out += std::to_string(slot);
    }
    return out;
}
