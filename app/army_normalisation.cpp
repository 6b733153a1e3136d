#include "app/army_normalisation.h"

#include "app/army_string.h"
#include "profile/preference_keys.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"

#include <optional>

namespace {

namespace troop = sim::troop;
using sim::ancho_formation;
using sim::humans_faction;
using sim::king_formation;

// A record as stored, before repair. A code that is not a digit reads as -1 and a
// position with any non-digit as nothing: both are out of every range.
struct stored_record {
    int faction;
    int troop_type;
    int formation;
    std::optional<int> x_cell;
    std::optional<int> z_cell;
};

int digit_value(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

std::optional<int> number_value(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        const int digit = digit_value(c);
        if (digit < 0) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

stored_record read_stored_record(std::string_view text) {
    return {digit_value(text[0]), digit_value(text[1]), digit_value(text[2]),
            number_value(text.substr(3, 3)), number_value(text.substr(6, 3))};
}

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

sim::army_record repaired_codes(const stored_record& stored, int index) {
    sim::army_record record;
    record.fraccion = stored.faction;
    record.tipo = stored.troop_type == 8 ? troop::giant : stored.troop_type;
    if (!in_range(record.tipo, 0, 9) || !in_range(record.fraccion, 1, 8)) {
        record.fraccion = humans_faction;
        record.tipo = troop::infantry;
    }
    record.modo = in_range(stored.formation, 2, 6) ? stored.formation : ancho_formation;
    record.rey = index == 0;
    if (record.rey) {
        record.modo = king_formation;
        record.tipo = troop::king;
    } else if (record.tipo == troop::king) {
        // Only record 0 is the king; a second one breaks the editor's lists and the battle.
        record.tipo = troop::infantry;
    }
    // The catalogue has the dragon for the Humans only. After the king's rule, so a king
    // record stored with a dragon's code keeps its own faction.
    if (record.tipo == troop::dragon) record.fraccion = humans_faction;
    return record;
}

bool x_cell_in_area(std::optional<int> cell) {
    if (!cell) return false;
    const float x = world_position({.celda_a = *cell}).x;
    return x >= placement_area::sumax && x <= placement_area::limx;
}

bool z_cell_in_area(std::optional<int> cell) {
    if (!cell) return false;
    const float z = world_position({.celda_b = *cell}).z;
    return z >= placement_area::sumay && z <= placement_area::limz;
}

// A cell of a whole world unit drawn inside the area: r in [sumax, limx), X = (r - sumax) * 5.
int drawn_x_cell(plat::random& rng) {
    return x_cell_of(static_cast<float>(rng.range(placement_area::sumax, placement_area::limx)));
}

int drawn_z_cell(plat::random& rng) {
    return z_cell_of(static_cast<float>(rng.range(placement_area::sumay, placement_area::limz)));
}

void repair_position(sim::army_record& record, const stored_record& stored, plat::random& rng) {
    record.celda_a = x_cell_in_area(stored.x_cell) ? *stored.x_cell : drawn_x_cell(rng);
    record.celda_b = z_cell_in_area(stored.z_cell) ? *stored.z_cell : drawn_z_cell(rng);
}

normalised_army normalise_records(std::string_view stored, plat::random& rng) {
    normalised_army army;
    for (std::size_t start = 0;
         army.contsoldaux < max_army_records && start + army_record_length <= stored.size();
         start += army_record_length) {
        const stored_record raw = read_stored_record(stored.substr(start, army_record_length));
        sim::army_record record = repaired_codes(raw, army.contsoldaux);
        repair_position(record, raw, rng);
        army.text += sim::record_text(record);
        if (army.contsoldaux == 0) army.king_faction = record.fraccion;
        ++army.contsoldaux;
    }
    return army;
}

}  // namespace

normalised_army normalise_army(std::string_view stored, plat::random& rng) {
    normalised_army army = normalise_records(stored, rng);
    if (army.contsoldaux == 0) army = normalise_records(sim::default_army, rng);
    return army;
}

std::string army_count_text(int count) {
    return std::to_string(count) + "/" + std::to_string(max_army_records);
}

normalised_army normalise_stored_army(plat::prefs_store& prefs, plat::random& rng,
                                      const army_status_hooks& hooks) {
    normalised_army army = normalise_army(pref::read(prefs, pref::soldados), rng);
    if (hooks.cambiar_rey) hooks.cambiar_rey(army.king_faction);
    if (hooks.show_count) hooks.show_count(army_count_text(army.contsoldaux));
    pref::write(prefs, pref::soldados, army.text);
    return army;
}
