#pragma once

#include "servers/common/http_front.h"
#include "servers/rules/rate_limiter.h"

#include <optional>
#include <string>

namespace srv {

// Switches that make the server misbehave on purpose, for the client's tests.
struct ranking_faults {
    int status = 0;           // answer every request with this HTTP status
    int delay_ms = 0;         // wait this long before every answer
    bool zero_replies = false;  // answer "0" wherever a value is asked for
    bool short_rows = false;    // cut every ranking row short
};

struct ranking_settings {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string port_file;
    std::string certificate_file;
    std::string key_file;
    std::string database_file = "ormgard-ranking.db";
    std::string access_file;  // holds the server access value; else ORMGARD_RANKING_ACCESS
    std::string access_value;  // read at start, never logged
    double hour_seconds = 3600.0;
    int wins_per_hour = 30;  // victory reports one player may make in the hourly window
    // New players ("verid") and victory reports ("creargame") one address may make.
    rate_limit sign_ups{30.0, 60.0};
    rate_limit victories{60.0, 10.0};
    front_settings http = ranking_front();
    ranking_faults faults;

    // The reference server's connection limits: fewer players call it, and seldom.
    static front_settings ranking_front() {
        front_settings f;
        f.workers = 4;
        f.max_connections = 1024;
        f.connections_per_address = 64;
        f.request.max_body_bytes = 4096;
        f.per_address = {60.0, 1.0 / 20.0};
        return f;
    }
};

// The settings from the command line and the access value from its file or the
// environment; nothing (with the reason on standard error) when the server must not start.
std::optional<ranking_settings> parse_ranking_settings(int argc, char** argv, int& exit_code);

}  // namespace srv
