/*
 * Keeps lobbies in memory and applies players' requests to them. A change to an existing lobby is
 * checked first, then made in the entry's state, then handed to publish, which raises the version
 * and stores a redo step with the ids that may see it. events_since replays those steps from
 * before_events, so a change to state without a matching step would show pollers a different
 * lobby. Time enters only as `now`, and nothing is removed for its age until expire runs. Nothing
 * here locks, so calls on one book must not overlap.
 */
#include "servers/rules/lobby_book.h"

#include "platform/services/protocol/service_error.h"
#include "servers/rules/run_mark.h"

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

// Copies the ids, so the list stays as it was while players come and go. Callers take it before a
// change to know who was a member then.
std::vector<std::string> member_ids(const lobby& l) {
    std::vector<std::string> ids;
    ids.reserve(l.players.size());
    for (const auto& p : l.players) ids.push_back(p.id);
    return ids;
}

// Reads the whole text as one number or gives nothing: "12.5" gives 12.5, while "12a", " 12", an
// empty text and a number too large for a double give nothing. from_chars stops at the first
// character that does not fit, so for "12a" it succeeds and only `ptr != end` catches the rest.
std::optional<double> number_of(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Needs only == and < of T. Strings compare character by character, so an s1 filter takes "10" to
// be less than "9", while the numeric fields compare 10 and 9 as numbers.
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

// The free slots come from the lobby itself, not from a data item, so that field has no index and
// gives none.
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

// Returns the first item with this index, or null. check_data lets an index occur once per lobby,
// so the first is the only one. Unindexed items all share none, so asking for that would return an
// arbitrary one of them. The pointer leads into `l.data` and lasts only as long as that item does.
const lobby_data_item* indexed_item(const lobby& l, data_index index) {
    for (const auto& [key, item] : l.data) {
        if (item.index == index) return &item;
    }
    return nullptr;
}

// A lobby that lacks the item fails with every operator, ne included, and so does one whose item
// is not a number when the field is numeric. With the filter n1 gt "5", a stored "7" is compared
// as 7 > 5 and matches, while a stored "abc" does not.
bool filter_matches(const lobby& l, const query_filter& f) {
    const lobby_data_item* item =
        f.field == filter_field::available_slots ? nullptr : indexed_item(l, index_of(f.field));
    // A hidden value can be found only by naming it, never narrowed down by a range.
    if (item && item->visibility == data_visibility::hidden && f.op != filter_op::eq) return false;
    if (f.field == filter_field::s1) return item && compare(item->value, f.op, f.value);
    const auto wanted = number_of(f.value);
    // The error leaves quick_join altogether instead of passing over this one lobby, because the
    // mistake is in the request.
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
                   // Only the index is compared here; the value is left to filter_matches, which
                   // matches calls next. A lobby with a hidden s1 item is therefore out for a
                   // search without filters, while one without hidden items passes this test with
                   // any filters.
                   return f.op == filter_op::eq && index_of(f.field) == item.index;
               });
    });
}

// The lobby as it may be given out: without its hidden items.
lobby given_out(const lobby& l) {
    // The stored lobby must keep its hidden items, since later searches compare their filters with
    // them, so they are removed from a copy.
    lobby copy = l;
    std::erase_if(copy.data, [](const auto& kv) { return kv.second.visibility == data_visibility::hidden; });
    return copy;
}

microseconds seconds(double s) { return plat::to_microseconds(s); }

std::size_t player_bytes(const lobby_player& p) {
    std::size_t bytes = p.id.size() + p.allocation_id.size();
    for (const auto& [key, item] : p.data) bytes += key.size() + item.value.size();
    return bytes;
}

// Adds up the bytes of the texts, not of the structures around them. A name "duel" (4), an item
// "map" = "ice" (6) and a player "p1" without data (2) make 12. The lobby's own id is not counted.
std::size_t lobby_bytes(const lobby& l) {
    std::size_t bytes = l.name.size();
    for (const auto& [key, item] : l.data) bytes += key.size() + item.value.size();
    for (const auto& p : l.players) bytes += player_bytes(p);
    return bytes;
}

}  // namespace

lobby_book::lobby_book(lobby_limits limits, std::string run)
    : limits_(limits), run_(std::move(run)), quick_joins_({static_cast<double>(limits.quick_join_burst), limits.quick_join_every_seconds}) {}

