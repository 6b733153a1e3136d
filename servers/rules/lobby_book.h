#pragma once

#include "platform/core/clock.h"
#include "platform/services/protocol/lobby.h"
#include "servers/rules/rate_limiter.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace srv {

using plat::create_lobby_options;
using plat::lobby;
using plat::lobby_changes;
using plat::lobby_data;
using plat::lobby_player;
using plat::query_filter;
using plat::update_lobby_options;
using plat::update_player_options;

// Lifetimes and limits of the lobby service; every one is a setting of the server.
struct lobby_limits {
    double inactive_after_seconds = 30.0;        // without a heartbeat, quick join skips it
    double delete_inactive_after_seconds = 60.0;  // after it became inactive
    double lost_member_after_seconds = 30.0;      // a member not heard from is removed
    double deleted_kept_seconds = 60.0;           // members can still fetch the deletion
    // Caps on what is stored, after an update is merged in: values, keys, a player's
    // whole record (its data, allocation id and id) and the lobby's (name, data, players).
    std::size_t max_value_bytes = 2048;
    std::size_t max_keys = 16;
    std::size_t max_name_bytes = 64;
    std::size_t max_player_bytes = 4096;
    std::size_t max_lobby_bytes = 16384;
    int max_players = 16;
    std::size_t max_events_kept = 64;
    std::size_t max_events_per_reply = 16;  // a member further behind reads on in its next poll
    // Lobbies one player may be a member of at once, and lobbies made from one address
    // that live at once.
    int lobbies_per_player = 4;
    int lobbies_per_address = 64;
    // Quick joins one caller may make at once, and then one more each this often: the
    // code of a private battle cannot be tried one value after another.
    int quick_join_burst = 10;
    double quick_join_every_seconds = 2.0;
};

// Lobby events after a version, as one member may see them. The next poll reads on
// after `latest_version`: the lobby's own, or the last event's when the reply was cut.
struct lobby_event_batch {
    std::vector<lobby_changes> events;
    std::int64_t latest_version = 0;
};

// The lobby service's rules over its lobbies, without a transport: the server holds one
// behind its HTTP API, the in-memory fake holds one on a virtual clock. Every caller is
// a signed-in player id; a caller changes only itself, and host-only operations refuse
// the others. Every lobby it gives out, in replies and events alike, leaves out the
// hidden data items. Failures throw service_error.
class lobby_book {
public:
    // `run` marks the ids of this book's lobbies: a server gives each of its runs its own,
    // so an id from before a restart is told apart from one that never was.
    explicit lobby_book(lobby_limits limits = {}, std::string run = {});

    // `origin` is the caller's address, "" when there is none to count lobbies by.
    lobby create(const std::string& caller, const std::string& name, int max_players,
                 create_lobby_options options, plat::microseconds now, const std::string& origin = {});
    // The oldest active, public, not full lobby that matches every filter and does not
    // hold the caller yet. A hidden item matches only an equality filter on its index,
    // and a lobby holding one is a candidate only when the filters name it so.
    // Callers beyond their quick-join allowance are refused with rate_limited.
    lobby quick_join(const std::string& caller, const std::vector<query_filter>& filters,
                     lobby_player joining, plat::microseconds now);
    lobby update_lobby(const std::string& caller, const std::string& lobby_id,
                       const update_lobby_options& options, plat::microseconds now);
    lobby update_player(const std::string& caller, const std::string& lobby_id,
                        const std::string& player_id, update_player_options options,
                        plat::microseconds now);
    // The last player leaving deletes the lobby; a leaving host hands over to the next.
    void remove_player(const std::string& caller, const std::string& lobby_id,
                       const std::string& player_id, plat::microseconds now);
    void delete_lobby(const std::string& caller, const std::string& lobby_id, plat::microseconds now);
    void heartbeat(const std::string& caller, const std::string& lobby_id, plat::microseconds now);
    // Events after `since` that the caller saw as a member; counts as hearing from it.
    lobby_event_batch events_since(const std::string& caller, const std::string& lobby_id,
                                   std::int64_t since, plat::microseconds now);

    // Deletes inactive lobbies, removes lost members, forgets old deletions.
    void expire(plat::microseconds now);

    std::size_t lobby_count() const;
    const lobby_limits& limits() const { return limits_; }

    // Called with a lobby's id whenever it changes, under the same lock as the change, so
    // a server can wake the event polls it holds for that lobby.
    void on_change(std::function<void(const std::string& lobby_id)> changed) { changed_ = std::move(changed); }

private:
    // What one change did, enough to do it again on the lobby as it was before: events
    // keep this rather than a copy of the whole lobby.
    struct redo {
        std::optional<std::string> name;
        std::optional<int> max_players;
        std::optional<bool> is_private;
        std::optional<std::string> host_id;
        std::optional<lobby_player> player;  // joined, or changed: its whole record
        std::optional<std::string> player_left;
    };
    struct stored_event {
        lobby_changes changes;  // without the lobby after it, which `redo` rebuilds
        redo step;
        std::vector<std::string> audience;
    };
    struct entry {
        lobby state;
        lobby before_events;  // as given out, just before the oldest event kept
        std::string origin;
        std::uint64_t created_order = 0;
        plat::microseconds last_heartbeat = 0;
        std::map<std::string, plat::microseconds> last_heard;
        std::deque<stored_event> events;
        bool deleted = false;
        plat::microseconds deleted_at = 0;
    };

    entry& live_entry(const std::string& lobby_id);
    // Says why a lobby is not there: it never was, or it ended with a restart.
    [[noreturn]] void no_such_lobby(const std::string& lobby_id) const;
    entry& member_entry(const std::string& caller, const std::string& lobby_id);
    bool is_active(const entry& e, plat::microseconds now) const;
    bool matches(const entry& e, const std::vector<query_filter>& filters) const;
    bool fits(const lobby& l) const;
    bool fits_renamed(const lobby& l, const std::string& name) const;
    void check_player(const lobby_player& p) const;
    void check_data(const lobby_data& data) const;
    void check_name(const std::string& name) const;
    void check_max_players(int max_players, std::size_t holding) const;
    void check_lobby_quota(const std::string& caller, const std::string& origin) const;
    std::string lobby_id(std::uint64_t order) const;
    // Records a change: the version grows and the members before and after see it.
    void publish(entry& e, lobby_changes changes, redo step, const std::vector<std::string>& before);
    static void apply(lobby& l, const redo& step, std::int64_t version);
    void drop_player(entry& e, const std::string& player_id, plat::microseconds now);
    void mark_deleted(entry& e, plat::microseconds now, const std::vector<std::string>& before);

    lobby_limits limits_;
    std::string run_;
    std::map<std::string, entry> lobbies_;
    rate_limiter quick_joins_;
    std::uint64_t next_order_ = 1;
    std::function<void(const std::string&)> changed_;
};

}  // namespace srv
