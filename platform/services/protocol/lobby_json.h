#pragma once

#include "platform/services/protocol/lobby.h"

#include <nlohmann/json.hpp>

namespace plat {

// The lobby service's JSON, shared by the server and its REST client. Readers throw
// service_error(invalid_argument or bad_reply) on text that does not fit.
nlohmann::json lobby_to_json(const lobby& l);
lobby lobby_from_json(const nlohmann::json& j);

nlohmann::json player_to_json(const lobby_player& p);
lobby_player player_from_json(const nlohmann::json& j);

nlohmann::json lobby_data_to_json(const lobby_data& data);
lobby_data lobby_data_from_json(const nlohmann::json& j);
nlohmann::json player_data_to_json(const player_data& data);
player_data player_data_from_json(const nlohmann::json& j);

nlohmann::json filter_to_json(const query_filter& f);
query_filter filter_from_json(const nlohmann::json& j);

nlohmann::json changes_to_json(const lobby_changes& c);
lobby_changes changes_from_json(const nlohmann::json& j);

}  // namespace plat
