/*
 * Steps an engine by hand: each frame first moves the virtual clock by the caller's frame time,
 * then runs the engine once, so the frame reads the new time.
 */
#include "platform/core/headless_runner.h"

#include <memory>

namespace plat {

namespace {

std::unique_ptr<virtual_clock> make_clock(virtual_clock*& out) {
    auto made = std::make_unique<virtual_clock>();
    out = made.get();
    return made;
}

}  // namespace

// `clock_` is declared before `engine_`, so its null is written first and the pointer that
// make_clock stores while `engine_` is being built survives.
headless_runner::headless_runner(time_settings settings)
    : clock_(nullptr), engine_(make_clock(clock_), settings) {}

void headless_runner::run_frames(int count, double frame_seconds) {
    for (int i = 0; i < count; ++i) run_one(frame_seconds);
}

bool headless_runner::run_until(const std::function<bool()>& condition, double frame_seconds,
                                int frame_limit) {
    if (condition()) return true;
    for (int i = 0; i < frame_limit; ++i) {
        run_one(frame_seconds);
        if (condition()) return true;
    }
    return false;
}

void headless_runner::run_one(double frame_seconds) {
    clock_->advance(frame_seconds);
    engine_.run_frame();
}

}  // namespace plat
