/*
 * Cuts an army string into nine-digit records, checks each against the catalogue and returns the
 * accepted ones in string order. `refusal` must pass a record before `read_record` converts it,
 * because the conversion itself checks nothing. An army without a valid king comes back empty from
 * `read_records`, and `read_army` then reads the default army through the same checks.
 */
#include "battle/sim/army_reader.h"

#include "battle/sim/game_codes.h"
#include "platform/core/log.h"

#include <cstdio>
#include <optional>
#include <string>

namespace sim {

namespace {

bool all_digits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Holds only for '0' to '9', which `all_digits` has established by the time a record is converted.
int digit(char c) { return c - '0'; }

int three_digits(std::string_view text) {
    return digit(text[0]) * 100 + digit(text[1]) * 10 + digit(text[2]);
}

// Why a record cannot be read, or nothing when it can.
std::optional<std::string> refusal(std::string_view text, std::size_t index,
                                   const listasoldados& catalogo) {
    // The checks build on one another: digits first, so the conversions below mean something, then
    // the faction range, before the catalogue is asked for a row.
    if (!all_digits(text)) return "holds a character that is not a digit";
    const int f = digit(text[0]);
    const int t = digit(text[1]);
    const int m = digit(text[2]);
    if (f < 1 || f > listasoldados::cantidad_fracciones) return "has no faction 1 to 8";
    if (m < king_formation || m > last_formation_code) return "has no formation 1 to 6";
    const listasoldados::tiposoldado& row = catalogo.devolver_soldado(t, f);
    // Comparing the row with what was asked for catches a lookup that answers with some other row.
    if (row.tipo != t || row.fraccion != f) return "names a troop type its faction does not have";
    if (index == 0 && t != troop::king) return "is not a king, which an army starts with";
    if (index > 0 && t == troop::king) return "is a second king, which only the first record may be";
    return std::nullopt;
}

army_record read_record(std::string_view text, std::size_t index) {
    // The cells sit at offsets 3 and 6, so "110047120" gives cells 47 and 120.
    return {digit(text[0]), digit(text[1]), digit(text[2]), three_digits(text.substr(3)),
            three_digits(text.substr(6)), index == 0};
}

std::string slot_text(int player) { return "army of player slot " + std::to_string(player); }

std::vector<army_record> read_records(std::string_view army, int player, const listasoldados& catalogo) {
    std::vector<army_record> leidos;
    const std::size_t whole = army.size() / record_length;
    // Records beyond the limit are never examined: a string of 17 records has its first 15 read.
    const std::size_t count = whole < max_records ? whole : max_records;
    if (whole > count) {
        plat::log_warning(slot_text(player) + ": records after the " +
                          std::to_string(max_records) + "th left out");
    }
    if (army.size() % record_length != 0) {
        plat::log_warning(slot_text(player) + ": a partial record at its end left out");
    }
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view text = army.substr(k * record_length, record_length);
        if (const auto why = refusal(text, k, catalogo)) {
            plat::log_warning(slot_text(player) + ": record " + std::to_string(k) + " \"" +
                              std::string(text) + "\" " + *why + "; left out");
            // Losing the king voids the whole army, while a later bad record costs only itself.
            // The first accepted record is therefore always the king.
            if (k == 0) return {};
            continue;
        }
        leidos.push_back(read_record(text, k));
    }
    return leidos;
}

}  // namespace

std::vector<army_record> read_army(std::string_view ejercitotxt, int player, const listasoldados& catalogo) {
    std::vector<army_record> leidos = read_records(ejercitotxt, player, catalogo);
    if (!leidos.empty()) return leidos;
    plat::log_warning(slot_text(player) + " has no king; the default army takes its place");
    return read_records(default_army, player, catalogo);
}

std::string record_text(const army_record& r) {
    // Three single digits and two three-digit cells fill nine characters, and the extra one holds
    // the terminator.
    char text[record_length + 1];
    std::snprintf(text, sizeof text, "%d%d%d%03d%03d", r.fraccion, r.tipo, r.modo, r.celda_a, r.celda_b);
    return text;
}

}  // namespace sim
