#include "servers/services/services_settings.h"

#include "servers/common/endpoint.h"
#include "servers/common/front_options.h"

#include <CLI/CLI.hpp>

#include <string>

namespace srv {

std::optional<services_settings> parse_services_settings(int argc, char** argv, int& exit_code) {
    services_settings s;
    std::string advertised;
    CLI::App app{"ormgard-services: sign-in, lobbies and the relay for Ormgard Online"};
    app.add_option("--host", s.host, "Address to listen on")->capture_default_str();
    app.add_option("--http-port", s.http_port, "HTTP port; 0 picks a free one")->capture_default_str();
    app.add_option("--relay-port", s.relay_port, "Relay (UDP) port; 0 picks a free one")->capture_default_str();
    app.add_option("--port-file", s.port_file, "Write the ports chosen to this file as JSON");
    app.add_option("--advertise-relay", advertised,
                   "Relay endpoint HOST:PORT that allocations name instead of the relay's own")
        ->check([](const std::string& text) {
            return parse_endpoint(text) ? std::string() : std::string("expected HOST:PORT");
        });
    add_front_options(app, s.http);
    app.add_option("--event-wait", s.longest_event_wait_seconds, "Longest hold of an event poll, seconds")
        ->check(CLI::Range(0.0, 120.0))->capture_default_str();
    add_rate_options(app, "player-calls", "calls of one signed-in player", s.player_calls);
    app.add_option("--relay-peers", s.relay_peer_limit, "Relay connections at once")
        ->check(CLI::Range(2, 4095))->capture_default_str();
    app.add_option("--relay-timeout-ms", s.relay_peer_timeout_ms, "Silence after which a relay peer is gone")
        ->check(CLI::Range(500, 60000))->capture_default_str();
    app.add_option("--lobby-inactive", s.lobby.inactive_after_seconds, "Seconds without a heartbeat before quick join skips a lobby")
        ->capture_default_str();
    app.add_option("--lobby-delete-after", s.lobby.delete_inactive_after_seconds, "Seconds an inactive lobby lives on")
        ->capture_default_str();
    app.add_option("--member-lost", s.lobby.lost_member_after_seconds, "Seconds without word from a member before it is removed")
        ->capture_default_str();
    app.add_option("--deleted-kept", s.lobby.deleted_kept_seconds, "Seconds members can still read a lobby's deletion")
        ->capture_default_str();
    app.add_option("--max-value-bytes", s.lobby.max_value_bytes, "Largest lobby or player data value")->capture_default_str();
    app.add_option("--max-keys", s.lobby.max_keys, "Most data keys of a lobby or player")->capture_default_str();
    app.add_option("--max-players", s.lobby.max_players, "Most players of a lobby")->capture_default_str();
    app.add_option("--quick-join-burst", s.lobby.quick_join_burst, "Quick joins a player may make at once")
        ->check(CLI::Range(1, 1000))->capture_default_str();
    app.add_option("--quick-join-every", s.lobby.quick_join_every_seconds,
                   "Seconds after which a player may make one more quick join")
        ->check(CLI::Range(0.001, 3600.0))->capture_default_str();
    app.add_option("--allocation-expiry", s.relay.unbound_expiry_seconds, "Seconds an allocation waits for its host")
        ->capture_default_str();
    app.add_option("--max-payload-bytes", s.relay.max_payload_bytes, "Largest relay message payload")->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exit_code = app.exit(e);
        return std::nullopt;
    }
    if (const auto relay = parse_endpoint(advertised)) {
        s.advertised_relay_host = relay->host;
        s.advertised_relay_port = relay->port;
    }
    return s;
}

}  // namespace srv
