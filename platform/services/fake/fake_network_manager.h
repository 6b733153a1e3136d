#pragma once

#include "platform/services/network_manager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class fake_backend;
class fake_player;

// A network manager whose relay is the fake backend: messages and connection news reach
// the other players after their links' latency, and wait while a link is down.
class fake_network_manager final : public network_manager {
public:
    fake_network_manager(fake_backend& backend, fake_player& player) : backend_(backend), player_(player) {}
    ~fake_network_manager() override;

    bool set_relay_server_data(const relay_allocation& allocation, std::string_view connection_type) override;
    bool start_host() override;
    bool start_client() override;
    void shutdown() override;
    void poll() override;

    bool is_host() const override { return role_ == role::host; }
    bool is_connected_client() const override { return role_ == role::client && welcomed_; }
    client_id local_client_id() const override { return local_id_; }
    std::vector<client_id> connected_clients() const override;

    bool send_named_message(const std::string& name, client_id target, const std::string& payload) override;
    bool send_named_message_to_all(const std::string& name, const std::string& payload) override;

    // Messages this process put on the relay, one per recipient (its own to itself not
    // counted): what a benchmark reads of the traffic.
    std::uint64_t messages_sent() const { return sent_; }

    // The backend's side.
    fake_player& player() { return player_; }
    const std::string& allocation_id() const { return allocation_.allocation_id; }
    bool in_relay() const { return role_ != role::none; }
    void welcomed(client_id id, const std::string& player, const std::string& host_player);
    void client_joined(client_id id, const std::string& player);
    void client_left(client_id id);
    void link_ended();
    void receive(client_id sender, const std::string& name, const std::string& payload);

private:
    enum class role { none, host, client };
    void leave();

    fake_backend& backend_;
    fake_player& player_;
    relay_allocation allocation_;
    role role_ = role::none;
    bool welcomed_ = false;
    client_id local_id_ = 0;
    std::vector<client_id> clients_;
    std::uint64_t sent_ = 0;
};

}  // namespace plat
