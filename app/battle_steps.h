#pragma once

#include <ostream>

#include "battle/sim/battle_harness.h"
#include "platform/core/component.h"

class camara;
namespace control {
class order_sink;
}

// The battle's fixed steps in the loop's fixed update, for the game's battle jobs. The
// battle is over at the first whole tick where one side is left or the tick limit is
// reached; once its end has run the steps go on through the results. Writes the tick and the live soldiers of each side every `progress` ticks
// (and once at the start); `observer` sees the state hashes as the battle harness gives
// them.
class battle_steps final : public plat::component {
public:
    battle_steps(soldados& b, int tick_limit, std::ostream& out, int progress,
                 const sim::hash_observer& observer);

    bool over() const { return over_; }

protected:
    void fixed_update() override;

private:
    void observe();

    soldados& b_;
    int tick_limit_;
    std::ostream& out_;
    int progress_;
    const sim::hash_observer& observer_;
    bool tick_done_ = true;
    bool over_ = false;
};

void write_alive(std::ostream& out, const soldados& b);
void write_result(std::ostream& out, const sim::battle_result& r);

// Offline, with both slots in the computer players' list: slot 0 takes the first turn,
// one turn every `turn_seconds` of game time.
void machine_on_both_sides(camara& c, soldados& b, control::order_sink& ordenes, int turn_seconds);