// no_such_lobby passes the same "lobby" and run_ to names_another_run, so change the two together.
std::string lobby_book::lobby_id(std::uint64_t order) const { return id_of_run("lobby", run_, order); }

lobby lobby_book::create(const std::string& caller, const std::string& name, int max_players,
                         create_lobby_options options, microseconds now, const std::string& origin) {
    if (options.player.id != caller)
        throw service_error(service_failure::forbidden, "a player can only create a lobby for itself");
    check_name(name);
    // The creator takes the first place, hence a holding of 1.
    check_max_players(max_players, 1);
    check_player(options.player);
    check_data(options.data);
    check_lobby_quota(caller, origin);

    entry e;
    e.state.name = name;
    e.state.max_players = max_players;
    e.state.is_private = options.is_private;
    e.state.host_id = caller;
    e.state.data = std::move(options.data);
    e.state.players.push_back(std::move(options.player));
    // Creation is version 1 and stores no event; the first published change becomes version 2.
    e.state.version = 1;
    if (!fits(e.state)) throw service_error(service_failure::invalid_argument, "the lobby's data are too large");

    // Taken only after every check has passed, so a refused creation uses up no number. quick_join
    // relies on these numbers to find the oldest lobby.
    const std::uint64_t order = next_order_++;
    e.created_order = order;
    e.origin = origin;
    e.last_heartbeat = now;
    e.last_heard[caller] = now;
    e.state.id = lobby_id(order);
    // Must follow the setting of id and version, because every replayed lobby starts from this
    // copy. As the hidden items are already gone from it, no event can show them.
    e.before_events = given_out(e.state);
    auto [it, inserted] = lobbies_.emplace(e.state.id, std::move(e));
    // `e` has been moved from by now, so the reply is made from the entry in the map.
    return given_out(it->second.state);
}

lobby lobby_book::quick_join(const std::string& caller, const std::vector<query_filter>& filters,
                             lobby_player joining, microseconds now) {
    if (joining.id != caller)
        throw service_error(service_failure::forbidden, "a player can only join as itself");
    // Charged before the search, so an attempt that finds no lobby costs as much as one that does.
    if (!quick_joins_.take(caller, now))
        throw service_error(service_failure::rate_limited, "too many quick joins; try again later");
    check_player(joining);
    // No lobby is made here, so the origin is left empty and only the caller's own memberships
    // count.
    check_lobby_quota(caller, {});
    const std::size_t joining_bytes = player_bytes(joining);
    entry* best = nullptr;
    for (auto& [id, e] : lobbies_) {
        if (e.deleted || !is_active(e, now) || e.state.is_private) continue;
        if (e.state.available_slots() <= 0 || e.state.find_player(caller)) continue;
        // A lobby without room for this player's data is passed over, so the search can still
        // settle on a younger one that has it.
        if (lobby_bytes(e.state) + joining_bytes > limits_.max_lobby_bytes) continue;
        if (!matches(e, filters)) continue;
        // The map is ordered by id text, not by age, so every candidate has to be compared.
        if (!best || e.created_order < best->created_order) best = &e;
    }
    if (!best) throw service_error(service_failure::no_open_lobby, "no open lobby matches");

    // Taken before the player is added; publish adds the newcomer to the audience from the state
    // after the change.
    const auto before = member_ids(best->state);
    best->last_heard[caller] = now;
    best->state.players.push_back(joining);
    lobby_changes c;
    c.players_joined.push_back(caller);
    redo step;
    // The record was copied into the lobby above and is moved only now; the other way round the
    // lobby would get an emptied one.
    step.player = std::move(joining);
    publish(*best, std::move(c), std::move(step), before);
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

    if (options.name && !fits_renamed(e.state, *options.name))
        throw service_error(service_failure::invalid_argument, "the lobby's data are too large");

    // Only values that really differ are flagged and put in the step. publish runs in any case, so
    // an update that changes nothing still raises the version by one.
    lobby_changes c;
    redo step;
    if (options.name && *options.name != e.state.name) {
        e.state.name = *options.name;
        c.name_changed = true;
        step.name = e.state.name;
    }
    if (options.max_players && *options.max_players != e.state.max_players) {
        e.state.max_players = *options.max_players;
        c.max_players_changed = true;
        step.max_players = e.state.max_players;
    }
    if (options.is_private && *options.is_private != e.state.is_private) {
        e.state.is_private = *options.is_private;
        c.is_private_changed = true;
        step.is_private = e.state.is_private;
    }
    publish(e, std::move(c), std::move(step), member_ids(e.state));
    return given_out(e.state);
}

