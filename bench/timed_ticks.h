#pragma once

#include "battle/sim/soldados.h"
#include "frame_timing.h"
#include "platform/core/component.h"

// The battle's ticks in the loop's fixed steps, their processor time summed apart, so a
// frame benchmark can tell a frame's own cost from the simulation's. Disabled, the
// battle holds still.
class timed_ticks final : public plat::component {
public:
    explicit timed_ticks(soldados& b) : b_(b) {}
    double ms = 0.0;

protected:
    void fixed_update() override {
        const double inicio = frame_timing::thread_cpu_ms();
        b_.fixed_step();
        ms += frame_timing::thread_cpu_ms() - inicio;
    }

private:
    soldados& b_;
};
