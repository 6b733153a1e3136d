#pragma once

#include <functional>

#include "battle/control/flow/battle_manager.h"
#include "battle/control/opponent/computer_opponent.h"
#include "frame_timing.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"

// The processor time of a frame's fixed steps (the battle's ticks and the opponent's turns
// that fall on them), summed apart, so a frame benchmark can tell a frame's own cost from
// the simulation's. Added after the battle's components, its fixed step is the phase's
// last; the phase starts where the frame's input ends.
class timed_ticks final : public plat::component {
public:
    double ms = 0.0;

protected:
    void start() override {
        engine().on_input([this] {
            inicio_ = frame_timing::thread_cpu_ms();
            fin_ = inicio_;
            medido_ = true;
        });
    }
    void fixed_update() override { fin_ = frame_timing::thread_cpu_ms(); }
    void update() override {
        // The frame it joined in began before its clock did.
        if (medido_) ms += fin_ - inicio_;
    }

private:
    double inicio_ = 0.0;
    double fin_ = 0.0;
    bool medido_ = false;
};

// The battle fought on, undrawn and without the loop, until `done` holds or the battle
// reaches tick `limite`: the fixed steps the loop would take, the opponent's turns with them.
inline void fight_undrawn(control::battle_manager& m, const std::function<bool()>& done, int limite) {
    auto* maquina = m.object().get_component<control::computer_opponent>();
    while (!done() && m.batalla.tiempobucle < limite) {
        m.step_battle();
        if (maquina != nullptr && m.batalla.empezada) maquina->run_opponent_timer(m.batalla.tiempobucle);
    }
}