// Builds the merged record aside and puts it in place only after all checks, so a refused update
// leaves the stored player as it was. Keys missing from the update keep their old items.
lobby lobby_book::update_player(const std::string& caller, const std::string& lobby_id,
                                const std::string& player_id, update_player_options options,
                                microseconds now) {
    if (player_id != caller)
        throw service_error(service_failure::forbidden, "a player can only update itself");
    entry& e = member_entry(caller, lobby_id);
    if (options.allocation_id && options.allocation_id->size() > limits_.max_value_bytes)
        throw service_error(service_failure::invalid_argument, "allocation id is too long");
    auto player = std::find_if(e.state.players.begin(), e.state.players.end(),
                               [&](const lobby_player& p) { return p.id == caller; });
    // The limits hold for what is kept, with the update merged in, not for the update alone.
    lobby_player merged = *player;
    if (options.allocation_id) merged.allocation_id = *options.allocation_id;
    if (options.data) {
        for (auto& [key, item] : *options.data) merged.data[key] = std::move(item);
    }
    check_player(merged);
    // Swaps the player's old size for the new one: a lobby of 16000 bytes whose player grows from
    // 500 to 800 comes to 16300, within the default 16384. Subtracting first cannot go below zero,
    // as the lobby's size includes the player's.
    if (lobby_bytes(e.state) - player_bytes(*player) + player_bytes(merged) > limits_.max_lobby_bytes)
        throw service_error(service_failure::invalid_argument, "the lobby's data are too large");
    e.last_heard[caller] = now;

    *player = merged;
    lobby_changes c;
    c.player_data_changed = options.data.has_value();
    redo step;
    // The step holds the whole merged record, because apply replaces the player instead of merging
    // again.
    step.player = std::move(merged);
    publish(e, std::move(c), std::move(step), member_ids(e.state));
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

// Only this call renews last_heartbeat. Polling renews last_heard alone, so a host that just polls
// stays a member while its lobby grows inactive.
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
    // Looks in the map directly, since live_entry would refuse a deleted lobby whose last event
    // members may still fetch.
    const auto found = lobbies_.find(lobby_id);
    if (found == lobbies_.end()) no_such_lobby(lobby_id);
    entry& e = found->second;
    lobby_event_batch batch;
    batch.latest_version = e.state.version;
    bool seen = false;
    // The lobby after each event is rebuilt from the oldest kept one onwards.
    lobby replayed = e.before_events;
    for (const auto& ev : e.events) {
        apply(replayed, ev.step, ev.changes.version);
        const bool audience = std::find(ev.audience.begin(), ev.audience.end(), caller) !=
                              ev.audience.end();
        // Noted before old events are skipped, so someone who has left can still poll while a kept
        // event lists it in its audience.
        seen = seen || audience;
        if (!audience || ev.changes.version <= since) continue;
        // With the default 16 per reply, a member at version 1 with visible events 2 to 21 gets 2
        // to 17 and latest_version 17; its next poll, since 17, gets 18 to 21.
        if (batch.events.size() == limits_.max_events_per_reply) {
            batch.latest_version = batch.events.back().version;
            break;
        }
        batch.events.push_back(ev.changes);
        if (!ev.changes.lobby_deleted) batch.events.back().after = replayed;
    }
    const bool member = !e.deleted && e.state.find_player(caller);
    if (!member && !seen) throw service_error(service_failure::forbidden, "not a member of the lobby");
    if (member) e.last_heard[caller] = now;
    return batch;
}

// With the default limits a member is dropped after more than 30 seconds of silence and a lobby is
// deleted after more than 30 + 60 = 90 seconds without a heartbeat. Deletion only marks the entry;
// a later call erases it once deleted_kept_seconds have passed.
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
            // Loops over copied ids because drop_player erases from the player list meanwhile.
            for (const auto& id : member_ids(e.state)) {
                if (!e.deleted && now - e.last_heard[id] > lost) drop_player(e, id, now);
            }
        }
        ++it;
    }
    // A caller whose allowance has filled up again needs no entry.
    quick_joins_.forget_full(now);
}

