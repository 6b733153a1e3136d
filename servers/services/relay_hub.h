#pragma once

#include "platform/services/protocol/relay_frame.h"
#include "servers/rules/relay_session.h"
#include "servers/services/service_state.h"

#include <enet/enet.h>

#include <atomic>
#include <map>
#include <string>

namespace srv {

// The relay's data plane over ENet. A game process connects, says hello with its relay
// key and is welcomed with its client id: the host is 0, its clients 1, 2, ... Every
// connect notice names the player the key was issued to. Then
// every message goes to its target with the true sender id, reliable and in order per
// sender. When the host goes, its clients are disconnected and its allocation ends.
// A connection must show a valid relay key within the hello deadline, one address holds
// only its share of the connections, and when the relay stops every peer is told at once.
class relay_hub {
public:
    explicit relay_hub(service_state& state);
    ~relay_hub();
    relay_hub(const relay_hub&) = delete;
    relay_hub& operator=(const relay_hub&) = delete;

    bool started() const { return host_ != nullptr; }
    int port() const { return port_; }
    // Serves until `stop` is set, then ends every connection with a notice.
    void run(const std::atomic<bool>& stop);

private:
    struct peer_state {
        bool welcomed = false;
        plat::microseconds connected_at = 0;
        std::string allocation_id;
        std::string key;
        plat::client_id id = 0;
    };
    struct live_allocation {
        relay_session session;
        std::map<plat::client_id, ENetPeer*> peers;
        std::string host_player;
    };

    void on_connect(ENetPeer* peer);
    void on_receive(ENetPeer* peer, const ENetPacket& packet);
    void on_disconnect(ENetPeer* peer);
    void on_hello(ENetPeer* peer, peer_state& p, const std::string& key);
    void on_message(peer_state& p, const plat::relay_frame& frame);
    // Tells the peer why, then frees its slot at once.
    void refuse(ENetPeer* peer, const std::string& why);
    int peers_from(const ENetAddress& address) const;
    void say_goodbye();
    void send(ENetPeer* peer, const plat::relay_frame& frame);
    void drop_silent_newcomers();
    bool key_in_use(const std::string& key) const;

    service_state& state_;
    ENetHost* host_ = nullptr;
    int port_ = 0;
    std::map<ENetPeer*, peer_state> peers_;
    std::map<std::string, live_allocation> allocations_;
};

}  // namespace srv
