/*
 * Fights two army strings against each other without a window and returns the outcome. fight turns
 * each string into placed divisions, checks that the battle can be run, then puts two components
 * into a headless engine: battle_steps advances the battle, and the camera acts for both slots.
 * The runner drives frames until battle_steps says the battle is over or the frame budget is
 * spent, and the result is then read from the harness.
 */
#include "app/headless_battle.h"

#include <string>

#include "app/army_string.h"
#include "app/battle_steps.h"
#include "battle/control/camera/camara.h"
#include "battle/control/orders/order_sink.h"
#include "platform/core/headless_runner.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace headless_battle {

std::vector<sim::division_record> divisions_of(std::string_view army, int player) {
    std::vector<sim::division_record> divisiones;
    // Characters at the end that do not fill a record are ignored without a warning: with
    // nine-character records, a string of 20 gives two records and drops 2 characters.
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
                                        int turn_seconds, const sim::hash_observer& observer) {
    sim::battle_config config;
    config.ejercitos[0] = divisions_of(army0, 0);
    config.ejercitos[1] = divisions_of(army1, 1);
    std::optional<std::string> razon = sim::refusal(config);
    // battle_steps divides the tick by progress, so 0 has to be refused before the loop starts.
    if (!razon && (progress <= 0 || turn_seconds <= 0)) {
        razon = "the progress period and the turn interval must be at least one tick and one second";
    }
    if (razon) {
        plat::log_error("headless battle refused: " + *razon);
        out << "cannot run this battle: " << *razon << "\n";
        return std::nullopt;
    }
    out << "the computer opponent commands both armies\n";
    sim::battle_harness h(config);
    control::offline_orders ordenes(h.batalla());

    // Declared after the harness and the orders, so it is destroyed before them; its components
    // hold references to both.
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    auto& steps = e.create_object("soldados").add_component<battle_steps>(h.batalla(), tick_limit,
                                                                          out, progress, observer);
    machine_on_both_sides(e.create_object("Main Camera").add_component<camara>(), h.batalla(),
                          ordenes, turn_seconds);

    // One fixed step a frame; a tick takes at most three.
    const double frame = e.time().fixed_delta_time();
    // A limit of 300 gives 903 frames: 900 for the ticks and a few more, as battle_steps notices
    // the end one update after the last tick. A negative limit counts as 0.
    const int frames = 3 * (tick_limit > 0 ? tick_limit : 0) + 3;
    runner.run_until([&] { return steps.over(); }, frame, frames);

    const sim::battle_result r = h.result();
    write_result(out, r);
    return r;
}

}  // namespace headless_battle
