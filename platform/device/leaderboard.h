#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat::device {

struct score_report {
    std::string board;
    std::int64_t score = 0;
};

// The store's leaderboard, which takes a player's score for a board and answers whether
// it took it.
class leaderboard {
public:
    virtual ~leaderboard() = default;
    virtual void report_score(const std::string& board, std::int64_t score, std::function<void(bool taken)> done) = 0;
};

// A desktop has no store: the stand-in writes a log line, keeps every report for tests
// to read back and answers at once, taking them unless a test switches that off.
class local_leaderboard final : public leaderboard {
public:
    void report_score(const std::string& board, std::int64_t score, std::function<void(bool taken)> done) override;
    void set_taking(bool taking) { taking_ = taking; }
    const std::vector<score_report>& reports() const { return reports_; }

private:
    bool taking_ = true;
    std::vector<score_report> reports_;
};

// The process's own leaderboard.
local_leaderboard& device_leaderboard();

}  // namespace plat::device
