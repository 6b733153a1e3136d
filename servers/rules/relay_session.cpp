/*
 * Hands out client ids and decides who receives each message, in a star around the host: a client
 * reaches only client 0, while the host reaches one client or all of them.
 */
#include "servers/rules/relay_session.h"

#include <algorithm>

namespace srv {

std::optional<client_id> relay_session::client_joined() {
    if (static_cast<int>(clients_.size()) >= max_clients_) return std::nullopt;
    clients_.push_back(next_);
    // Ids only count up: if 1 and 2 joined and 1 left, the next is 3, so a late message for 1
    // reaches nobody.
    return next_++;
}

void relay_session::client_left(client_id id) { std::erase(clients_, id); }

bool relay_session::holds(client_id id) const {
    if (id == 0) return host_;
    return std::find(clients_.begin(), clients_.end(), id) != clients_.end();
}

std::vector<client_id> relay_session::connected() const {
    std::vector<client_id> ids;
    if (host_) ids.push_back(0);
    ids.insert(ids.end(), clients_.begin(), clients_.end());
    return ids;
}

std::vector<client_id> relay_session::recipients(client_id sender, client_id target) const {
    if (!holds(sender)) return {};
    if (sender != 0) {
        if (target == 0 && host_) return {0};
        return {};
    }
    if (target == all_clients) return clients_;
    if (target != 0 && holds(target)) return {target};
    return {};
}

}  // namespace srv
