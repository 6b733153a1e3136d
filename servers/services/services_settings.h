#pragma once

#include "servers/common/http_front.h"
#include "servers/rules/lobby_book.h"
#include "servers/rules/rate_limiter.h"
#include "servers/rules/relay_book.h"
#include "servers/services/accounts.h"

#include <cstddef>
#include <optional>
#include <string>

namespace srv {

// Every lifetime and limit of ormgard-services; each is a command-line option whose
// default is the value below.
struct services_settings {
    std::string host = "127.0.0.1";
    int http_port = 0;   // 0: the system picks a free port, reported at start
    int relay_port = 0;
    // The relay endpoint allocations name, when clients must reach the relay another way
    // than where it listens (through an impairment proxy, say); "" and 0: where it listens.
    std::string advertised_relay_host;
    int advertised_relay_port = 0;
    std::string port_file;
    front_settings http;  // connections, request caps and deadlines, workers
    double longest_event_wait_seconds = 20.0;
    // Every call of one signed-in player, whatever its route.
    rate_limit player_calls{40.0, 1.0 / 20.0};
    int relay_peer_limit = 1024;
    int relay_peers_per_address = 64;  // well below the limit: one address cannot fill the relay
    int relay_peer_timeout_ms = 6000;  // a silent relay peer counts as gone after this
    double hello_deadline_seconds = 3.0;  // a connection shows a valid relay key this soon, or goes
    std::string accounts_file = "ormgard-services.db";  // who everyone is, kept across restarts
    account_limits accounts;
    lobby_limits lobby;
    relay_limits relay;
};

// The settings from the command line; nothing (with the reason on standard error, or
// the help text on standard output and `exit_code` 0) when the server must not start.
std::optional<services_settings> parse_services_settings(int argc, char** argv, int& exit_code);

}  // namespace srv
