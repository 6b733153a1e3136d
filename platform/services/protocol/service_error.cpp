/*
 * Translates failure reasons to the names the servers use and back, searching one table both ways.
 * What the table does not hold ends as a bad reply in either direction.
 */
#include "platform/services/protocol/service_error.h"

#include <array>
#include <utility>

namespace plat {

namespace {

// Entries are found by value, so their order is free. A new reason needs an entry and a larger
// array size; without the entry it would be written as "BadReply" and read back as bad_reply.
constexpr std::array<std::pair<service_failure, std::string_view>, 15> names{{
    {service_failure::no_open_lobby, "NoOpenLobby"},
    {service_failure::already_subscribed, "AlreadySubscribed"},
    {service_failure::subscription_lost_while_busy, "SubscriptionLostWhileBusy"},
    {service_failure::event_connection_error, "EventServiceConnectionError"},
    {service_failure::not_signed_in, "NotSignedIn"},
    {service_failure::forbidden, "Forbidden"},
    {service_failure::not_found, "NotFound"},
    {service_failure::invalid_argument, "InvalidArgument"},
    {service_failure::lobby_full, "LobbyFull"},
    {service_failure::rate_limited, "RateLimited"},
    {service_failure::services_restarted, "ServicesRestarted"},
    {service_failure::service_unavailable, "ServiceUnavailable"},
    {service_failure::network, "NetworkError"},
    {service_failure::timed_out, "TimedOut"},
    {service_failure::bad_reply, "BadReply"},
}};

}  // namespace

std::string_view failure_name(service_failure reason) {
    for (const auto& [r, name] : names) {
        if (r == reason) return name;
    }
    return "BadReply";
}

// The match is exact: "NotFound" gives not_found, "notfound" gives bad_reply.
service_failure failure_from_name(std::string_view name) {
    for (const auto& [r, n] : names) {
        if (n == name) return r;
    }
    return service_failure::bad_reply;
}

}  // namespace plat
