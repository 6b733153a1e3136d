#pragma once

#include "platform/core/clock.h"
#include "platform/core/main_thread_queue.h"
#include "servers/rules/lobby_book.h"
#include "servers/rules/relay_book.h"
#include "servers/rules/relay_session.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class fake_player;
class fake_network_manager;

struct fake_settings {
    // A relay link down this long counts as gone: both ends hear of the disconnect.
    double disconnect_after_seconds = 6.0;
    // An event subscription whose link is down this long goes to the Error state.
    double events_lost_after_seconds = 3.0;
};

// The online services in memory, for the game's tests: every player of a test is a
// fake_player of one backend, which keeps the lobbies and relay allocations by the same
// rules as ormgard-services and routes relay messages between the players. Time is the
// given clock (a virtual one in tests); latency, a link down and a lost service are set
// per player or for all.
class fake_backend {
public:
    fake_backend(main_thread_queue& queue, const clock& time, fake_settings settings = {},
                 srv::lobby_limits lobbies = {}, srv::relay_limits relay = {});
    ~fake_backend();

    // A new game process signed in as `name` (its player id is "fake-" + name).
    std::unique_ptr<fake_player> connect_player(const std::string& name);

    // While lost, sign-in, lobby and relay calls fail and subscriptions go to Error;
    // relay links that are up stay up.
    void lose_service(bool lost) { lost_ = lost; }
    bool service_lost() const { return lost_; }

    main_thread_queue& queue() { return queue_; }
    microseconds now() const { return time_.now(); }
    const fake_settings& settings() const { return settings_; }
    srv::lobby_book& lobbies() { return lobbies_; }
    srv::relay_book& relay() { return relay_; }

    // The relay's side, for the players' network managers.
    bool join_relay_as_host(fake_network_manager& host, const std::string& key);
    bool join_relay_as_client(fake_network_manager& client, const std::string& key);
    void leave_relay(fake_network_manager& member);
    void route(fake_network_manager& sender, client_id target, const std::string& name, const std::string& payload);
    // Drops relay members whose link has been down too long.
    void drop_lost_links();
    void forget(fake_player& player);

private:
    struct live_allocation {
        srv::relay_session session;
        std::map<client_id, fake_network_manager*> members;
        std::string host_player;
    };
    live_allocation* allocation_of(const fake_network_manager& member);

    main_thread_queue& queue_;
    const clock& time_;
    fake_settings settings_;
    srv::lobby_book lobbies_;
    srv::relay_book relay_;
    bool lost_ = false;
    std::map<std::string, live_allocation> allocations_;
    std::vector<fake_player*> players_;
};

}  // namespace plat
