#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/services/protocol/lobby.h"

namespace plat {
class prefs_store;
}

// What a lobby carries for the battle, written by its creator and read back by every
// peer. Every value read is checked the same on every peer before use.
namespace online {

// What every peer must agree on before the battle: the map, the battle kind (1, or 4 for
// the 4VS battle with the machine player) and the machine level (10 to 70).
struct lobby_settings {
    int mapa = 1;
    int tipo = 1;
    int maquina = 10;
    bool operator==(const lobby_settings&) const = default;
};

// The creator's draws from the app's generator, in this order: the machine level in
// [1, 8) and a second draw in [0, 1); then the map in [0, 6), 3 becoming 6 and 4 becoming 7.
lobby_settings draw_lobby_settings(plat::random& azar, int max_players);

// The settings of a lobby, or nothing when "Mapa" is not one of 0, 1, 2, 5, 6, 7, "Tipo"
// not 1 or 4, or "Maquina" not a multiple of 10 from 10 to 70.
std::optional<lobby_settings> read_lobby_settings(const plat::lobby& l);

// The lobby data of a matchmaking lobby. A private battle's code is a hidden item only an
// equal quick-join filter finds: no player can read it from a lobby or a listing.
plat::lobby_data matchmaking_data(int key, int max_players, const lobby_settings& s, int codigo);
// Open lobbies of the key with room for this player, and the private battle's code.
std::vector<plat::query_filter> matchmaking_filters(int key, int max_players, int codigo);

// The lobby a new host of a migrated battle opens, found by the old relay join code.
plat::lobby_data migration_data(const std::string& antiguo);
std::vector<plat::query_filter> migration_filters(const std::string& antiguo);

// This player as the lobby shows it to the others: sign-in id, army, victory count,
// streak and name (the stored name, else "P" and the ranking server's id).
plat::player_data lobby_player_data(const plat::prefs_store& prefs, const std::string& player_id);

// A player entry's text value, "" when it has none.
std::string player_value(const plat::lobby_player& p, const std::string& key);

}  // namespace online
