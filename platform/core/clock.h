#pragma once

#include <cstdint>

namespace plat {

// Time in whole microseconds: fixed steps and waits compare exact integers, so a frame
// time of 0.1 s adds up to 0.3 s in exactly three frames.
using microseconds = std::int64_t;

// Seconds to microseconds, rounded; NaN counts as 0 and huge values are clamped.
microseconds to_microseconds(double seconds);
double to_seconds(microseconds us);

// Where the loop reads real time from.
class clock {
public:
    virtual ~clock() = default;
    virtual microseconds now() const = 0;
};

// The machine's monotonic clock.
class steady_clock final : public clock {
public:
    microseconds now() const override;
};

// A clock that moves only when told to: headless runs and tests.
class virtual_clock final : public clock {
public:
    microseconds now() const override { return now_; }
    void advance(double seconds);

private:
    microseconds now_ = 0;
};

}  // namespace plat
