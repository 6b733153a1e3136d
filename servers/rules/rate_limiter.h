#pragma once

#include "platform/core/clock.h"

#include <cstddef>
#include <map>
#include <string>

namespace srv {

// How often one caller may do a thing: `burst` at once, then one more every
// `every_seconds`.
struct rate_limit {
    double burst = 10.0;
    double every_seconds = 1.0;
};

// One allowance per caller (a player, an address), refilled with time. It keeps at most
// `max_callers` of them: callers whose allowance is full again are forgotten first, and
// while it is full of callers still short of theirs, a caller it does not know yet is
// refused.
class rate_limiter {
public:
    explicit rate_limiter(rate_limit limit, std::size_t max_callers = 65536)
        : limit_(limit), max_callers_(max_callers) {}

    // Takes one from the caller's allowance; false when it has none left.
    bool take(const std::string& caller, plat::microseconds now);
    // Forgets every caller whose allowance has filled up again.
    void forget_full(plat::microseconds now);
    std::size_t caller_count() const { return allowances_.size(); }

private:
    struct allowance {
        double left = 0.0;
        plat::microseconds at = 0;
    };
    double left_now(const allowance& a, plat::microseconds now) const;

    rate_limit limit_;
    std::size_t max_callers_;
    std::map<std::string, allowance, std::less<>> allowances_;
};

}  // namespace srv
