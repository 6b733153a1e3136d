#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace plat {

// Why an online service call failed. Callers tell these apart: the lobby logs every
// quick-join failure except that no open lobby exists, and a subscription names three.
enum class service_failure {
    no_open_lobby,
    already_subscribed,
    subscription_lost_while_busy,
    event_connection_error,
    not_signed_in,
    forbidden,
    not_found,
    invalid_argument,
    lobby_full,
    rate_limited,
    // What the call named (a lobby, an allocation) ended when the services restarted.
    services_restarted,
    service_unavailable,
    network,
    timed_out,
    bad_reply,
};

std::string_view failure_name(service_failure reason);
// The name as the servers write it; unknown text reads as bad_reply.
service_failure failure_from_name(std::string_view name);

// The exception a failed service await rethrows.
class service_error : public std::runtime_error {
public:
    service_error(service_failure reason, const std::string& message)
        : std::runtime_error(message), reason_(reason) {}
    service_failure reason() const { return reason_; }

private:
    service_failure reason_;
};

}  // namespace plat
