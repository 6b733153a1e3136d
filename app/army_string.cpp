#include "app/army_string.h"

#include "battle/sim/detmath.h"
#include "platform/core/log.h"

#include <charconv>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int three_digit_number(std::string_view text) {
    return (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
}

void append_padded(std::string& out, int value, int width) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const auto digits = static_cast<int>(end - buffer);
    out.append(static_cast<std::size_t>(width > digits ? width - digits : 0), '0');
    out.append(buffer, end);
}

}  // namespace

std::optional<army_record> parse_army_record(std::string_view text) {
    if (text.size() != army_record_length) return std::nullopt;
    for (const char c : text) {
        if (!is_digit(c)) return std::nullopt;
    }
    return army_record{text[0] - '0', text[1] - '0', text[2] - '0',
                       three_digit_number(text.substr(3)), three_digit_number(text.substr(6))};
}

std::string army_record_text(const army_record& record) {
    std::string out;
    out.reserve(army_record_length);
    append_padded(out, record.faction, 1);
    append_padded(out, record.troop_type, 1);
    append_padded(out, record.formation, 1);
    append_padded(out, record.x_cell, 3);
    append_padded(out, record.z_cell, 3);
    return out;
}

placement_point world_position(const army_record& record) {
    return {static_cast<float>(record.x_cell) / placement_area::factorpx + placement_area::sumax,
            static_cast<float>(record.z_cell) / placement_area::factorpi + placement_area::sumay};
}

int x_cell_of(float x) {
    return sim::to_int((x - placement_area::sumax) * placement_area::factorpx);
}

int z_cell_of(float z) {
    return sim::to_int((z - placement_area::sumay) * placement_area::factorpi);
}

std::int32_t record_integer(const army_record& record) {
    return record.faction * 100000000 + record.troop_type * 10000000 + record.formation * 1000000 +
           record.x_cell * 1000 + record.z_cell;
}

army_slots army_slots_of(std::string_view army) {
    army_slots slots;
    slots.fill(empty_slot);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const std::size_t start = slot * army_record_length;
        if (start + army_record_length > army.size()) break;
        const std::string_view text = army.substr(start, army_record_length);
        const auto record = parse_army_record(text);
        if (record && record->faction >= 1) {
            slots[slot] = record_integer(*record);
        } else {
            plat::log_warning("Army record " + std::to_string(slot) + " \"" + std::string(text) +
                              "\" is not a valid record; its slot is left empty.");
        }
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
