/*
 * Turns a move order into one line of text and back, and builds the key by which the same order is
 * recognised at any tick or phase. command_of takes the battle's order fields into a message,
 * text_of writes it, read_move_command checks and parses it on arrival, and fields_of gives the
 * battle its fields again. No state is kept between calls. The order of fields in text_of, in
 * read_move_command and in the struct must stay the same.
 */
#include "online/move_command.h"

#include <array>
#include <vector>

#include "battle/sim/detmath.h"
#include "online/whole_number.h"

namespace online {

namespace {

// The views point into text and are valid only while it lives. Empty pieces are kept, so "a**b"
// gives three fields and an empty text gives one; a stray separator therefore changes the field
// count.
std::vector<std::string_view> split(std::string_view text, char separador) {
    std::vector<std::string_view> campos;
    std::size_t desde = 0;
    while (true) {
        const std::size_t hasta = text.find(separador, desde);
        campos.push_back(text.substr(desde, hasta == std::string_view::npos ? std::string_view::npos : hasta - desde));
        if (hasta == std::string_view::npos) return campos;
        desde = hasta + 1;
    }
}

std::optional<bool> flag_of(std::string_view t) {
    if (t == "True") return true;
    if (t == "False") return false;
    return std::nullopt;
}

std::string join(std::initializer_list<std::string> campos) {
    std::string out;
    for (const std::string& c : campos) {
        // The test looks at the text so far, not at the position, so the first field must not be
        // empty; here it is a number.
        if (!out.empty()) out += '*';
        out += c;
    }
    return out;
}

std::string flag_text(bool b) { return b ? "True" : "False"; }

std::int32_t whole_units(float v) { return sim::to_int(v); }

}  // namespace

std::string text_of(const move_command& m) {
    using std::to_string;
    return join({to_string(m.x), to_string(m.y), to_string(m.z), to_string(m.tocadoo), to_string(m.ox), to_string(m.oy),
                 to_string(m.oz), to_string(m.tick), flag_text(m.division), to_string(m.playermid),
                 to_string(static_cast<int>(m.phase))});
}

std::string key_of(const move_command& m) {
    using std::to_string;
    // Ten fields, so a key is not readable as a message. Copies of one order at tick 100 in phase
    // 1 and at tick 140 in phase 3 share a key.
    return join({to_string(m.x), to_string(m.y), to_string(m.z), to_string(m.tocadoo), to_string(m.ox), to_string(m.oy),
                 to_string(m.oz), flag_text(m.division), to_string(m.playermid), "0"});
}

std::optional<move_command> read_move_command(std::string_view payload) {
    if (payload.size() > max_payload_bytes) return std::nullopt;
    const std::vector<std::string_view> f = split(payload, '*');
    if (f.size() != static_cast<std::size_t>(move_command_fields)) return std::nullopt;
    std::array<std::int32_t, 7> n{};
    for (std::size_t i = 0; i < n.size(); ++i) {
        const auto v = whole_number<std::int32_t>(f[i]);
        if (!v) return std::nullopt;
        n[i] = *v;
    }
    const auto tick = whole_number<std::int64_t>(f[7]);
    const auto division = flag_of(f[8]);
    const auto playermid = whole_number<std::int32_t>(f[9]);
    const auto phase = whole_number<int>(f[10]);
    // The phase is range-checked before the cast below, so fase gets one of its four named values.
    if (!tick || !division || !playermid || !phase || *phase < 0 || *phase > 3) return std::nullopt;
    return move_command{n[0], n[1], n[2], n[3], n[4], n[5], n[6], *tick, *division, *playermid, static_cast<fase>(*phase)};
}

move_command command_of(const sim::order_fields& c, std::int64_t tick, int playermid) {
    return {whole_units(c.touch.x), whole_units(c.touch.y), whole_units(c.touch.z), c.tocado,
            whole_units(c.touch2.x), whole_units(c.touch2.y), whole_units(c.touch2.z), tick,
            c.division, playermid, fase::peticion};
}

sim::order_fields fields_of(const move_command& m) {
    // A float holds whole numbers exactly up to 16777216 in size; a larger coordinate may be
    // rounded.
    const auto f = [](std::int32_t v) { return static_cast<float>(v); };
    return {{f(m.x), f(m.y), f(m.z)}, m.tocadoo, {f(m.ox), f(m.oy), f(m.oz)}, m.division};
}

// Works on its own copy, and key_of gives the same key before and after.
move_command with(move_command m, std::int64_t tick, fase phase) {
    m.tick = tick;
    m.phase = phase;
    return m;
}

}  // namespace online
