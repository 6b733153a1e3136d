/*
 * Turns local time into hour or minute stamps within the year, and decides from two stamps whether
 * an upload is due or a cached list may be reused.
 */
#include "app/ranking/ranking_time.h"

namespace {

constexpr std::int32_t never = -1;

// The subtraction wraps instead of going negative: a stamp of 8759 read at hour 2 gives a value
// above four billion, which exceeds the limits tested below.
std::uint32_t elapsed(std::int32_t stamp, std::int32_t now) {
    return static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(stamp);
}

}  // namespace

std::tm system_local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::int32_t hour_stamp(const std::tm& local) { return local.tm_yday * 24 + local.tm_hour; }

std::int32_t minute_stamp(const std::tm& local) { return local.tm_yday * 1440 + local.tm_hour * 60 + local.tm_min; }

bool upload_due(std::int32_t stamp, std::int32_t now_hours) { return stamp == never || elapsed(stamp, now_hours) > 23; }

bool page_fresh(std::int32_t stamp, std::int32_t now_hours) {
    // An unset stamp is never fresh, not even in the first hour of the year (0 - 1 = -1).
    return stamp != never && (stamp == now_hours || stamp == now_hours - 1);
}

bool hourly_fresh(std::int32_t stamp, std::int32_t now_minutes) {
    return stamp != never && elapsed(stamp, now_minutes) <= 5;
}
