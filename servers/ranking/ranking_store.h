#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace srv {

// Which count a ranking orders by: total wins or the best win streak.
enum class ranking_kind { wins, streak };

struct ranked_player {
    std::int64_t position = 0;
    std::int64_t id = 0;
    std::int64_t wins = 0;
    std::int64_t streak = 0;
    std::string name;
};

struct hourly_entry {
    std::int64_t position = 0;
    std::int64_t id = 0;
    std::int64_t wins = 0;  // online wins inside the window
    std::string name;
};

// Players and their online wins in SQLite. Ranks order by the kind's count, most first,
// ties by the lower id. Every statement is prepared; values are bound, never spliced.
class ranking_store {
public:
    explicit ranking_store(const std::string& file);
    ~ranking_store();
    ranking_store(const ranking_store&) = delete;
    ranking_store& operator=(const ranking_store&) = delete;

    bool open() const { return db_ != nullptr; }

    std::int64_t add_player(std::int64_t wins, std::int64_t streak, const std::string& name,
                            const std::string& key_hash);
    // The hash of the player's secret ("" when it has none); nothing for an unknown player.
    std::optional<std::string> key_hash_of(std::int64_t id) const;
    bool rename(std::int64_t id, const std::string& name);
    bool update(std::int64_t id, std::int64_t wins, std::int64_t streak, const std::string& name);
    std::optional<std::int64_t> position_of(ranking_kind kind, std::int64_t id) const;
    // Where a player with this count would stand, after everyone with more.
    std::int64_t position_for(ranking_kind kind, std::int64_t count) const;
    std::int64_t player_count() const;
    std::vector<ranked_player> page(ranking_kind kind, std::int64_t offset, int rows) const;

    bool record_win(std::int64_t id, std::int64_t at_seconds);
    std::vector<hourly_entry> hourly(std::int64_t since_seconds, int rows) const;
    std::int64_t wins_since(std::int64_t id, std::int64_t since_seconds) const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace srv
