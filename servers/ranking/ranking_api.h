#pragma once

#include "servers/ranking/ranking_settings.h"
#include "servers/ranking/ranking_store.h"

#include <mutex>

namespace httplib {
class Server;
}

namespace srv {

struct ranking_state {
    const ranking_settings& settings;
    ranking_store& store;
    std::mutex lock;
};

// The three ranking scripts: the player database, the victories and the game record.
void install_ranking_api(httplib::Server& server, ranking_state& state);

}  // namespace srv
