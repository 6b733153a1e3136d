#pragma once

#include "platform/services/protocol/client_id.h"
#include "platform/services/relay_service.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

using message_handler = std::function<void(client_id sender, const std::string& payload)>;

// Host/client networking over the relay. The host is client 0 and counts itself among
// the connected clients; clients get 1, 2, ... in connection order. Callbacks and
// handlers run inside poll(), on the main thread. A host's message to itself, or to all,
// reaches its own handler at the next poll, in the order sent.
class network_manager {
public:
    virtual ~network_manager() = default;

    // Connection types "dtls" and "udp" are accepted; anything else is refused.
    virtual bool set_relay_server_data(const relay_allocation& allocation, std::string_view connection_type) = 0;
    // "Started" is not "connected": connections are reported by the callbacks. The
    // host's own connection is reported at once, inside start_host.
    virtual bool start_host() = 0;
    virtual bool start_client() = 0;
    // Ends the connection without calling any callback.
    virtual void shutdown() = 0;
    virtual void poll() = 0;

    virtual bool is_host() const = 0;
    virtual bool is_connected_client() const = 0;
    virtual client_id local_client_id() const = 0;
    // On the host: 0 and every connected client.
    virtual std::vector<client_id> connected_clients() const = 0;
    // The player the relay issued a connection's key to, so a host seats each client by
    // player and never by connection order: on the host 0 and every connected client
    // (a leaving client's still inside its disconnect callback), on a client itself and
    // the host. "" before the relay has welcomed this connection, and for ids it holds none of.
    std::string player_of(client_id id) const;

    virtual bool send_named_message(const std::string& name, client_id target, const std::string& payload) = 0;
    // Host only.
    virtual bool send_named_message_to_all(const std::string& name, const std::string& payload) = 0;

    // Registering a name again replaces its handler.
    void register_named_message(const std::string& name, message_handler handler);
    void unregister_named_message(const std::string& name);

    // On the host, a client that connected or left, 0 when its own relay link failed; on
    // a client, its own id when connected and when its link to the host ended.
    std::function<void(client_id)> on_client_connected;
    std::function<void(client_id)> on_client_disconnected;

protected:
    void deliver(client_id sender, const std::string& name, const std::string& payload) const;
    void queue_to_self(const std::string& name, const std::string& payload);
    void deliver_queued_to_self();
    void forget_queued_to_self() { to_self_.clear(); }
    void report_connected(client_id id) const;
    void report_disconnected(client_id id) const;
    void note_player(client_id id, std::string player) { players_[id] = std::move(player); }
    void forget_player(client_id id) { players_.erase(id); }
    void forget_players() { players_.clear(); }

private:
    struct own_message {
        std::string name;
        std::string payload;
    };
    std::map<std::string, message_handler> handlers_;
    std::map<client_id, std::string> players_;
    std::deque<own_message> to_self_;
};

}  // namespace plat
