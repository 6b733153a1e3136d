/*
 * Keeps the named-message handlers, the players by client id and the messages a host sent to
 * itself. Self-sent messages wait in to_self_ until deliver_queued_to_self passes them through
 * deliver with sender 0, so they take the same handler lookup as any other delivery.
 */
#include "platform/services/network_manager.h"

#include <utility>

namespace plat {

void network_manager::register_named_message(const std::string& name, message_handler handler) {
    handlers_[name] = std::move(handler);
}

void network_manager::unregister_named_message(const std::string& name) { handlers_.erase(name); }

std::string network_manager::player_of(client_id id) const {
    const auto found = players_.find(id);
    return found == players_.end() ? std::string() : found->second;
}

// A name with no handler, or with an empty one, drops the message silently.
void network_manager::deliver(client_id sender, const std::string& name, const std::string& payload) const {
    const auto found = handlers_.find(name);
    if (found == handlers_.end() || !found->second) return;
    // A copy: the handler may register another in its place.
    const message_handler handler = found->second;
    handler(sender, payload);
}

void network_manager::queue_to_self(const std::string& name, const std::string& payload) {
    to_self_.push_back({name, payload});
}

void network_manager::deliver_queued_to_self() {
    // Only what was queued before this poll: a handler's own sends wait for the next.
    std::deque<own_message> due;
    // The swap empties to_self_ first, so a handler that queues more does not change the deque
    // being walked.
    due.swap(to_self_);
    for (const auto& m : due) deliver(0, m.name, m.payload);
}

void network_manager::report_connected(client_id id) const {
    // A copy, so the callback may replace or clear on_client_connected while it runs.
    const auto callback = on_client_connected;
    if (callback) callback(id);
}

void network_manager::report_disconnected(client_id id) const {
    const auto callback = on_client_disconnected;
    if (callback) callback(id);
}

}  // namespace plat
