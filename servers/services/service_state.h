#pragma once

#include "platform/core/clock.h"
#include "servers/rules/lobby_book.h"
#include "servers/rules/rate_limiter.h"
#include "servers/rules/relay_book.h"
#include "servers/services/accounts.h"
#include "servers/services/services_settings.h"

#include <mutex>

namespace srv {

// Everything ormgard-services knows, behind one lock: the HTTP workers, the relay hub
// and the expiry pass all go through it.
struct service_state {
    // Lobby and allocation ids carry `run`, a mark of this process's life.
    service_state(const services_settings& s, const std::string& run)
        : settings(s), players(s.accounts_file, s.accounts), lobbies(s.lobby, run), relay(s.relay, run),
          player_calls(s.player_calls) {}

    services_settings settings;
    std::mutex lock;
    bool stopping = false;
    accounts players;
    lobby_book lobbies;
    relay_book relay;
    rate_limiter player_calls;
    int relay_port = 0;
    plat::steady_clock clock;

    plat::microseconds now() const { return clock.now(); }
};

}  // namespace srv
