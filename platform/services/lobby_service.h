#pragma once

#include "platform/core/pending.h"
#include "platform/services/protocol/lobby.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

enum class event_connection_state { subscribing, subscribed, unsubscribed, error };

struct lobby_event_callbacks {
    std::function<void(const lobby_changes&)> lobby_changed;
    std::function<void(event_connection_state)> connection_state_changed;
};

// A subscription to one lobby's change events. Events arrive on the main thread, once
// each and in lobby-version order, the subscriber's own changes included; a deletion
// ends the subscription.
// The subscription lasts while its holder keeps this object.
class lobby_events {
public:
    virtual ~lobby_events() = default;
    virtual void unsubscribe() = 0;
    virtual event_connection_state state() const = 0;
};

// The lobby service as the game calls it. Every result is awaited; a failure rethrows a
// service_error with its reason (a quick join that finds nothing: no_open_lobby).
class lobby_service {
public:
    virtual ~lobby_service() = default;
    virtual pending<lobby> create_lobby(std::string name, int max_players, create_lobby_options options) = 0;
    virtual pending<lobby> quick_join(std::vector<query_filter> filters, lobby_player joining) = 0;
    virtual pending<lobby> update_lobby(std::string lobby_id, update_lobby_options options) = 0;
    virtual pending<lobby> update_player(std::string lobby_id, std::string player_id,
                                         update_player_options options) = 0;
    virtual pending<void> remove_player(std::string lobby_id, std::string player_id) = 0;
    virtual pending<void> delete_lobby(std::string lobby_id) = 0;
    virtual pending<void> send_heartbeat(std::string lobby_id) = 0;
    // Events after the version of `current`. A second subscription to a lobby this client
    // already follows fails with already_subscribed.
    virtual pending<std::shared_ptr<lobby_events>> subscribe(const lobby& current,
                                                             lobby_event_callbacks callbacks) = 0;
};

}  // namespace plat
