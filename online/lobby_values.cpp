/*
 * Turns lobby settings, matchmaking keys and player preferences into the text items a lobby
 * carries, and reads them back with checks. The creator draws the settings and publishes them with
 * matchmaking_data; the peers get them through read_lobby_settings, which accepts just the values
 * the draw can give. The data and filter functions work in pairs: an item is found only if its
 * filter names the same index, so a change to one side needs the same change on the other.
 * Migration has its own pair, keyed by the old relay code.
 */
#include "online/lobby_values.h"

#include <algorithm>
#include <array>

#include "online/whole_number.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace online {

namespace {

// Must hold just the maps draw_lobby_settings can give, or a peer would reject its creator's
// lobby.
constexpr std::array<int, 6> mapas = {0, 1, 2, 5, 6, 7};
constexpr const char* codigo_key = "Codigo";

// A missing item and one that is not a whole number give the same empty result.
std::optional<int> lobby_int(const plat::lobby& l, const std::string& key) {
    const auto found = l.data.find(key);
    if (found == l.data.end()) return std::nullopt;
    return whole_number<int>(found->second.value);
}

plat::lobby_data_item item(std::string value, plat::data_visibility v, plat::data_index i) { return {std::move(value), v, i}; }

plat::query_filter filter(plat::filter_field f, plat::filter_op op, std::string value) { return {f, op, std::move(value)}; }

}  // namespace

lobby_settings draw_lobby_settings(plat::random& azar, int max_players) {
    lobby_settings s;
    const int nivel = azar.range(1, 8);
    // The upper bounds are exclusive, so nivel runs from 1 to 7 and the second draw is 0: a nivel
    // of 4 gives 40.
    s.maquina = 10 * nivel + azar.range(0, 1);
    s.tipo = max_players == 3 ? 4 : 1;
    const int m = azar.range(0, 6);
    // Draws 3 and 4 are not maps of the list and become 6 and 7; 0, 1, 2 and 5 stay as they are.
    s.mapa = m == 3 ? 6 : m == 4 ? 7 : m;
    return s;
}

// All or nothing: one missing, unreadable or out of range value rejects the whole lobby, so no
// peer plays with half of the settings replaced by defaults.
std::optional<lobby_settings> read_lobby_settings(const plat::lobby& l) {
    const auto mapa = lobby_int(l, "Mapa");
    const auto tipo = lobby_int(l, "Tipo");
    const auto maquina = lobby_int(l, "Maquina");
    if (!mapa || std::find(mapas.begin(), mapas.end(), *mapa) == mapas.end()) return std::nullopt;
    if (!tipo || (*tipo != 1 && *tipo != 4)) return std::nullopt;
    // 40 passes; 45 is not a multiple of 10, and 0 and 80 lie outside the range.
    if (!maquina || *maquina < 10 || *maquina > 70 || *maquina % 10 != 0) return std::nullopt;
    return lobby_settings{*mapa, *tipo, *maquina};
}

// n1, n2 and s1 are the indexes matchmaking_filters asks for. Map, kind and level are visible to
// members only and are not searched by.
plat::lobby_data matchmaking_data(int key, int max_players, const lobby_settings& s, int codigo) {
    using plat::data_index;
    using plat::data_visibility;
    plat::lobby_data d;
    d["Version"] = item(std::to_string(key), data_visibility::anyone, data_index::n1);
    d["Players"] = item(std::to_string(max_players), data_visibility::anyone, data_index::n2);
    d["Mapa"] = item(std::to_string(s.mapa), data_visibility::members, data_index::n3);
    d["Tipo"] = item(std::to_string(s.tipo), data_visibility::members, data_index::n4);
    d["Maquina"] = item(std::to_string(s.maquina), data_visibility::members, data_index::n5);
    // A codigo of -1 means an open battle, which carries no code item.
    if (codigo != -1) d[codigo_key] = item(std::to_string(codigo), data_visibility::hidden, data_index::s1);
    return d;
}

// The filters apply together. Key 2 for 3 players without a code asks for a free slot, n1 equal to
// 2 and n2 equal to 3; a code adds the s1 condition.
std::vector<plat::query_filter> matchmaking_filters(int key, int max_players, int codigo) {
    using plat::filter_field;
    using plat::filter_op;
    std::vector<plat::query_filter> f = {filter(filter_field::available_slots, filter_op::gt, "0"),
                                         filter(filter_field::n1, filter_op::eq, std::to_string(key)),
                                         filter(filter_field::n2, filter_op::eq, std::to_string(max_players))};
    if (codigo != -1) f.push_back(filter(filter_field::s1, filter_op::eq, std::to_string(codigo)));
    return f;
}

// "Version" holds the old relay code here, in the text index s1, and not the mode's number in n1
// as in matchmaking_data.
plat::lobby_data migration_data(const std::string& antiguo) {
    return {{"Version", item(antiguo, plat::data_visibility::anyone, plat::data_index::s1)}};
}

std::vector<plat::query_filter> migration_filters(const std::string& antiguo) {
    return {filter(plat::filter_field::available_slots, plat::filter_op::gt, "0"),
            filter(plat::filter_field::s1, plat::filter_op::eq, antiguo)};
}

plat::player_data lobby_player_data(const plat::prefs_store& prefs, const std::string& player_id) {
    const auto member = [](std::string v) { return plat::player_data_item{std::move(v), plat::data_visibility::members}; };
    std::string nombre = pref::read(prefs, pref::nombreusuario);
    // With no stored name, a dbuser of 57 shows as "P57".
    if (nombre.empty()) nombre = "P" + pref::read(prefs, pref::dbuser);
    return {{"playerid", member(player_id)},
            {"ejercito", member(pref::read(prefs, pref::soldados_for_lobby))},
            {"fraccion", member(std::to_string(pref::read(prefs, pref::fraccion)))},
            {"vic", member(std::to_string(pref::read(prefs, pref::vic)))},
            {"nombre", member(std::move(nombre))}};
}

// An entry that is missing and one that is empty look the same to the caller.
std::string player_value(const plat::lobby_player& p, const std::string& key) {
    const auto found = p.data.find(key);
    return found == p.data.end() ? std::string() : found->second.value;
}

}  // namespace online
