#include "app/headless_battle.h"

#include <string>

#include "app/army_string.h"
#include "battle/control/camara.h"
#include "battle/control/order_sink.h"
#include "platform/core/headless_runner.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace headless_battle {

namespace {

void write_alive(std::ostream& out, const sim::battle_harness& h) {
    out << "tick " << h.batalla().tiempobucle << ": alive " << h.live_soldiers(0) << " against "
        << h.live_soldiers(1) << "\n";
}

void write_result(std::ostream& out, const sim::battle_result& r) {
    if (r.ganador >= 0) {
        out << "player " << r.ganador << " wins";
    } else {
        out << "no winner";
    }
    out << " after " << r.ticks << " ticks; survivors " << r.supervivientes[0] << " and "
        << r.supervivientes[1] << "; state hash " << std::hex << r.hash << std::dec << "\n";
}

// The battle's fixed steps, in the loop's fixed update. The battle is over at the first
// whole tick where one side is left or the tick limit is reached.
class battle_steps final : public plat::component {
public:
    battle_steps(sim::battle_harness& h, int tick_limit, std::ostream& out, int progress,
                 const sim::hash_observer& observer)
        : h_(h), tick_limit_(tick_limit), out_(out), progress_(progress), observer_(observer) {
        write_alive(out_, h_);
        observe();
    }

    bool over() const { return over_; }

protected:
    void fixed_update() override {
        if (over_) return;
        soldados& b = h_.batalla();
        if (tick_done_ && (h_.finished() || b.tiempobucle >= tick_limit_)) {
            over_ = true;
            return;
        }
        const int tick = b.tiempobucle;
        b.fixed_step();
        tick_done_ = b.tiempobucle != tick;
        if (!tick_done_) return;
        if (b.tiempobucle % progress_ == 0) write_alive(out_, h_);
        observe();
    }

private:
    void observe() {
        const soldados& b = h_.batalla();
        if (observer_ && b.tiempobucle % sim::battle_harness::hash_period == 0) {
            observer_(b.tiempobucle, b.state_hash());
        }
    }

    sim::battle_harness& h_;
    int tick_limit_;
    std::ostream& out_;
    int progress_;
    const sim::hash_observer& observer_;
    bool tick_done_ = true;
    bool over_ = false;
};

// Offline, with both slots in the computer players' list: slot 0 takes the first turn.
void machine_on_both_sides(camara& c, soldados& b, control::order_sink& ordenes,
                           int turn_seconds) {
    c.soldadossript = &b;
    c.ordenes = &ordenes;
    c.Playerss = b.Playerss;
    c.jugar = true;
    c.enemigos = {1, 0, 0, 0};
    c.cantenemigos = 2;
    c.tiemposumaord = turn_seconds;
    c.start = true;
    c.moverya = true;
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
                                        int turn_seconds, const sim::hash_observer& observer) {
    sim::battle_config config;
    config.ejercitos[0] = divisions_of(army0, 0);
    config.ejercitos[1] = divisions_of(army1, 1);
    std::optional<std::string> razon = sim::refusal(config);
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

    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    auto& steps = e.create_object("soldados").add_component<battle_steps>(h, tick_limit, out,
                                                                          progress, observer);
    machine_on_both_sides(e.create_object("Main Camera").add_component<camara>(), h.batalla(),
                          ordenes, turn_seconds);

    // One fixed step a frame; a tick takes at most three.
    const double frame = e.time().fixed_delta_time();
    const int frames = 3 * (tick_limit > 0 ? tick_limit : 0) + 3;
    runner.run_until([&] { return steps.over(); }, frame, frames);

    const sim::battle_result r = h.result();
    write_result(out, r);
    return r;
}

}  // namespace headless_battle
