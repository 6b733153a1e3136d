#pragma once

#include "platform/core/clock.h"
#include "servers/rules/lobby_book.h"
#include "servers/rules/relay_book.h"
#include "servers/services/accounts.h"
#include "servers/services/services_settings.h"

#include <condition_variable>
#include <mutex>

namespace srv {

// Everything ormgard-services knows, behind one lock: the HTTP threads, the relay hub
// and the expiry pass all go through it. `changed` wakes held event polls.
struct service_state {
    explicit service_state(const services_settings& s) : settings(s), lobbies(s.lobby), relay(s.relay) {}

    services_settings settings;
    std::mutex lock;
    std::condition_variable changed;
    bool stopping = false;
    accounts players;
    lobby_book lobbies;
    relay_book relay;
    int relay_port = 0;
    plat::steady_clock clock;

    plat::microseconds now() const { return clock.now(); }
};

}  // namespace srv
