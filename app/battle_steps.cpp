/*
 * Runs a battle's fixed steps from the loop and writes its progress and result as text. The end is
 * looked for before a step and only after a whole tick, so over() turns true one update after the
 * tick that ended the battle. machine_on_both_sides prepares the camera with both slots as
 * computer players.
 */
#include "app/battle_steps.h"

#include "battle/control/camera/camara.h"

// The observer is kept by reference, so the function passed in must outlive this component.
// progress must not be 0, as the tick is divided by it.
battle_steps::battle_steps(soldados& b, int tick_limit, std::ostream& out, int progress,
                           const sim::hash_observer& observer)
    : b_(b), tick_limit_(tick_limit), out_(out), progress_(progress), observer_(observer) {
    write_alive(out_, b_);
    observe();
}

void battle_steps::fixed_update() {
    if (over_) {
        // Through the results the battle goes on, so the losers' survivors walk off.
        if (b_.partida_acabada) b_.fixed_step();
        return;
    }
    // The battle is over when its end has run (a side's life is gone), a side is empty or
    // the time is up.
    if (tick_done_ && (b_.partida_acabada || sim::one_side_left(b_) || b_.tiempobucle >= tick_limit_)) {
        over_ = true;
        return;
    }
    const int tick = b_.tiempobucle;
    b_.fixed_step();
    // A tick can take several fixed steps. Until tiempobucle moves on, nothing is written, hashed
    // or tested for the end, so no tick is reported twice.
    tick_done_ = b_.tiempobucle != tick;
    if (!tick_done_) return;
    if (b_.tiempobucle % progress_ == 0) write_alive(out_, b_);
    observe();
}

void battle_steps::observe() {
    if (observer_ && b_.tiempobucle % sim::battle_harness::hash_period == 0) {
        observer_(b_.tiempobucle, b_.state_hash());
    }
}

void write_alive(std::ostream& out, const soldados& b) {
    out << "tick " << b.tiempobucle << ": alive " << sim::live_soldiers(b, 0) << " against "
        << sim::live_soldiers(b, 1) << "\n";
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

void machine_on_both_sides(camara& c, soldados& b, control::order_sink& ordenes, int turn_seconds) {
    c.soldadossript = &b;
    c.ordenes = &ordenes;
    c.Playerss = b.Playerss;
    c.jugar = true;
    // The list names slots 1 and 0; the last two zeros lie past the count of 2.
    c.enemigos = {1, 0, 0, 0};
    c.cantenemigos = 2;
    c.tiemposumaord = turn_seconds;
    c.start = true;
    c.moverya = true;
}
