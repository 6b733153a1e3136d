/*
 * Turns HTTP requests into calls on the accounts, the lobby book and the relay book of one
 * service_state, and their results into JSON. Most routes go through signed_in, which takes the
 * state lock, finds the caller from its token, charges its allowance and then runs the handler.
 * Sign-in and the event poll take the lock themselves. A failure travels as a service_error to the
 * route's catch, where send_failure picks the status and names the reason. The handlers keep a
 * reference to the state, so it must outlive the server that runs them.
 */
#include "servers/services/services_api.h"

#include "platform/services/protocol/json_number.h"
#include "platform/services/protocol/lobby_json.h"
#include "platform/services/protocol/service_error.h"
#include "servers/common/held_request.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string>

namespace srv {

using nlohmann::json;
using plat::service_error;
using plat::service_failure;

namespace {

// Lobby, allocation and player ids as this server makes them; nothing else reaches a route.
constexpr const char* id_pattern = "([A-Za-z0-9-]{1,64})";

// service_unavailable and timed_out have no case here and would come out as 500; services_refusal
// names those two for statuses the front has already chosen.
int status_of(service_failure reason) {
    switch (reason) {
        case service_failure::no_open_lobby:
        case service_failure::not_found: return 404;
        case service_failure::forbidden: return 403;
        case service_failure::not_signed_in: return 401;
        case service_failure::invalid_argument: return 400;
        case service_failure::lobby_full: return 409;
        case service_failure::rate_limited: return 429;
        case service_failure::services_restarted: return 410;
        default: return 500;
    }
}

void send_json(httplib::Response& res, const json& body, int status = 200) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// The reason goes out as a name too, because failures can share a status: no_open_lobby and
// not_found are both 404.
void send_failure(httplib::Response& res, service_failure reason, const std::string& message) {
    send_json(res, {{"reason", plat::failure_name(reason)}, {"message", message}}, status_of(reason));
}

// An empty body counts as {}, so a call that needs no fields can leave it out. Arrays and bare
// values are refused because the handlers look fields up by name. With exceptions off, broken JSON
// comes back as a discarded value and takes the same refusal.
json body_of(const httplib::Request& req) {
    if (req.body.empty()) return json::object();
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object())
        throw service_error(service_failure::invalid_argument, "the body is not a JSON object");
    return body;
}

// "Bearer abc" yields abc; a missing header or another scheme yields an empty token. The
// comparison is case-sensitive, and a header shorter than the prefix just compares unequal.
std::string bearer_token(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view prefix = "Bearer ";
    if (header.compare(0, prefix.size(), prefix) != 0) return {};
    return header.substr(prefix.size());
}

// The caller's player id from its token, once its allowance of calls takes this one; the
// state lock must be held.
std::string caller_of(const httplib::Request& req, service_state& state) {
    const auto player = state.players.player_of(bearer_token(req));
    // Comes before the allowance, which is kept per player id: without a player there is nothing
    // to charge.
    if (!player) throw service_error(service_failure::not_signed_in, "sign in first");
    // A held request that runs again was charged on its first run; the short circuit keeps take
    // from charging it twice, so one long poll costs one call.
    if (!request_resumed() && !state.player_calls.take(*player, state.now()))
        throw service_error(service_failure::rate_limited, "too many calls; try again later");
    return *player;
}

using locked_handler = std::function<void(const httplib::Request&, httplib::Response&, const std::string& caller)>;

// Runs a handler for a signed-in caller under the state lock and answers its failures.
httplib::Server::Handler signed_in(service_state& state, locked_handler handler) {
    return [&state, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        try {
            // Taken before caller_of, which reads the accounts and the allowance, and kept until
            // the handler has filled in its answer. Being inside the try, it is released before a
            // catch below writes the failure.
            std::lock_guard guard(state.lock);
            handler(req, res, caller_of(req, state));
        } catch (const service_error& e) {
            send_failure(res, e.reason(), e.what());
        } catch (const std::exception& e) {
            // JSON errors end here: a missing required field makes at() throw and a field of the
            // wrong type makes get() throw, and both are answered with 400.
            send_failure(res, service_failure::invalid_argument, e.what());
        }
    };
}

std::int64_t integer_parameter(const httplib::Request& req, const char* name, std::int64_t fallback) {
    if (!req.has_param(name)) return fallback;
    const std::string text = req.get_param_value(name);
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so 12x leaves ptr short of the
    // end and is refused. So are an empty value, a leading + or space, and a number beyond 64
    // bits; -5 passes.
    if (ec != std::errc() || ptr != text.data() + text.size())
        throw service_error(service_failure::invalid_argument, std::string(name) + " is not a whole number");
    return value;
}

// Host and port fall back separately. The port falls back to the state's relay_port, since the one
// in the settings may be 0, meaning a free port. The state lock must be held.
json ticket_json(const relay_ticket& t, const service_state& state) {
    const services_settings& s = state.settings;
    const std::string& host = s.advertised_relay_host.empty() ? s.host : s.advertised_relay_host;
    const int port = s.advertised_relay_port == 0 ? state.relay_port : s.advertised_relay_port;
    return {{"allocationId", t.allocation_id}, {"key", t.key}, {"relayHost", host}, {"relayPort", port},
            {"maxConnections", t.max_connections}};
}

void install_sign_in(httplib::Server& server, service_state& state) {
    server.Post("/v1/auth/anonymous", [&state](const httplib::Request& req, httplib::Response& res) {
        try {
            const json body = body_of(req);
            std::optional<sign_in> earlier;
            // Both fields are needed for an earlier sign-in; with just one of them, earlier stays
            // empty, as if neither had been sent.
            if (body.contains("playerId") && body.contains("token"))
                earlier = sign_in{body.at("playerId").get<std::string>(), body.at("token").get<std::string>()};
            std::lock_guard guard(state.lock);
            const sign_in s = state.players.sign_in_anonymously(earlier, req.remote_addr, state.now());
            send_json(res, {{"playerId", s.player_id}, {"token", s.token}});
        } catch (const service_error& e) {
            send_failure(res, e.reason(), e.what());
        } catch (const std::exception& e) {
            send_failure(res, service_failure::invalid_argument, e.what());
        }
    });
}

// Handlers that take a body read all the fields they need before they call the lobby book, so a
// malformed field ends the request with the lobbies unchanged.
void install_lobby_changes(httplib::Server& server, service_state& state) {
    server.Post("/v1/lobbies", signed_in(state, [&state](auto& req, auto& res, const std::string& caller) {
        const json body = body_of(req);
        plat::create_lobby_options o;
        o.is_private = body.value("isPrivate", false);
        o.player = plat::player_from_json(body.value("player", json::object()));
        o.data = plat::lobby_data_from_json(body.value("data", json::object()));
        const auto l = state.lobbies.create(caller, body.at("name").get<std::string>(),
                                            plat::whole_number(body.at("maxPlayers"), "maxPlayers"), std::move(o), state.now(),
                                            req.remote_addr);
        send_json(res, plat::lobby_to_json(l));
    }));
    server.Post("/v1/lobbies/quickjoin", signed_in(state, [&state](auto& req, auto& res, const std::string& caller) {
        const json body = body_of(req);
        std::vector<plat::query_filter> filters;
        for (const auto& f : body.value("filters", json::array())) filters.push_back(plat::filter_from_json(f));
        auto player = plat::player_from_json(body.value("player", json::object()));
        send_json(res, plat::lobby_to_json(state.lobbies.quick_join(caller, filters, std::move(player), state.now())));
    }));
    // httplib matches the whole path and the id pattern has no slash, so this route does not catch
    // the longer /players/ path below.
    server.Put(std::string("/v1/lobbies/") + id_pattern, signed_in(state, [&state](auto& req, auto& res, const std::string& caller) {
        const json body = body_of(req);
        plat::update_lobby_options o;
        if (body.contains("name")) o.name = body.at("name").get<std::string>();
        if (body.contains("maxPlayers")) o.max_players = plat::whole_number(body.at("maxPlayers"), "maxPlayers");
        // Tested with contains() instead of given a default: an absent field leaves its option
        // unset, which is not the same as sending false.
        if (body.contains("isPrivate")) o.is_private = body.at("isPrivate").get<bool>();
        send_json(res, plat::lobby_to_json(state.lobbies.update_lobby(caller, req.matches[1], o, state.now())));
    }));
    // matches[1] is the lobby and matches[2] the player to change; the caller goes along
    // separately, so the lobby book can tell who asks from who is changed.
    server.Put(std::string("/v1/lobbies/") + id_pattern + "/players/" + id_pattern,
               signed_in(state, [&state](auto& req, auto& res, const std::string& caller) {
        const json body = body_of(req);
        plat::update_player_options o;
        if (body.contains("allocationId")) o.allocation_id = body.at("allocationId").get<std::string>();
        if (body.contains("data")) o.data = plat::player_data_from_json(body.at("data"));
        send_json(res, plat::lobby_to_json(state.lobbies.update_player(caller, req.matches[1], req.matches[2],
                                                                        std::move(o), state.now())));
    }));
    server.Delete(std::string("/v1/lobbies/") + id_pattern + "/players/" + id_pattern,
                  signed_in(state, [&state](auto& req, auto& res, const std::string& caller) {
        state.lobbies.remove_player(caller, req.matches[1], req.matches[2], state.now());
        res.status = 204;
    }));
    server.Delete(std::string("/v1/lobbies/") + id_pattern, signed_in(state, [&state](auto& req, auto& res, const std::string& caller) {
        state.lobbies.delete_lobby(caller, req.matches[1], state.now());
        res.status = 204;
    }));
    server.Post(std::string("/v1/lobbies/") + id_pattern + "/heartbeat",
                signed_in(state, [&state](auto& req, auto& res, const std::string& caller) {
        state.lobbies.heartbeat(caller, req.matches[1], state.now());
        res.status = 204;
    }));
}

// Answers with the caller's events; without any, the front holds the request (no worker
// waits on it) until the lobby changes or the wait is over.
void install_lobby_events(httplib::Server& server, service_state& state) {
    server.Get(std::string("/v1/lobbies/") + id_pattern + "/events", [&state](const httplib::Request& req, httplib::Response& res) {
        try {
            const std::int64_t since = integer_parameter(req, "since", 0);
            // A wait of -3 becomes 0 and one of 500 becomes the longest wait, 20 seconds by
            // default. At 0 the deadline is the arrival itself, so the request is not held.
            const double wait = std::clamp<double>(static_cast<double>(integer_parameter(req, "wait", 0)), 0.0,
                                                   state.settings.longest_event_wait_seconds);
            // Counted from the request's arrival, so time already spent is part of the wait:
            // arriving at second 100 with wait=15 gives second 115.
            const plat::microseconds until = request_arrival() + plat::to_microseconds(wait);
            const std::string lobby_id = req.matches[1];
            std::lock_guard guard(state.lock);
            const std::string caller = caller_of(req, state);
            const lobby_event_batch batch = state.lobbies.events_since(caller, lobby_id, since, state.now());
            // Held under the state lock, so a change made after this look wakes it.
            if (batch.events.empty() && !state.stopping && state.now() < until && hold_request(lobby_id, until)) return;
            // Reached with events, or with none when the wait is over, the server is stopping or
            // the request could not be held; an empty list is then a normal answer.
            json events = json::array();
            for (const auto& c : batch.events) events.push_back(plat::changes_to_json(c));
            send_json(res, {{"events", std::move(events)}, {"version", batch.latest_version}});
        } catch (const service_error& e) {
            send_failure(res, e.reason(), e.what());
        }
    });
}

void install_relay_control(httplib::Server& server, service_state& state) {
    server.Post("/v1/relay/allocations", signed_in(state, [&state](auto& req, auto& res, const std::string& caller) {
        const json body = body_of(req);
        const auto t = state.relay.create_allocation(caller, plat::whole_number(body.at("maxConnections"), "maxConnections"),
                                                     state.now(), req.remote_addr);
        send_json(res, ticket_json(t, state));
    }));
    server.Get(std::string("/v1/relay/allocations/") + id_pattern + "/joincode",
               signed_in(state, [&state](auto& req, auto& res, const std::string& caller) {
        send_json(res, {{"joinCode", state.relay.join_code(caller, req.matches[1])}});
    }));
    // The join code travels in the body, never in the path or query.
    server.Post("/v1/relay/join", signed_in(state, [&state](auto& req, auto& res, const std::string& caller) {
        const json body = body_of(req);
        send_json(res, ticket_json(state.relay.join(caller, body.at("joinCode").get<std::string>(), req.remote_addr), state));
    }));
}

}  // namespace

// The front supplies the status, so just the reason is chosen here; a status without a line of its
// own, such as 413, counts as invalid_argument. No state is read, so no lock is needed.
std::pair<std::string, std::string> services_refusal(int status, const std::string& why) {
    service_failure reason = service_failure::invalid_argument;
    if (status == 429) reason = service_failure::rate_limited;
    if (status == 503) reason = service_failure::service_unavailable;
    if (status == 408) reason = service_failure::timed_out;
    return {json{{"reason", plat::failure_name(reason)}, {"message", why}}.dump(), "application/json"};
}

// The health route takes neither the lock nor a token, so a handler that holds the state does not
// delay it.
void install_services_api(httplib::Server& server, service_state& state) {
    // JSON like every answer: the clients' initialisation reads it.
    server.Get("/v1/health", [](const httplib::Request&, httplib::Response& res) { send_json(res, {{"status", "ok"}}); });
    install_sign_in(server, state);
    install_lobby_changes(server, state);
    install_lobby_events(server, state);
    install_relay_control(server, state);
}

}  // namespace srv
