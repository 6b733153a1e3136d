#pragma once

#include "platform/core/clock.h"
#include "platform/device/reachability.h"
#include "platform/services/fake/fake_network_manager.h"
#include "platform/services/game_services.h"
#include "platform/services/lobby_service.h"
#include "platform/services/relay_service.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class fake_backend;
class fake_lobby_events;

// One game process against the fake backend: its sign-in, lobby and relay calls and its
// network manager. poll() (the loop's step) hands over whatever has arrived by now.
class fake_player final : public game_services, public lobby_service, public relay_service {
public:
    fake_player(fake_backend& backend, std::string name);
    ~fake_player() override;

    pending<void> initialize() override;
    bool is_signed_in() const override { return signed_in_; }
    pending<void> sign_in_anonymously() override;
    const std::string& player_id() const override { return id_; }

    pending<lobby> create_lobby(std::string name, int max_players, create_lobby_options options) override;
    pending<lobby> quick_join(std::vector<query_filter> filters, lobby_player joining) override;
    pending<lobby> update_lobby(std::string lobby_id, update_lobby_options options) override;
    pending<lobby> update_player(std::string lobby_id, std::string player_id, update_player_options options) override;
    pending<void> remove_player(std::string lobby_id, std::string player_id) override;
    pending<void> delete_lobby(std::string lobby_id) override;
    pending<void> send_heartbeat(std::string lobby_id) override;
    pending<std::shared_ptr<lobby_events>> subscribe(const lobby& current, lobby_event_callbacks callbacks) override;

    pending<relay_allocation> create_allocation(int max_connections) override;
    pending<std::string> get_join_code(std::string allocation_id) override;
    pending<relay_allocation> join_allocation(std::string join_code) override;

    network_manager& network() { return network_; }

    // Faults of this player's link: every reply, event and message takes `seconds`
    // longer each way; a link that is down fails calls and holds messages.
    void set_latency(double seconds) { latency_ = to_microseconds(seconds); }
    void set_link_up(bool up);
    bool link_up() const { return link_up_; }
    // No internet: the link is down and this player's reachability says so.
    void set_internet(bool on);
    const device::reachability& reachability() const { return internet_; }
    microseconds down_since() const { return down_since_; }
    microseconds latency() const { return latency_; }

    void poll();

    // The backend's side: runs `arrive` in this player's poll once `due` has come and the
    // link is up, after everything scheduled before it.
    void schedule(microseconds due, std::function<void()> arrive);
    void drop_scheduled();

private:
    struct arrival {
        microseconds due;
        std::function<void()> arrive;
    };

    // Runs `operation` against the backend as the service would, after the link's
    // latency; a lost service or a link down fails it.
    template <class T, class Op>
    pending<T> serve(Op operation);
    void poll_subscriptions();

    fake_backend& backend_;
    std::string id_;
    bool signed_in_ = false;
    microseconds latency_ = 0;
    bool link_up_ = true;
    microseconds down_since_ = 0;
    device::reachability_switch internet_;
    std::deque<arrival> inbox_;
    std::vector<std::weak_ptr<fake_lobby_events>> subscriptions_;
    fake_network_manager network_;
};

}  // namespace plat
