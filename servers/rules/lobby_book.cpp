#include "servers/rules/lobby_book.h"

#include "platform/services/protocol/service_error.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace srv {

using plat::data_index;
using plat::data_visibility;
using plat::filter_field;
using plat::filter_op;
using plat::lobby_data_item;
using plat::microseconds;
using plat::service_error;
using plat::service_failure;

namespace {

std::vector<std::string> member_ids(const lobby& l) {
    std::vector<std::string> ids;
    ids.reserve(l.players.size());
    for (const auto& p : l.players) ids.push_back(p.id);
    return ids;
}

std::optional<double> number_of(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

template <class T>
bool compare(const T& left, filter_op op, const T& right) {
    switch (op) {
        case filter_op::eq: return left == right;
        case filter_op::ne: return !(left == right);
        case filter_op::lt: return left < right;
        case filter_op::le: return !(right < left);
        case filter_op::gt: return right < left;
        case filter_op::ge: return !(left < right);
    }
    return false;
}

data_index index_of(filter_field field) {
    switch (field) {
        case filter_field::n1: return data_index::n1;
        case filter_field::n2: return data_index::n2;
        case filter_field::n3: return data_index::n3;
        case filter_field::n4: return data_index::n4;
        case filter_field::n5: return data_index::n5;
        case filter_field::s1: return data_index::s1;
        case filter_field::available_slots: break;
    }
    return data_index::none;
}

const lobby_data_item* indexed_item(const lobby& l, data_index index) {
    for (const auto& [key, item] : l.data) {
        if (item.index == index) return &item;
    }
    return nullptr;
}

bool filter_matches(const lobby& l, const query_filter& f) {
    const lobby_data_item* item =
        f.field == filter_field::available_slots ? nullptr : indexed_item(l, index_of(f.field));
    // A hidden value can be found only by naming it, never narrowed down by a range.
    if (item && item->visibility == data_visibility::hidden && f.op != filter_op::eq) return false;
    if (f.field == filter_field::s1) return item && compare(item->value, f.op, f.value);
    const auto wanted = number_of(f.value);
    if (!wanted) throw service_error(service_failure::invalid_argument, "filter value is not a number");
    std::optional<double> actual;
    if (f.field == filter_field::available_slots) {
        actual = l.available_slots();
    } else if (item) {
        actual = number_of(item->value);
    }
    return actual && compare(*actual, f.op, *wanted);
}

// Every hidden item of the lobby has an equality filter on its index.
bool names_every_hidden_item(const lobby& l, const std::vector<query_filter>& filters) {
    return std::all_of(l.data.begin(), l.data.end(), [&](const auto& kv) {
        const lobby_data_item& item = kv.second;
        return item.visibility != data_visibility::hidden ||
               std::any_of(filters.begin(), filters.end(), [&](const query_filter& f) {
                   return f.op == filter_op::eq && index_of(f.field) == item.index;
               });
    });
}

// The lobby as it may be given out: without its hidden items.
lobby given_out(const lobby& l) {
    lobby copy = l;
    std::erase_if(copy.data, [](const auto& kv) { return kv.second.visibility == data_visibility::hidden; });
    return copy;
}

microseconds seconds(double s) { return plat::to_microseconds(s); }

}  // namespace

lobby lobby_book::create(const std::string& caller, const std::string& name, int max_players,
                         create_lobby_options options, microseconds now) {
    if (options.player.id != caller)
        throw service_error(service_failure::forbidden, "a player can only create a lobby for itself");
    check_name(name);
    check_max_players(max_players, 1);
    check_player(options.player);
    check_data(options.data);

    const std::uint64_t order = next_order_++;
    entry e;
    e.created_order = order;
    e.last_heartbeat = now;
    e.last_heard[caller] = now;
    e.state.id = "lobby-" + std::to_string(order);
    e.state.name = name;
    e.state.max_players = max_players;
    e.state.is_private = options.is_private;
    e.state.host_id = caller;
    e.state.data = std::move(options.data);
    e.state.players.push_back(std::move(options.player));
    e.state.version = 1;
    auto [it, inserted] = lobbies_.emplace(e.state.id, std::move(e));
    return given_out(it->second.state);
}

lobby lobby_book::quick_join(const std::string& caller, const std::vector<query_filter>& filters,
                             lobby_player joining, microseconds now) {
    if (joining.id != caller)
        throw service_error(service_failure::forbidden, "a player can only join as itself");
    take_quick_join(caller, now);
    check_player(joining);
    entry* best = nullptr;
    for (auto& [id, e] : lobbies_) {
        if (e.deleted || !is_active(e, now) || e.state.is_private) continue;
        if (e.state.available_slots() <= 0 || e.state.find_player(caller)) continue;
        if (!matches(e, filters)) continue;
        if (!best || e.created_order < best->created_order) best = &e;
    }
    if (!best) throw service_error(service_failure::no_open_lobby, "no open lobby matches");

    const auto before = member_ids(best->state);
    best->last_heard[caller] = now;
    best->state.players.push_back(std::move(joining));
    lobby_changes c;
    c.players_joined.push_back(caller);
    publish(*best, std::move(c), before);
    return given_out(best->state);
}

lobby lobby_book::update_lobby(const std::string& caller, const std::string& lobby_id,
                               const update_lobby_options& options, microseconds now) {
    entry& e = member_entry(caller, lobby_id);
    if (e.state.host_id != caller)
        throw service_error(service_failure::forbidden, "only the host can update the lobby");
    if (options.name) check_name(*options.name);
    if (options.max_players) check_max_players(*options.max_players, e.state.players.size());
    e.last_heard[caller] = now;

    lobby_changes c;
    if (options.name && *options.name != e.state.name) {
        e.state.name = *options.name;
        c.name_changed = true;
    }
    if (options.max_players && *options.max_players != e.state.max_players) {
        e.state.max_players = *options.max_players;
        c.max_players_changed = true;
    }
    if (options.is_private && *options.is_private != e.state.is_private) {
        e.state.is_private = *options.is_private;
        c.is_private_changed = true;
    }
    publish(e, std::move(c), member_ids(e.state));
    return given_out(e.state);
}

lobby lobby_book::update_player(const std::string& caller, const std::string& lobby_id,
                                const std::string& player_id, update_player_options options,
                                microseconds now) {
    if (player_id != caller)
        throw service_error(service_failure::forbidden, "a player can only update itself");
    entry& e = member_entry(caller, lobby_id);
    if (options.data) check_player(lobby_player{caller, *options.data, {}});
    if (options.allocation_id && options.allocation_id->size() > limits_.max_value_bytes)
        throw service_error(service_failure::invalid_argument, "allocation id is too long");
    e.last_heard[caller] = now;

    auto player = std::find_if(e.state.players.begin(), e.state.players.end(),
                               [&](const lobby_player& p) { return p.id == caller; });
    lobby_changes c;
    if (options.allocation_id) player->allocation_id = *options.allocation_id;
    if (options.data) {
        for (auto& [key, item] : *options.data) player->data[key] = std::move(item);
        c.player_data_changed = true;
    }
    publish(e, std::move(c), member_ids(e.state));
    return given_out(e.state);
}

void lobby_book::remove_player(const std::string& caller, const std::string& lobby_id,
                               const std::string& player_id, microseconds now) {
    if (player_id != caller)
        throw service_error(service_failure::forbidden, "a player can only remove itself");
    entry& e = member_entry(caller, lobby_id);
    drop_player(e, caller, now);
}

void lobby_book::delete_lobby(const std::string& caller, const std::string& lobby_id,
                              microseconds now) {
    entry& e = member_entry(caller, lobby_id);
    if (e.state.host_id != caller)
        throw service_error(service_failure::forbidden, "only the host can delete the lobby");
    mark_deleted(e, now, member_ids(e.state));
}

void lobby_book::heartbeat(const std::string& caller, const std::string& lobby_id,
                           microseconds now) {
    entry& e = member_entry(caller, lobby_id);
    if (e.state.host_id != caller)
        throw service_error(service_failure::forbidden, "only the host keeps the lobby alive");
    e.last_heartbeat = now;
    e.last_heard[caller] = now;
}

lobby_event_batch lobby_book::events_since(const std::string& caller,
                                           const std::string& lobby_id, std::int64_t since,
                                           microseconds now) {
    const auto found = lobbies_.find(lobby_id);
    if (found == lobbies_.end()) throw service_error(service_failure::not_found, "no such lobby");
    entry& e = found->second;
    lobby_event_batch batch;
    batch.latest_version = e.state.version;
    bool seen = false;
    for (const auto& ev : e.events) {
        const bool audience = std::find(ev.audience.begin(), ev.audience.end(), caller) !=
                              ev.audience.end();
        seen = seen || audience;
        if (audience && ev.changes.version > since) batch.events.push_back(ev.changes);
    }
    const bool member = !e.deleted && e.state.find_player(caller);
    if (!member && !seen) throw service_error(service_failure::forbidden, "not a member of the lobby");
    if (member) e.last_heard[caller] = now;
    return batch;
}

void lobby_book::expire(microseconds now) {
    const microseconds lost = seconds(limits_.lost_member_after_seconds);
    const microseconds doomed =
        seconds(limits_.inactive_after_seconds + limits_.delete_inactive_after_seconds);
    for (auto it = lobbies_.begin(); it != lobbies_.end();) {
        entry& e = it->second;
        if (e.deleted) {
            if (now - e.deleted_at > seconds(limits_.deleted_kept_seconds)) {
                it = lobbies_.erase(it);
                continue;
            }
        } else if (now - e.last_heartbeat > doomed) {
            mark_deleted(e, now, member_ids(e.state));
        } else {
            for (const auto& id : member_ids(e.state)) {
                if (!e.deleted && now - e.last_heard[id] > lost) drop_player(e, id, now);
            }
        }
        ++it;
    }
    // A caller whose allowance has filled up again needs no entry.
    std::erase_if(quick_join_allowances_, [&](const auto& kv) {
        return quick_joins_left(kv.second, now) >= static_cast<double>(limits_.quick_join_burst);
    });
}

std::size_t lobby_book::lobby_count() const {
    return static_cast<std::size_t>(std::count_if(lobbies_.begin(), lobbies_.end(),
                                                  [](const auto& kv) { return !kv.second.deleted; }));
}

lobby_book::entry& lobby_book::live_entry(const std::string& lobby_id) {
    const auto found = lobbies_.find(lobby_id);
    if (found == lobbies_.end() || found->second.deleted)
        throw service_error(service_failure::not_found, "no such lobby");
    return found->second;
}

lobby_book::entry& lobby_book::member_entry(const std::string& caller, const std::string& lobby_id) {
    entry& e = live_entry(lobby_id);
    if (!e.state.find_player(caller))
        throw service_error(service_failure::forbidden, "not a member of the lobby");
    return e;
}

bool lobby_book::is_active(const entry& e, microseconds now) const {
    return now - e.last_heartbeat <= seconds(limits_.inactive_after_seconds);
}

bool lobby_book::matches(const entry& e, const std::vector<query_filter>& filters) const {
    return names_every_hidden_item(e.state, filters) &&
           std::all_of(filters.begin(), filters.end(),
                       [&](const query_filter& f) { return filter_matches(e.state, f); });
}

double lobby_book::quick_joins_left(const allowance& a, microseconds now) const {
    const double earned = static_cast<double>(now - a.at) / static_cast<double>(seconds(limits_.quick_join_every_seconds));
    return std::min(static_cast<double>(limits_.quick_join_burst), a.quick_joins + earned);
}

void lobby_book::take_quick_join(const std::string& caller, microseconds now) {
    const auto [found, fresh] = quick_join_allowances_.try_emplace(caller);
    allowance& a = found->second;
    const double left = fresh ? static_cast<double>(limits_.quick_join_burst) : quick_joins_left(a, now);
    if (left < 1.0) throw service_error(service_failure::rate_limited, "too many quick joins; try again later");
    a.quick_joins = left - 1.0;
    a.at = now;
}

void lobby_book::check_player(const lobby_player& p) const {
    if (p.id.empty()) throw service_error(service_failure::invalid_argument, "player id is empty");
    if (p.data.size() > limits_.max_keys)
        throw service_error(service_failure::invalid_argument, "too many player data keys");
    for (const auto& [key, item] : p.data) {
        if (key.empty() || key.size() > limits_.max_name_bytes || item.value.size() > limits_.max_value_bytes)
            throw service_error(service_failure::invalid_argument, "player data item too large");
        if (item.visibility == data_visibility::hidden)
            throw service_error(service_failure::invalid_argument, "player data cannot be hidden");
    }
}

void lobby_book::check_data(const lobby_data& data) const {
    if (data.size() > limits_.max_keys)
        throw service_error(service_failure::invalid_argument, "too many lobby data keys");
    std::vector<data_index> used;
    for (const auto& [key, item] : data) {
        if (key.empty() || key.size() > limits_.max_name_bytes || item.value.size() > limits_.max_value_bytes)
            throw service_error(service_failure::invalid_argument, "lobby data item too large");
        if (item.index == data_index::none) {
            if (item.visibility == data_visibility::hidden)
                throw service_error(service_failure::invalid_argument, "a hidden data item needs an index");
            continue;
        }
        if (std::find(used.begin(), used.end(), item.index) != used.end())
            throw service_error(service_failure::invalid_argument, "two data items share an index");
        used.push_back(item.index);
    }
}

void lobby_book::check_name(const std::string& name) const {
    if (name.size() > limits_.max_name_bytes)
        throw service_error(service_failure::invalid_argument, "lobby name is too long");
}

void lobby_book::check_max_players(int max_players, std::size_t holding) const {
    if (max_players < 1 || max_players > limits_.max_players ||
        static_cast<std::size_t>(max_players) < holding)
        throw service_error(service_failure::invalid_argument, "maximum players out of range");
}

void lobby_book::publish(entry& e, lobby_changes changes, const std::vector<std::string>& before) {
    e.state.version += 1;
    changes.version = e.state.version;
    if (!changes.lobby_deleted) changes.after = given_out(e.state);
    std::vector<std::string> audience = before;
    for (const auto& id : member_ids(e.state)) {
        if (std::find(audience.begin(), audience.end(), id) == audience.end()) audience.push_back(id);
    }
    e.events.push_back({std::move(changes), std::move(audience)});
    while (e.events.size() > limits_.max_events_kept) e.events.pop_front();
    if (changed_) changed_(e.state.id);
}

void lobby_book::drop_player(entry& e, const std::string& player_id, microseconds now) {
    const auto before = member_ids(e.state);
    std::erase_if(e.state.players, [&](const lobby_player& p) { return p.id == player_id; });
    e.last_heard.erase(player_id);
    if (e.state.players.empty()) {
        mark_deleted(e, now, before);
        return;
    }
    lobby_changes c;
    c.players_left.push_back(player_id);
    if (e.state.host_id == player_id) {
        e.state.host_id = e.state.players.front().id;
        c.host_changed = true;
    }
    publish(e, std::move(c), before);
}

void lobby_book::mark_deleted(entry& e, microseconds now, const std::vector<std::string>& before) {
    e.deleted = true;
    e.deleted_at = now;
    lobby_changes c;
    c.lobby_deleted = true;
    publish(e, std::move(c), before);
}

}  // namespace srv
