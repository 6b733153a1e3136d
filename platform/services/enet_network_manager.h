#pragma once

#include "platform/services/network_manager.h"
#include "platform/services/protocol/relay_frame.h"

#include <enet/enet.h>

#include <cstddef>
#include <string>
#include <vector>

namespace plat {

struct enet_link_settings {
    int peer_timeout_ms = 6000;  // a silent relay counts as gone after this
    std::size_t max_payload_bytes = 1024;
    std::size_t max_name_bytes = 64;
    int events_per_poll = 256;
};

// The game's side of the relay: one ENet connection to the relay hub, which assigns the
// ids and forwards the messages.
class enet_network_manager final : public network_manager {
public:
    explicit enet_network_manager(enet_link_settings settings = {});
    ~enet_network_manager() override;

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

private:
    enum class role { none, host, client };

    bool connect(role as);
    bool fits(const std::string& name, const std::string& payload) const;
    void send_frame(const relay_frame& frame);
    void on_frame(const relay_frame& frame);
    void on_link_lost();
    void close_link();

    enet_link_settings settings_;
    relay_allocation allocation_;
    bool has_allocation_ = false;
    role role_ = role::none;
    ENetHost* link_ = nullptr;
    ENetPeer* relay_ = nullptr;
    bool welcomed_ = false;
    client_id local_id_ = 0;
    std::vector<client_id> clients_;  // on the host, the clients the relay reported
    std::vector<std::string> outbox_;  // frames sent before the relay welcomed us
};

}  // namespace plat