std::size_t lobby_book::lobby_count() const {
    return static_cast<std::size_t>(std::count_if(lobbies_.begin(), lobbies_.end(),
                                                  [](const auto& kv) { return !kv.second.deleted; }));
}

// A deleted lobby is still in the map for a while, but for every caller of this function it is
// already gone.
lobby_book::entry& lobby_book::live_entry(const std::string& lobby_id) {
    const auto found = lobbies_.find(lobby_id);
    if (found == lobbies_.end()) no_such_lobby(lobby_id);
    if (found->second.deleted) throw service_error(service_failure::not_found, "no such lobby");
    return found->second;
}

void lobby_book::no_such_lobby(const std::string& lobby_id) const {
    if (names_another_run(lobby_id, "lobby", run_))
        throw service_error(service_failure::services_restarted,
                            "the online services restarted since this lobby was made; it has ended");
    throw service_error(service_failure::not_found, "no such lobby");
}

lobby_book::entry& lobby_book::member_entry(const std::string& caller, const std::string& lobby_id) {
    entry& e = live_entry(lobby_id);
    if (!e.state.find_player(caller))
        throw service_error(service_failure::forbidden, "not a member of the lobby");
    return e;
}

// The bound is inclusive: at exactly inactive_after_seconds the lobby can still be joined.
bool lobby_book::is_active(const entry& e, microseconds now) const {
    return now - e.last_heartbeat <= seconds(limits_.inactive_after_seconds);
}

bool lobby_book::matches(const entry& e, const std::vector<query_filter>& filters) const {
    return names_every_hidden_item(e.state, filters) &&
           std::all_of(filters.begin(), filters.end(),
                       [&](const query_filter& f) { return filter_matches(e.state, f); });
}

bool lobby_book::fits(const lobby& l) const { return lobby_bytes(l) <= limits_.max_lobby_bytes; }

bool lobby_book::fits_renamed(const lobby& l, const std::string& name) const {
    return lobby_bytes(l) - l.name.size() + name.size() <= limits_.max_lobby_bytes;
}

// Counts lobbies that are not deleted and refuses once a limit is reached: with 4 per player,
// someone in 3 may enter a fourth but no fifth. Lobbies with an empty origin are never counted
// together.
void lobby_book::check_lobby_quota(const std::string& caller, const std::string& origin) const {
    int holding = 0;
    int from_origin = 0;
    for (const auto& [id, e] : lobbies_) {
        if (e.deleted) continue;
        holding += e.state.find_player(caller) != nullptr;
        from_origin += !origin.empty() && e.origin == origin;
    }
    if (holding >= limits_.lobbies_per_player)
        throw service_error(service_failure::rate_limited, "a player may be in " + std::to_string(limits_.lobbies_per_player) +
                                                               " lobbies at once");
    if (from_origin >= limits_.lobbies_per_address)
        throw service_error(service_failure::rate_limited, "too many lobbies from this address");
}

// Judges the whole record as it would be stored. The caps work together: by default two values of
// 2048 bytes fill the 4096 on their own, so with their keys and the id they are refused.
void lobby_book::check_player(const lobby_player& p) const {
    if (p.id.empty()) throw service_error(service_failure::invalid_argument, "player id is empty");
    if (p.data.size() > limits_.max_keys)
        throw service_error(service_failure::invalid_argument, "too many player data keys");
    for (const auto& [key, item] : p.data) {
        if (key.empty() || key.size() > limits_.max_name_bytes || item.value.size() > limits_.max_value_bytes)
            throw service_error(service_failure::invalid_argument, "player data item too large");
        // given_out strips hidden items from the lobby's data only, so one in a player's data
        // would be shown to others.
        if (item.visibility == data_visibility::hidden)
            throw service_error(service_failure::invalid_argument, "player data cannot be hidden");
    }
    if (player_bytes(p) > limits_.max_player_bytes)
        throw service_error(service_failure::invalid_argument, "the player's data are too large");
}

