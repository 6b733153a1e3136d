#pragma once

#include "platform/core/clock.h"
#include "servers/ranking/ranking_settings.h"
#include "servers/ranking/ranking_store.h"
#include "servers/rules/rate_limiter.h"

#include <mutex>

namespace httplib {
class Server;
}

namespace srv {

struct ranking_state {
    ranking_state(const ranking_settings& s, ranking_store& st)
        : settings(s), store(st), sign_ups(s.sign_ups), victories(s.victories) {}

    const ranking_settings& settings;
    ranking_store& store;
    std::mutex lock;
    rate_limiter sign_ups;   // by address
    rate_limiter victories;  // by address
    plat::steady_clock clock;
};

// The three ranking scripts: the player database, the victories and the game record.
void install_ranking_api(httplib::Server& server, ranking_state& state);

}  // namespace srv
