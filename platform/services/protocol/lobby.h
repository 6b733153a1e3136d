#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Who may read a data item: anyone (also quick-join filters of non-members), the
// lobby's members only, or no one. A hidden lobby data item is never given out, in
// replies and events alike; only a quick join that names it with an equality filter on
// its index can match it, which keeps a private battle's code secret.
enum class data_visibility { anyone, members, hidden };

// The index a lobby data item fills, for quick-join filters: five numeric, one string.
enum class data_index { none, n1, n2, n3, n4, n5, s1 };

struct lobby_data_item {
    std::string value;
    data_visibility visibility = data_visibility::anyone;
    data_index index = data_index::none;
};

struct player_data_item {
    std::string value;
    data_visibility visibility = data_visibility::members;
};

using lobby_data = std::map<std::string, lobby_data_item>;
using player_data = std::map<std::string, player_data_item>;

struct lobby_player {
    std::string id;
    player_data data;
    std::string allocation_id;  // the relay allocation the player published, "" for none
};

struct lobby {
    std::string id;
    std::string name;
    int max_players = 0;
    bool is_private = false;
    std::string host_id;
    std::vector<lobby_player> players;  // in join order, the creator first
    lobby_data data;
    std::int64_t version = 0;  // grows by one with every change

    int available_slots() const { return max_players - static_cast<int>(players.size()); }
    const lobby_player* find_player(std::string_view player_id) const;
};

// Quick-join filters compare a field with a text value: available slots and N1-N5 as
// numbers, S1 as text.
enum class filter_field { available_slots, n1, n2, n3, n4, n5, s1 };
enum class filter_op { eq, ne, lt, le, gt, ge };

struct query_filter {
    filter_field field = filter_field::available_slots;
    filter_op op = filter_op::eq;
    std::string value;
};

struct create_lobby_options {
    bool is_private = false;
    lobby_player player;  // the creator; its id is the caller's
    lobby_data data;
};

// Unset fields stay as they are.
struct update_lobby_options {
    std::optional<std::string> name;
    std::optional<int> max_players;
    std::optional<bool> is_private;
};

// An update with no field set is valid and changes nothing but the version.
struct update_player_options {
    std::optional<std::string> allocation_id;
    std::optional<player_data> data;
};

// One change of a lobby as its members see it: what changed, and the lobby after it.
struct lobby_changes {
    std::int64_t version = 0;
    bool lobby_deleted = false;
    bool name_changed = false;
    bool is_private_changed = false;
    bool host_changed = false;
    bool max_players_changed = false;
    bool data_changed = false;
    bool player_data_changed = false;
    std::vector<std::string> players_joined;
    std::vector<std::string> players_left;
    lobby after;  // empty when the lobby was deleted
};

// Brings a member's copy of the lobby up to the change.
void apply_changes(lobby& copy, const lobby_changes& changes);

}  // namespace plat
