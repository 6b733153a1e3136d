#include "app/headless_battle.h"

#include <string>

#include "app/army_string.h"
#include "platform/core/log.h"

namespace headless_battle {

namespace {

void write_alive(std::ostream& out, const sim::battle_harness& h) {
    out << "tick " << h.batalla().tiempobucle << ": alive " << h.live_soldiers(0) << " against "
        << h.live_soldiers(1) << "\n";
}

}  // namespace

std::vector<sim::division_record> divisions_of(std::string_view army, int player) {
    std::vector<sim::division_record> divisiones;
    for (std::size_t at = 0; at + army_record_length <= army.size(); at += army_record_length) {
        const auto r = parse_army_record(army.substr(at, army_record_length));
        if (!r) {
            plat::log_warning("army record " + std::string(army.substr(at, army_record_length)) +
                              " is not nine digits; division left out");
            continue;
        }
        divisiones.push_back({r->faction, r->troop_type, r->formation,
                              sim::placement_point(player, r->x_cell, r->z_cell, 2, false)});
    }
    return divisiones;
}

std::optional<sim::battle_result> fight(std::string_view army0, std::string_view army1,
                                        int tick_limit, std::ostream& out, int progress,
                                        int reengage) {
    sim::battle_config config;
    config.ejercitos[0] = divisions_of(army0, 0);
    config.ejercitos[1] = divisions_of(army1, 1);
    std::optional<std::string> razon = sim::refusal(config);
    if (!razon && (progress <= 0 || reengage <= 0)) {
        razon = "the progress and re-engage periods must be at least one tick";
    }
    if (razon) {
        plat::log_error("headless battle refused: " + *razon);
        out << "cannot run this battle: " << *razon << "\n";
        return std::nullopt;
    }
    sim::battle_harness h(config);
    for (int t = 1; t < tick_limit; t += reengage) h.attack_each_other(t);

    write_alive(out, h);
    while (h.batalla().tiempobucle < tick_limit && !h.finished()) {
        h.run_tick();
        if (h.batalla().tiempobucle % progress == 0) write_alive(out, h);
    }
    const sim::battle_result r = h.result();
    if (r.ganador >= 0) {
        out << "player " << r.ganador << " wins";
    } else {
        out << "no winner";
    }
    out << " after " << r.ticks << " ticks; survivors " << r.supervivientes[0] << " and "
        << r.supervivientes[1] << "; state hash " << std::hex << r.hash << std::dec << "\n";
    return r;
}

}  // namespace headless_battle
