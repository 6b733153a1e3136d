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

std::int32_t record_integer(const sim::army_record& record) {
    return record.fraccion * 100000000 + record.tipo * 10000000 + record.modo * 1000000 + record.celda_a * 1000 +
           record.celda_b;
}

army_slots army_slots_of(const std::vector<sim::army_record>& records) {
    army_slots slots;
    slots.fill(empty_slot);
    for (std::size_t slot = 0; slot < slots.size() && slot < records.size(); ++slot) {
        slots[slot] = record_integer(records[slot]);
    }
    return slots;
}

std::string army_text_of(const army_slots& slots) {
    std::string out;
    for (const std::int32_t slot : slots) {
        if (slot != empty_slot) out += std::to_string(slot);
    }
    return out;
}
