#pragma once

#include "platform/services/protocol/client_id.h"

#include <optional>
#include <vector>

namespace srv {

using plat::all_clients;
using plat::client_id;

// The live connections of one relay allocation: the host is client 0 and counts itself
// among the connected clients; clients get 1, 2, ... in connection order, never reused.
// The relay hub and the in-memory fake route by it.
class relay_session {
public:
    explicit relay_session(int max_clients) : max_clients_(max_clients) {}

    void host_joined() { host_ = true; }
    // The new client's id, or nothing when the allocation is full.
    std::optional<client_id> client_joined();
    void client_left(client_id id);

    bool has_host() const { return host_; }
    bool holds(client_id id) const;
    // The host first, then the clients in connection order.
    std::vector<client_id> connected() const;
    std::vector<client_id> clients() const { return clients_; }

    // Who receives a message from `sender` to `target`, the sender itself left out: its
    // own library delivers to itself. A client may only send to the host.
    std::vector<client_id> recipients(client_id sender, client_id target) const;

private:
    int max_clients_;
    bool host_ = false;
    std::vector<client_id> clients_;
    client_id next_ = 1;
};

}  // namespace srv
