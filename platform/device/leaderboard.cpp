/*
 * Answers inside the call itself: a report is kept only while taking is on, but the log line is
 * written either way, and an empty callback is allowed.
 */
#include "platform/device/leaderboard.h"

#include "platform/core/log.h"

#include <utility>

namespace plat::device {

void local_leaderboard::report_score(const std::string& board, std::int64_t score, std::function<void(bool taken)> done) {
    if (taking_) reports_.push_back({board, score});
    log_info("leaderboard " + board + ": score " + std::to_string(score) + (taking_ ? "" : " not taken"));
    if (done) done(taking_);
}

local_leaderboard& device_leaderboard() {
    static local_leaderboard device;
    return device;
}

}  // namespace plat::device
