#include "platform/core/clock.h"

#include <chrono>
#include <cmath>

namespace plat {

namespace {

// About 31000 years: far beyond any wait, far below overflow when added to a clock.
constexpr double max_seconds = 1e12;

}  // namespace

microseconds to_microseconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds > max_seconds) seconds = max_seconds;
    if (seconds < -max_seconds) seconds = -max_seconds;
    return static_cast<microseconds>(std::llround(seconds * 1e6));
}

double to_seconds(microseconds us) { return static_cast<double>(us) / 1e6; }

microseconds steady_clock::now() const {
    const auto since_epoch = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count();
}

void virtual_clock::advance(double seconds) {
    const microseconds step = to_microseconds(seconds);
    if (step > 0) now_ += step;
}

}  // namespace plat