void lobby_book::check_data(const lobby_data& data) const {
    if (data.size() > limits_.max_keys)
        throw service_error(service_failure::invalid_argument, "too many lobby data keys");
    std::vector<data_index> used;
    for (const auto& [key, item] : data) {
        if (key.empty() || key.size() > limits_.max_name_bytes || item.value.size() > limits_.max_value_bytes)
            throw service_error(service_failure::invalid_argument, "lobby data item too large");
        if (item.index == data_index::none) {
            // Without an index the item would count as none, the same as the available_slots
            // field, and an equality filter on free slots would seem to name it.
            if (item.visibility == data_visibility::hidden)
                throw service_error(service_failure::invalid_argument, "a hidden data item needs an index");
            continue;
        }
        // indexed_item stops at the first hit, so a second item with the same index could never be
        // found.
        if (std::find(used.begin(), used.end(), item.index) != used.end())
            throw service_error(service_failure::invalid_argument, "two data items share an index");
        used.push_back(item.index);
    }
}

void lobby_book::check_name(const std::string& name) const {
    if (name.size() > limits_.max_name_bytes)
        throw service_error(service_failure::invalid_argument, "lobby name is too long");
}

// `holding` is the number of players already inside: with 5 of them 4 is refused, and 5 up to the
// configured maximum is accepted. The test for less than 1 comes before the cast, which would turn
// a negative number into a huge one.
void lobby_book::check_max_players(int max_players, std::size_t holding) const {
    if (max_players < 1 || max_players > limits_.max_players ||
        static_cast<std::size_t>(max_players) < holding)
        throw service_error(service_failure::invalid_argument, "maximum players out of range");
}

// Call it after the state has changed, with the ids from before. The audience joins both lists, so
// a player who left and one who just joined both see the event.
void lobby_book::publish(entry& e, lobby_changes changes, redo step, const std::vector<std::string>& before) {
    e.state.version += 1;
    changes.version = e.state.version;
    std::vector<std::string> audience = before;
    for (const auto& id : member_ids(e.state)) {
        if (std::find(audience.begin(), audience.end(), id) == audience.end()) audience.push_back(id);
    }
    e.events.push_back({std::move(changes), std::move(step), std::move(audience)});
    // Folds the oldest events into before_events before dropping them, so that copy plus the
    // remaining steps still leads to the current version. With 64 kept, the 65th event pushes out
    // the first.
    while (e.events.size() > limits_.max_events_kept) {
        apply(e.before_events, e.events.front().step, e.events.front().changes.version);
        e.events.pop_front();
    }
    // Comes last, so whoever is woken finds the new version and its event in place.
    if (changed_) changed_(e.state.id);
}

// Takes the ids first, so the leaver is in the audience of its own departure. When nobody remains,
// a deletion is published instead of a departure.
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
    redo step;
    step.player_left = player_id;
    if (e.state.host_id == player_id) {
        // Newcomers are added at the back, so the front is the longest-standing member: when A
        // leaves A, B, C, B becomes host. last_heartbeat stays as it was, so B has to send
        // heartbeats from here on.
        e.state.host_id = e.state.players.front().id;
        c.host_changed = true;
        step.host_id = e.state.host_id;
    }
    publish(e, std::move(c), std::move(step), before);
}

// Sets the flag before publishing, so the change callback already finds the lobby deleted. The
// step is empty: replaying it moves only the version.
void lobby_book::mark_deleted(entry& e, microseconds now, const std::vector<std::string>& before) {
    e.deleted = true;
    e.deleted_at = now;
    lobby_changes c;
    c.lobby_deleted = true;
    publish(e, std::move(c), {}, before);
}

// Redoes one step on an older copy. Lobby data has no part in it, because no operation changes
// them after creation.
void lobby_book::apply(lobby& l, const redo& step, std::int64_t version) {
    if (step.name) l.name = *step.name;
    if (step.max_players) l.max_players = *step.max_players;
    if (step.is_private) l.is_private = *step.is_private;
    if (step.player) {
        // A known player is replaced in place and a new one goes to the back, which keeps the
        // order the same as in the live lobby.
        const auto found = std::find_if(l.players.begin(), l.players.end(),
                                        [&](const lobby_player& p) { return p.id == step.player->id; });
        if (found == l.players.end()) {
            l.players.push_back(*step.player);
        } else {
            *found = *step.player;
        }
    }
    if (step.player_left) std::erase_if(l.players, [&](const lobby_player& p) { return p.id == *step.player_left; });
    if (step.host_id) l.host_id = *step.host_id;
    l.version = version;
}

}  // namespace srv
