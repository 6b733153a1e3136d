#pragma once

#include "platform/services/lobby_service.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace plat {

class rest_services;

// One lobby's events by long poll: a request the server holds until something changes,
// then the next one. Failed polls in a row beyond the setting end in the Error state.
class rest_lobby_events final : public lobby_events, public std::enable_shared_from_this<rest_lobby_events> {
public:
    rest_lobby_events(rest_services& owner, std::weak_ptr<const void> owner_alive, std::string lobby_id,
                      std::int64_t since, lobby_event_callbacks callbacks);

    // The first poll answers at once: it settles the subscription.
    pending<std::shared_ptr<lobby_events>> start();
    void unsubscribe() override;
    event_connection_state state() const override { return state_; }

private:
    pending<nlohmann::json> poll_once(int wait_seconds);
    void poll_on();
    // False when the subscription ended on the way (deleted, or unsubscribed by a handler).
    bool take(const nlohmann::json& reply);
    void failed(const std::exception_ptr& why);
    void enter(event_connection_state next);

    rest_services& owner_;
    std::weak_ptr<const void> owner_alive_;
    std::string lobby_id_;
    std::int64_t since_;
    lobby_event_callbacks callbacks_;
    event_connection_state state_ = event_connection_state::subscribing;
    int failures_ = 0;
};

}  // namespace plat
