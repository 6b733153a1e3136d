/*
 * Turns clock readings into scaled game time and fixed steps, counted in whole microseconds.
 * begin_frame must run first in a frame, then next_fixed_step until it returns false; in between,
 * delta_time and time report the fixed values.
 */
#include "platform/core/game_time.h"

#include "platform/core/log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plat {

namespace {

// Checked after conversion, because a step that becomes zero microseconds would keep
// next_fixed_step returning true forever.
bool is_positive_duration(double seconds) {
    return std::isfinite(seconds) && to_microseconds(seconds) > 0;
}

void refuse(const char* what, double value) {
    log_warning(std::string("refused ") + what + " " + std::to_string(value));
}

}  // namespace

game_time::game_time(const clock& source, time_settings settings)
    : clock_(source),
      start_(source.now()),
      last_frame_(start_),
      fixed_step_(to_microseconds(0.02)),
      max_delta_(to_microseconds(1.0 / 3.0)) {
    // The defaults above are already in place, so a refused setting leaves 0.02 s or a third of a
    // second.
    set_fixed_delta_time(settings.fixed_step);
    set_maximum_delta_time(settings.maximum_delta_time);
}

float game_time::delta_time() const {
    return static_cast<float>(to_seconds(in_fixed_step_ ? fixed_step_ : delta_));
}

float game_time::time() const {
    return static_cast<float>(to_seconds(in_fixed_step_ ? fixed_time_ : time_));
}

float game_time::real_time_since_startup() const {
    return static_cast<float>(to_seconds(real_now()));
}

microseconds game_time::real_now() const { return clock_.now() - start_; }

bool game_time::set_fixed_delta_time(double seconds) {
    if (!is_positive_duration(seconds)) {
        refuse("fixed step", seconds);
        return false;
    }
    fixed_step_ = to_microseconds(seconds);
    return true;
}

bool game_time::set_time_scale(double scale) {
    // Zero is allowed and halts game time.
    if (!std::isfinite(scale) || scale < 0.0) {
        refuse("time scale", scale);
        return false;
    }
    time_scale_ = scale;
    return true;
}

bool game_time::set_maximum_delta_time(double seconds) {
    if (!is_positive_duration(seconds)) {
        refuse("maximum frame time", seconds);
        return false;
    }
    max_delta_ = to_microseconds(seconds);
    return true;
}

void game_time::begin_frame() {
    const microseconds now = clock_.now();
    unscaled_delta_ = std::max<microseconds>(0, now - last_frame_);
    last_frame_ = now;
    const double scaled = static_cast<double>(unscaled_delta_) * time_scale_;
    // Capped after scaling: a 500 ms frame at scale 1 yields 333,333 microseconds, while the
    // unscaled delta keeps all 500,000.
    delta_ = std::min(static_cast<microseconds>(std::llround(scaled)), max_delta_);
    if (time_scale_ > 0.0) delta_ = std::max(delta_, to_microseconds(minimum_delta_time));
    time_ += delta_;
    unscaled_time_ += unscaled_delta_;
    ++frame_count_;
    in_fixed_step_ = false;
}

bool game_time::next_fixed_step() {
    // The remainder carries over: with a 20 ms step and 50 ms frames, the first frame runs steps
    // to 20 and 40, the second to 60, 80 and 100.
    if (fixed_time_ + fixed_step_ > time_) {
        in_fixed_step_ = false;
        return false;
    }
    fixed_time_ += fixed_step_;
    in_fixed_step_ = true;
    return true;
}

}  // namespace plat
