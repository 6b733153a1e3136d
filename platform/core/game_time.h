#pragma once

#include "platform/core/clock.h"

#include <cstdint>

namespace plat {

struct time_settings {
    double fixed_step = 0.02;
    // Game time moves by at most this much in one frame, so a long stall cannot pile up
    // fixed steps that make the next frame longer still.
    double maximum_delta_time = 1.0 / 3.0;
};

// A running game's frame time is never 0, even when the clock has not moved since the
// last frame: what is spread over the frame time (turns, fades) may divide by it.
inline constexpr double minimum_delta_time = 1e-4;

// The clocks the game reads. Game time is scaled and clamped; unscaled time follows the
// frames unscaled; real time since startup reads the clock live.
class game_time {
public:
    explicit game_time(const clock& source, time_settings settings = {});

    // Seconds of game time this frame, at least `minimum_delta_time` unless time stands
    // still (scale 0); inside a fixed step, the fixed step.
    float delta_time() const;
    float unscaled_delta_time() const { return static_cast<float>(to_seconds(unscaled_delta_)); }
    // Game seconds since start; inside a fixed step, the time of that step.
    float time() const;
    float unscaled_time() const { return static_cast<float>(to_seconds(unscaled_time_)); }
    float real_time_since_startup() const;

    float fixed_delta_time() const { return static_cast<float>(to_seconds(fixed_step_)); }
    float time_scale() const { return static_cast<float>(time_scale_); }
    float maximum_delta_time() const { return static_cast<float>(to_seconds(max_delta_)); }
    // Each refuses a value that is not finite or out of range, with a log line.
    bool set_fixed_delta_time(double seconds);
    bool set_time_scale(double scale);
    bool set_maximum_delta_time(double seconds);

    // Frames begun so far; the first frame is frame 1.
    std::uint64_t frame_count() const { return frame_count_; }

    // For the loop and the scheduler.
    void begin_frame();
    // Enters the next fixed step when one is due; false when the frame has none left.
    bool next_fixed_step();
    microseconds game_now() const { return time_; }
    microseconds real_now() const;

private:
    const clock& clock_;
    microseconds start_;
    microseconds last_frame_;
    microseconds fixed_step_;
    microseconds max_delta_;
    double time_scale_ = 1.0;
    std::uint64_t frame_count_ = 0;
    microseconds delta_ = 0;
    microseconds unscaled_delta_ = 0;
    microseconds time_ = 0;
    microseconds unscaled_time_ = 0;
    microseconds fixed_time_ = 0;
    bool in_fixed_step_ = false;
};

}  // namespace plat
