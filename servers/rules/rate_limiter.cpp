/*
 * Limits each caller with an allowance that is refilled by calculation whenever it is read, so no
 * timer is needed.
 */
#include "servers/rules/rate_limiter.h"

#include <algorithm>

namespace srv {

// With one every 2 seconds, 0.5 left becomes 2.0 after 3 seconds, never above burst. A clock
// running backwards earns nothing.
double rate_limiter::left_now(const allowance& a, plat::microseconds now) const {
    const double earned = static_cast<double>(now - a.at) / static_cast<double>(plat::to_microseconds(limit_.every_seconds));
    return std::min(limit_.burst, a.left + std::max(0.0, earned));
}

bool rate_limiter::take(const std::string& caller, plat::microseconds now) {
    auto found = allowances_.find(caller);
    if (found == allowances_.end()) {
        if (allowances_.size() >= max_callers_) forget_full(now);
        if (allowances_.size() >= max_callers_) return false;
        found = allowances_.emplace(caller, allowance{limit_.burst, now}).first;
    }
    allowance& a = found->second;
    const double left = left_now(a, now);
    // A refusal stores nothing, so the time already waited still counts.
    if (left < 1.0) return false;
    a.left = left - 1.0;
    a.at = now;
    return true;
}

void rate_limiter::forget_full(plat::microseconds now) {
    std::erase_if(allowances_, [&](const auto& kv) { return left_now(kv.second, now) >= limit_.burst; });
}

}  // namespace srv
