/*
 * Turns sign-in, lobby and relay operations into HTTP requests with JSON bodies, and the replies
 * into typed results or service_error failures. Every request passes through call(), and
 * reply_json sorts its outcome before a conversion specific to the operation runs. Lobby and relay
 * requests need a completed sign-in, because token_ is both what the guards test and what call()
 * sends. Bad arguments and a missing sign-in are reported through the returned pending, so callers
 * have one place to handle errors. Event subscriptions run on their own and use call() for their
 * polls.
 */
#include "platform/services/rest_services.h"

#include "platform/core/log.h"
#include "platform/services/pending_then.h"
#include "platform/services/protocol/join_code.h"
#include "platform/services/protocol/json_number.h"
#include "platform/services/protocol/lobby_json.h"
#include "platform/services/protocol/service_error.h"
#include "platform/services/rest_lobby_events.h"
#include "platform/services/sign_in_cache.h"

#include <utility>

namespace plat {

using nlohmann::json;

namespace {

// Ids that go into a request path must be of the form the server hands out.
bool is_path_id(const std::string& id) {
    // The id is pasted into the path unescaped, so "a/b" or "a?x" would address something else and
    // is refused. A length of 64 still passes, 65 does not.
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::exception_ptr failure(service_failure reason, const std::string& message) {
    return std::make_exception_ptr(service_error(reason, message));
}

json reply_json(const http_reply& reply) {
    if (!reply.error.empty()) {
        // Leaving out the first letter matches both "Timeout" and "timeout"; other transport
        // errors count as network failures.
        const bool late = reply.error.find("imeout") != std::string::npos;
        throw service_error(late ? service_failure::timed_out : service_failure::network, reply.error);
    }
    // Parsing without exceptions yields a discarded value for malformed text, so an HTML error
    // page still reaches the status checks below. An empty body becomes null, which is a valid
    // success.
    const json body = reply.body.empty() ? json(nullptr) : json::parse(reply.body, nullptr, false);
    if (reply.status >= 200 && reply.status < 300) {
        if (body.is_discarded()) throw service_error(service_failure::bad_reply, "the reply is not JSON");
        return body;
    }
    // A refusal that names its reason keeps it; the message is optional and falls back to an empty
    // string.
    if (body.is_object() && body.contains("reason") && body["reason"].is_string()) {
        const service_failure reason = failure_from_name(body["reason"].get<std::string>());
        const std::string message = body.contains("message") && body["message"].is_string() ? body["message"].get<std::string>() : "";
        // The player is told why the battle it was in has gone.
        if (reason == service_failure::services_restarted) log_warning("The online services restarted: " + message);
        throw service_error(reason, message);
    }
    // Without a named reason only the status is left to go by. 413 means the request body was too
    // large, so the argument is blamed; a 502 with an HTML page becomes service_unavailable with
    // "HTTP status 502".
    throw service_error(reply.status == 413 ? service_failure::invalid_argument : service_failure::service_unavailable,
                        "HTTP status " + std::to_string(reply.status));
}

relay_allocation allocation_from_json(const json& j) {
    try {
        // A missing key or a field of the wrong type throws while the struct is being filled, and
        // the catch turns it into bad_reply, so no half-filled allocation gets out.
        return {j.at("allocationId"), j.at("relayHost"), whole_number(j.at("relayPort"), "relayPort", 1, 65535), j.at("key"),
                whole_number(j.at("maxConnections"), "maxConnections")};
    } catch (const std::exception&) {
        throw service_error(service_failure::bad_reply, "malformed allocation");
    }
}

}  // namespace

rest_services::rest_services(main_thread_queue& queue, http_client& http, rest_services_settings settings)
    : queue_(queue), http_(http), settings_(std::move(settings)) {}

pending<json> rest_services::call(const std::string& method, const std::string& path, const json& body,
                                  double timeout_seconds) {
    if (settings_.base_url.empty())
        return failed_pending<json>(queue_, failure(service_failure::service_unavailable, "no address of the online services is set"));
    http_request request;
    request.method = method;
    request.url = settings_.base_url + path;
    // Zero, the default argument, or a negative value selects the configured timeout; event polls
    // pass a longer one of their own.
    request.timeout_seconds = timeout_seconds > 0.0 ? timeout_seconds : settings_.call_timeout_seconds;
    request.headers.push_back("Content-Type: application/json");
    // Before sign-in there is no header, which is how the health check and the first sign-in are
    // sent.
    if (!token_.empty()) request.headers.push_back("Authorization: Bearer " + token_);
    // Null means no body at all, whereas an empty object is sent as "{}".
    if (!body.is_null()) request.body = body.dump();
    const pending<http_reply> sent = http_.send(std::move(request));
    // reply_json throws for a failed call, and the returned pending carries that as its error.
    return then<json>(queue_, sent, [](const http_reply& reply) { return reply_json(reply); });
}

pending<void> rest_services::initialize() {
    if (initialized_) {
        completion<void> done(queue_);
        done.succeed();
        return done.result();
    }
    // The flag is set only by a good reply, so after a failed health check initialize() can be
    // called again and sends a new request.
    return then<void>(queue_, call("GET", "/v1/health"), [this](const json&) { initialized_ = true; });
}

pending<void> rest_services::sign_in_anonymously() {
    if (is_signed_in()) {
        completion<void> done(queue_);
        done.succeed();
        return done.result();
    }
    // An empty object is sent when no sign-in is kept; otherwise the kept id and token go along so
    // that the player can be recognised.
    json body = json::object();
    if (!settings_.sign_in_file.empty()) {
        if (const auto kept = load_sign_in(settings_.sign_in_file)) body = {{"playerId", kept->player_id}, {"token", kept->token}};
    }
    return then<void>(queue_, call("POST", "/v1/auth/anonymous", body), [this](const json& reply) {
        // Both fields are checked before either member is written, so a malformed reply leaves the
        // current identity as it was.
        if (!reply.is_object() || !reply.contains("playerId") || !reply.contains("token") || !reply["playerId"].is_string() ||
            !reply["token"].is_string() || reply["playerId"].get<std::string>().empty())
            throw service_error(service_failure::bad_reply, "malformed sign-in");
        // A second sign-in that raced the first keeps the first id.
        if (is_signed_in()) return;
        player_id_ = reply["playerId"];
        token_ = reply["token"];
        // The result is ignored on purpose of flow: a failed write leaves a warning in the log,
        // and the sign-in still holds for this run.
        if (!settings_.sign_in_file.empty()) save_sign_in(settings_.sign_in_file, {player_id_, token_});
    });
}

// Shared path of the operations that answer with a lobby. The token is tested before anything is
// sent, and a reply that lobby_from_json rejects fails the pending.
pending<lobby> rest_services::lobby_call(const std::string& method, const std::string& path, const json& body) {
    if (!is_signed_in()) return failed_pending<lobby>(queue_, failure(service_failure::not_signed_in, "sign in first"));
    return then<lobby>(queue_, call(method, path, body), [](const json& reply) { return lobby_from_json(reply); });
}

pending<void> rest_services::empty_call(const std::string& method, const std::string& path) {
    if (!is_signed_in()) return failed_pending<void>(queue_, failure(service_failure::not_signed_in, "sign in first"));
    // The content of a good reply is dropped, but reply_json has run by then, so HTTP and service
    // errors still come through.
    return then<void>(queue_, call(method, path), [](const json&) {});
}

pending<lobby> rest_services::create_lobby(std::string name, int max_players, create_lobby_options options) {
    const json body = {{"name", std::move(name)},
                       {"maxPlayers", max_players},
                       {"isPrivate", options.is_private},
                       {"player", player_to_json(options.player)},
                       {"data", lobby_data_to_json(options.data)}};
    return lobby_call("POST", "/v1/lobbies", body);
}

pending<lobby> rest_services::quick_join(std::vector<query_filter> filters, lobby_player joining) {
    json list = json::array();
    for (const auto& f : filters) list.push_back(filter_to_json(f));
    // The JSON library reads a list of pairs that start with strings as an object, so this becomes
    // an object with the keys "filters" and "player".
    return lobby_call("POST", "/v1/lobbies/quickjoin", {{"filters", std::move(list)}, {"player", player_to_json(joining)}});
}

pending<lobby> rest_services::update_lobby(std::string lobby_id, update_lobby_options options) {
    if (!is_path_id(lobby_id)) return failed_pending<lobby>(queue_, failure(service_failure::invalid_argument, "bad lobby id"));
    // Only the options that are set are written. Changing the name alone sends {"name": "Duel"},
    // with no mention of the size or the privacy.
    json body = json::object();
    if (options.name) body["name"] = *options.name;
    if (options.max_players) body["maxPlayers"] = *options.max_players;
    if (options.is_private) body["isPrivate"] = *options.is_private;
    return lobby_call("PUT", "/v1/lobbies/" + lobby_id, body);
}

pending<lobby> rest_services::update_player(std::string lobby_id, std::string player_id, update_player_options options) {
    if (!is_path_id(lobby_id) || !is_path_id(player_id))
        return failed_pending<lobby>(queue_, failure(service_failure::invalid_argument, "bad lobby or player id"));
    // As in update_lobby, an option that is not set leaves its key out of the body.
    json body = json::object();
    if (options.allocation_id) body["allocationId"] = *options.allocation_id;
    if (options.data) body["data"] = player_data_to_json(*options.data);
    return lobby_call("PUT", "/v1/lobbies/" + lobby_id + "/players/" + player_id, body);
}

pending<void> rest_services::remove_player(std::string lobby_id, std::string player_id) {
    if (!is_path_id(lobby_id) || !is_path_id(player_id))
        return failed_pending<void>(queue_, failure(service_failure::invalid_argument, "bad lobby or player id"));
    return empty_call("DELETE", "/v1/lobbies/" + lobby_id + "/players/" + player_id);
}

pending<void> rest_services::delete_lobby(std::string lobby_id) {
    if (!is_path_id(lobby_id)) return failed_pending<void>(queue_, failure(service_failure::invalid_argument, "bad lobby id"));
    return empty_call("DELETE", "/v1/lobbies/" + lobby_id);
}

pending<void> rest_services::send_heartbeat(std::string lobby_id) {
    if (!is_path_id(lobby_id)) return failed_pending<void>(queue_, failure(service_failure::invalid_argument, "bad lobby id"));
    return empty_call("POST", "/v1/lobbies/" + lobby_id + "/heartbeat");
}

pending<std::shared_ptr<lobby_events>> rest_services::subscribe(const lobby& current, lobby_event_callbacks callbacks) {
    using result = std::shared_ptr<lobby_events>;
    if (!is_signed_in()) return failed_pending<result>(queue_, failure(service_failure::not_signed_in, "sign in first"));
    if (!is_path_id(current.id)) return failed_pending<result>(queue_, failure(service_failure::invalid_argument, "bad lobby id"));
    // The lookup creates an empty entry for a new id, and locking it gives null, as it does for a
    // subscription its holder has dropped. One still in its first poll counts as running, so a
    // second subscribe at that moment is refused; an ended one may be replaced.
    if (const auto earlier = subscriptions_[current.id].lock(); earlier && earlier->state() != event_connection_state::unsubscribed &&
                                                                 earlier->state() != event_connection_state::error) {
        return failed_pending<result>(queue_, failure(service_failure::already_subscribed, "already subscribed to " + current.id));
    }
    // Starting from the version the caller already holds means only newer changes are delivered:
    // with version 5, the first poll asks for since=5. alive_ is passed as a weak pointer, so the
    // polling loop can tell when this object has gone.
    auto events = std::make_shared<rest_lobby_events>(*this, alive_, current.id, current.version, std::move(callbacks));
    // The table does not own the subscription; whoever receives the pointer from start() has to
    // keep it for events to continue.
    subscriptions_[current.id] = events;
    return events->start();
}

pending<relay_allocation> rest_services::allocation_call(const std::string& path, const json& body) {
    if (!is_signed_in())
        return failed_pending<relay_allocation>(queue_, failure(service_failure::not_signed_in, "sign in first"));
    return then<relay_allocation>(queue_, call("POST", path, body), [](const json& reply) { return allocation_from_json(reply); });
}

pending<relay_allocation> rest_services::create_allocation(int max_connections) {
    // The double braces matter: they build {"maxConnections": 4}, while a single pair would build
    // the array ["maxConnections", 4].
    return allocation_call("/v1/relay/allocations", {{"maxConnections", max_connections}});
}

pending<std::string> rest_services::get_join_code(std::string allocation_id) {
    if (!is_signed_in()) return failed_pending<std::string>(queue_, failure(service_failure::not_signed_in, "sign in first"));
    if (!is_path_id(allocation_id))
        return failed_pending<std::string>(queue_, failure(service_failure::invalid_argument, "bad allocation id"));
    return then<std::string>(queue_, call("GET", "/v1/relay/allocations/" + allocation_id + "/joincode"), [](const json& reply) {
        // The code is held to the same test that join_allocation applies, so a code handed out
        // here is accepted there.
        if (!reply.is_object() || !reply.contains("joinCode") || !reply["joinCode"].is_string() ||
            !is_join_code(reply["joinCode"].get<std::string>()))
            throw service_error(service_failure::bad_reply, "malformed join code");
        return reply["joinCode"].get<std::string>();
    });
}

pending<relay_allocation> rest_services::join_allocation(std::string join_code) {
    // This comes before the sign-in test in allocation_call, so a mistyped code is reported as
    // invalid_argument even when signed out.
    if (!is_join_code(join_code))
        return failed_pending<relay_allocation>(queue_, failure(service_failure::invalid_argument, "not a join code"));
    return allocation_call("/v1/relay/join", {{"joinCode", std::move(join_code)}});
}

}  // namespace plat
