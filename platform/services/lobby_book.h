#pragma once

#include "platform/core/clock.h"
#include "platform/services/lobby.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace plat {

// Lifetimes and limits of the lobby service; every one is a setting of the server.
struct lobby_limits {
    double inactive_after_seconds = 30.0;        // without a heartbeat, quick join skips it
    double delete_inactive_after_seconds = 60.0;  // after it became inactive
    double lost_member_after_seconds = 30.0;      // a member not heard from is removed
    double deleted_kept_seconds = 60.0;           // members can still fetch the deletion
    std::size_t max_value_bytes = 2048;
    std::size_t max_keys = 16;
    std::size_t max_name_bytes = 64;
    int max_players = 16;
    std::size_t max_events_kept = 256;
};

// Lobby events after a version, as one member may see them.
struct lobby_event_batch {
    std::vector<lobby_changes> events;
    std::int64_t latest_version = 0;
};

// The lobby service's rules over its lobbies, without a transport: the server holds one
// behind its HTTP API, the in-memory fake holds one on a virtual clock. Every caller is
// a signed-in player id; a caller changes only itself, and host-only operations refuse
// the others. Failures throw service_error.
class lobby_book {
public:
    explicit lobby_book(lobby_limits limits = {}) : limits_(limits) {}

    lobby create(const std::string& caller, const std::string& name, int max_players,
                 create_lobby_options options, microseconds now);
    // The oldest active, public, not full lobby that matches every filter and does not
    // hold the caller yet.
    lobby quick_join(const std::string& caller, const std::vector<query_filter>& filters,
                     lobby_player joining, microseconds now);
    lobby update_lobby(const std::string& caller, const std::string& lobby_id,
                       const update_lobby_options& options, microseconds now);
    lobby update_player(const std::string& caller, const std::string& lobby_id,
                        const std::string& player_id, update_player_options options,
                        microseconds now);
    // The last player leaving deletes the lobby; a leaving host hands over to the next.
    void remove_player(const std::string& caller, const std::string& lobby_id,
                       const std::string& player_id, microseconds now);
    void delete_lobby(const std::string& caller, const std::string& lobby_id, microseconds now);
    void heartbeat(const std::string& caller, const std::string& lobby_id, microseconds now);
    // Events after `since` that the caller saw as a member; counts as hearing from it.
    lobby_event_batch events_since(const std::string& caller, const std::string& lobby_id,
                                   std::int64_t since, microseconds now);

    // Deletes inactive lobbies, removes lost members, forgets old deletions.
    void expire(microseconds now);

    std::size_t lobby_count() const;
    const lobby_limits& limits() const { return limits_; }

private:
    struct stored_event {
        lobby_changes changes;
        std::vector<std::string> audience;
    };
    struct entry {
        lobby state;
        std::uint64_t created_order = 0;
        microseconds last_heartbeat = 0;
        std::map<std::string, microseconds> last_heard;
        std::deque<stored_event> events;
        bool deleted = false;
        microseconds deleted_at = 0;
    };

    entry& live_entry(const std::string& lobby_id);
    entry& member_entry(const std::string& caller, const std::string& lobby_id);
    bool is_active(const entry& e, microseconds now) const;
    bool matches(const entry& e, const std::vector<query_filter>& filters) const;
    void check_player(const lobby_player& p) const;
    void check_data(const lobby_data& data) const;
    void check_name(const std::string& name) const;
    void check_max_players(int max_players, std::size_t holding) const;
    // Records a change: the version grows and the members before and after see it.
    void publish(entry& e, lobby_changes changes, const std::vector<std::string>& before);
    void drop_player(entry& e, const std::string& player_id, microseconds now);
    void mark_deleted(entry& e, microseconds now, const std::vector<std::string>& before);

    lobby_limits limits_;
    std::map<std::string, entry> lobbies_;
    std::uint64_t next_order_ = 1;
};

}  // namespace plat
