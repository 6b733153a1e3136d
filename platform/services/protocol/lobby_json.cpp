/*
 * Turns lobbies, players, data items, quick-join filters and changes into JSON and back. Enums
 * travel as text from constant tables that writers and readers both search, so the two directions
 * share each spelling. Larger objects are built from the smaller converters: a change holds a
 * lobby, which holds players and data. Each reader runs its body inside reading, and nested
 * readers do so again, so an error is converted at the innermost level and then passes outward
 * unchanged.
 */
#include "platform/services/protocol/lobby_json.h"

#include "platform/services/protocol/json_number.h"
#include "platform/services/protocol/service_error.h"

#include <array>
#include <string_view>
#include <utility>

namespace plat {

using nlohmann::json;

namespace {

// The tables below list every enumerator, so the first entry is returned only for a value outside
// its enum. A new enumerator needs a table entry, or it would be written under that first name.
template <class E, std::size_t N>
std::string_view name_of(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
    for (const auto& [e, n] : names) {
        if (e == value) return n;
    }
    return names.front().second;
}

// Matching is exact and case-sensitive: "EQ" gives filter_op::eq, while "eq" throws
// invalid_argument. JSON that is not a string makes get throw a json exception, which the calling
// reader's reading converts.
template <class E, std::size_t N>
E value_of(const std::array<std::pair<E, std::string_view>, N>& names, const json& j) {
    const std::string text = j.get<std::string>();
    for (const auto& [e, n] : names) {
        if (n == text) return e;
    }
    throw service_error(service_failure::invalid_argument, "unknown value " + text);
}

// The readers below name "public" and "member" as their defaults, so a spelling changed here must
// change there too, or items without a visibility would be refused.
constexpr std::array<std::pair<data_visibility, std::string_view>, 3> visibilities{{
    {data_visibility::anyone, "public"},
    {data_visibility::members, "member"},
    {data_visibility::hidden, "hidden"},
}};

// The empty text for none lets a missing index and an empty one read alike.
constexpr std::array<std::pair<data_index, std::string_view>, 7> indexes{{
    {data_index::none, ""},
    {data_index::n1, "N1"},
    {data_index::n2, "N2"},
    {data_index::n3, "N3"},
    {data_index::n4, "N4"},
    {data_index::n5, "N5"},
    {data_index::s1, "S1"},
}};

constexpr std::array<std::pair<filter_field, std::string_view>, 7> fields{{
    {filter_field::available_slots, "AvailableSlots"},
    {filter_field::n1, "N1"},
    {filter_field::n2, "N2"},
    {filter_field::n3, "N3"},
    {filter_field::n4, "N4"},
    {filter_field::n5, "N5"},
    {filter_field::s1, "S1"},
}};

constexpr std::array<std::pair<filter_op, std::string_view>, 6> ops{{
    {filter_op::eq, "EQ"},
    {filter_op::ne, "NE"},
    {filter_op::lt, "LT"},
    {filter_op::le, "LE"},
    {filter_op::gt, "GT"},
    {filter_op::ge, "GE"},
}};

// Every reader goes through here, so a missing field or a wrong type is one kind of
// failure and never an escaped json exception.
template <class F>
auto reading(F&& read) {
    // Only json exceptions are caught. A service_error from value_of or whole_number is not one,
    // so it leaves with its own message, and the prefix below is added just once however deep the
    // readers nest.
    try {
        return read();
    } catch (const json::exception& e) {
        throw service_error(service_failure::invalid_argument, std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace

json lobby_data_to_json(const lobby_data& data) {
    // Starting from an object makes empty data come out as {} and not as null.
    json out = json::object();
    for (const auto& [key, item] : data) {
        json one = {{"value", item.value}, {"visibility", name_of(visibilities, item.visibility)}};
        // An item without an index has the field left out, and the reader's default turns that
        // back into none.
        if (item.index != data_index::none) one["index"] = name_of(indexes, item.index);
        out[key] = std::move(one);
    }
    return out;
}

lobby_data lobby_data_from_json(const json& j) {
    return reading([&] {
        lobby_data data;
        for (const auto& [key, one] : j.items()) {
            lobby_data_item item;
            // The value is required: at throws when it is missing, while visibility and index fall
            // back to defaults.
            item.value = one.at("value").get<std::string>();
            item.visibility = value_of(visibilities, one.value("visibility", json("public")));
            item.index = value_of(indexes, one.value("index", json("")));
            data.emplace(key, std::move(item));
        }
        return data;
    });
}

json player_data_to_json(const player_data& data) {
    json out = json::object();
    for (const auto& [key, item] : data) {
        out[key] = {{"value", item.value}, {"visibility", name_of(visibilities, item.visibility)}};
    }
    return out;
}

player_data player_data_from_json(const json& j) {
    return reading([&] {
        player_data data;
        for (const auto& [key, one] : j.items()) {
            player_data_item item;
            item.value = one.at("value").get<std::string>();
            // The default differs from lobby data: a player item sent without a visibility is for
            // members, not public, as in player_data_item itself.
            item.visibility = value_of(visibilities, one.value("visibility", json("member")));
            data.emplace(key, std::move(item));
        }
        return data;
    });
}

json player_to_json(const lobby_player& p) {
    return {{"id", p.id}, {"data", player_data_to_json(p.data)}, {"allocationId", p.allocation_id}};
}

// Each field may be missing: {} gives a player with an empty id, no data and no allocation. A
// field that is present with the wrong type still throws.
lobby_player player_from_json(const json& j) {
    return reading([&] {
        lobby_player p;
        p.id = j.value("id", std::string());
        p.data = player_data_from_json(j.value("data", json::object()));
        p.allocation_id = j.value("allocationId", std::string());
        return p;
    });
}

json lobby_to_json(const lobby& l) {
    // An explicit array, so a lobby without players is written as [] and not as null.
    json players = json::array();
    for (const auto& p : l.players) players.push_back(player_to_json(p));
    return {{"id", l.id},           {"name", l.name},       {"maxPlayers", l.max_players},
            {"isPrivate", l.is_private}, {"hostId", l.host_id}, {"players", std::move(players)},
            {"data", lobby_data_to_json(l.data)}, {"version", l.version}};
}

// Unlike a player, a lobby must carry each of its fields, since at throws on a missing one.
lobby lobby_from_json(const json& j) {
    return reading([&] {
        lobby l;
        l.id = j.at("id").get<std::string>();
        l.name = j.at("name").get<std::string>();
        // A plain get<int> would convert a fraction or an oversized number instead of refusing it.
        l.max_players = whole_number(j.at("maxPlayers"), "maxPlayers");
        l.is_private = j.at("isPrivate").get<bool>();
        l.host_id = j.at("hostId").get<std::string>();
        // The array order is kept, because players are held in join order.
        for (const auto& p : j.at("players")) l.players.push_back(player_from_json(p));
        l.data = lobby_data_from_json(j.at("data"));
        // The type is named because whole_number defaults to int, which would refuse a version
        // above 2147483647.
        l.version = whole_number<std::int64_t>(j.at("version"), "version");
        return l;
    });
}

json filter_to_json(const query_filter& f) {
    return {{"field", name_of(fields, f.field)}, {"op", name_of(ops, f.op)}, {"value", f.value}};
}

query_filter filter_from_json(const json& j) {
    // The value stays text even for a numeric field; it is not parsed here.
    return reading([&] {
        return query_filter{value_of(fields, j.at("field")), value_of(ops, j.at("op")),
                            j.at("value").get<std::string>()};
    });
}

json changes_to_json(const lobby_changes& c) {
    json out = {{"version", c.version},
                {"lobbyDeleted", c.lobby_deleted},
                {"nameChanged", c.name_changed},
                {"isPrivateChanged", c.is_private_changed},
                {"hostChanged", c.host_changed},
                {"maxPlayersChanged", c.max_players_changed},
                {"dataChanged", c.data_changed},
                {"playerDataChanged", c.player_data_changed},
                {"playersJoined", c.players_joined},
                {"playersLeft", c.players_left}};
    // A deleted lobby has no state after the change, so the field is left out, and a reader must
    // look at lobbyDeleted before asking for it.
    if (!c.lobby_deleted) out["lobby"] = lobby_to_json(c.after);
    return out;
}

lobby_changes changes_from_json(const json& j) {
    return reading([&] {
        lobby_changes c;
        // The version is the one field required of each change. The flags default to false and the
        // id lists to empty, so {"version": 7, "lobbyDeleted": true} is a complete change.
        c.version = whole_number<std::int64_t>(j.at("version"), "version");
        c.lobby_deleted = j.value("lobbyDeleted", false);
        c.name_changed = j.value("nameChanged", false);
        c.is_private_changed = j.value("isPrivateChanged", false);
        c.host_changed = j.value("hostChanged", false);
        c.max_players_changed = j.value("maxPlayersChanged", false);
        c.data_changed = j.value("dataChanged", false);
        c.player_data_changed = j.value("playerDataChanged", false);
        c.players_joined = j.value("playersJoined", std::vector<std::string>{});
        c.players_left = j.value("playersLeft", std::vector<std::string>{});
        // This relies on lobby_deleted having been read above. When it is false, a missing lobby
        // is an error and not an empty copy.
        if (!c.lobby_deleted) c.after = lobby_from_json(j.at("lobby"));
        return c;
    });
}

}  // namespace plat
