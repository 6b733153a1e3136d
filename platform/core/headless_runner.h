#pragma once

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_time.h"

#include <functional>

namespace plat {

// The engine on a virtual clock that moves by a given frame time per frame: headless
// runs, batch battles and tests, the same on every machine.
class headless_runner {
public:
    explicit headless_runner(time_settings settings = {});

    plat::engine& engine() { return engine_; }
    virtual_clock& clock() { return *clock_; }

    void run_frames(int count, double frame_seconds);
    // Runs frames until the condition holds, testing it before the first frame and after
    // each one; false when `frame_limit` frames did not get there.
    bool run_until(const std::function<bool()>& condition, double frame_seconds, int frame_limit);

private:
    void run_one(double frame_seconds);

    virtual_clock* clock_;
    plat::engine engine_;
};

}  // namespace plat
