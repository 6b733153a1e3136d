/*
 * Builds the server's settings from the command line with CLI11. Each option is bound to a field
 * of one services_settings, whose initial values serve as the defaults, and ranges are checked
 * during the parse, before a settings object is handed out. The advertised relay endpoint is the
 * exception: it is read as text and split into host and port once the parse has succeeded.
 */
#include "servers/services/services_settings.h"

#include "servers/common/endpoint.h"
#include "servers/common/front_options.h"

#include <CLI/CLI.hpp>

#include <string>

namespace srv {

// An option that is not given leaves its field as the struct set it, and capture_default_str
// copies that value into the help text. exit_code is written when nothing is returned; on success
// it keeps the caller's value.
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
            // CLI11 takes an empty string from a check as acceptance and any other text as the
            // error to report.
            return parse_endpoint(text) ? std::string() : std::string("expected HOST:PORT");
        });
    add_front_options(app, s.http);
    // The event route clamps each requested wait to this value, so 0 means that no poll is held.
    app.add_option("--event-wait", s.longest_event_wait_seconds, "Longest hold of an event poll, seconds")
        ->check(CLI::Range(0.0, 120.0))->capture_default_str();
    add_rate_options(app, "player-calls", "calls of one signed-in player", s.player_calls);
    app.add_option("--accounts", s.accounts_file, "SQLite file of the players' ids and token hashes")->capture_default_str();
    // The lower bound keeps 0 out but allows very short lives: 1e-6 days is 0.0864 seconds.
    // Fractions of a day are accepted.
    app.add_option("--sign-in-expiry-days", s.accounts.expiry_days, "Days after which an unused sign-in is forgotten")
        ->check(CLI::Range(1e-6, 36500.0))->capture_default_str();
    add_rate_options(app, "sign-ups", "new players from one address", s.accounts.sign_ups_per_address);
    // Starts at 2 because a relay passes messages between connections, and one alone would have no
    // one to talk to.
    app.add_option("--relay-peers", s.relay_peer_limit, "Relay connections at once")
        ->check(CLI::Range(2, 4095))->capture_default_str();
    app.add_option("--relay-peers-per-address", s.relay_peers_per_address, "Relay connections at once from one address")
        ->check(CLI::Range(1, 4095))->capture_default_str();
    app.add_option("--relay-hello-seconds", s.hello_deadline_seconds,
                   "Seconds a relay connection has to show a valid relay key")
        ->check(CLI::Range(0.05, 60.0))->capture_default_str();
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
    app.add_option("--max-player-bytes", s.lobby.max_player_bytes, "Largest player record kept in a lobby")->capture_default_str();
    app.add_option("--max-lobby-bytes", s.lobby.max_lobby_bytes, "Largest lobby kept, with its players")->capture_default_str();
    app.add_option("--events-kept", s.lobby.max_events_kept, "Events a lobby keeps for members that fall behind")
        ->check(CLI::Range(1, 4096))->capture_default_str();
    // At least 1, since with 0 a reply could carry no event and a member would not get past the
    // ones waiting for it.
    app.add_option("--events-per-reply", s.lobby.max_events_per_reply, "Most events in one reply")
        ->check(CLI::Range(1, 4096))->capture_default_str();
    app.add_option("--lobbies-per-player", s.lobby.lobbies_per_player, "Lobbies a player may be in at once")
        ->check(CLI::Range(1, 1000))->capture_default_str();
    app.add_option("--lobbies-per-address", s.lobby.lobbies_per_address, "Lobbies made from one address that live at once")
        ->check(CLI::Range(1, 100000))->capture_default_str();
    app.add_option("--quick-join-burst", s.lobby.quick_join_burst, "Quick joins a player may make at once")
        ->check(CLI::Range(1, 1000))->capture_default_str();
    // Seconds for each further quick join, not joins per second: the default range runs from
    // 0.001, a thousand a second, to 3600, one an hour.
    app.add_option("--quick-join-every", s.lobby.quick_join_every_seconds,
                   "Seconds after which a player may make one more quick join")
        ->check(CLI::Range(0.001, 3600.0))->capture_default_str();
    app.add_option("--allocation-expiry", s.relay.unbound_expiry_seconds, "Seconds an allocation waits for its host")
        ->capture_default_str();
    app.add_option("--max-payload-bytes", s.relay.max_payload_bytes, "Largest relay message payload")->capture_default_str();
    app.add_option("--allocations-per-player", s.relay.allocations_per_player, "Relay allocations a player may host at once")
        ->check(CLI::Range(1, 1000))->capture_default_str();
    app.add_option("--allocations-per-address", s.relay.allocations_per_address,
                   "Relay allocations the players of one address may host at once")
        ->check(CLI::Range(1, 100000))->capture_default_str();
    app.add_option("--join-keys-per-player", s.relay.join_keys_per_player, "Relay join keys a player may hold at once")
        ->check(CLI::Range(1, 1000))->capture_default_str();
    app.add_option("--join-keys-per-address", s.relay.join_keys_per_address,
                   "Relay join keys the players of one address may hold at once")
        ->check(CLI::Range(1, 100000))->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here as well, since CLI11 throws for it too. exit prints the
        // help or the error and returns the matching code, 0 for help.
        exit_code = app.exit(e);
        return std::nullopt;
    }
    // Host and port are set together or not at all. Left alone, they keep the defaults that make
    // ticket_json name the host and port the relay itself uses.
    if (const auto relay = parse_endpoint(advertised)) {
        s.advertised_relay_host = relay->host;
        s.advertised_relay_port = relay->port;
    }
    return s;
}

}  // namespace srv
