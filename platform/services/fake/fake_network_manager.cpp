/*
 * Keeps one player's place in a relay session, as the host with id 0 or as a client with the id it
 * is welcomed with. Outgoing calls check the role first and then go to the backend; connection
 * news and messages come in through welcomed(), client_joined(), client_left(), link_ended() and
 * receive(), which ignore calls that do not fit the role. A host's messages to itself skip the
 * backend and wait for poll(). Both start calls pass on the key stored by set_relay_server_data().
 */
#include "platform/services/fake/fake_network_manager.h"

#include "platform/services/fake/fake_backend.h"
#include "platform/services/fake/fake_player.h"

#include <algorithm>

namespace plat {

fake_network_manager::~fake_network_manager() { leave(); }

bool fake_network_manager::set_relay_server_data(const relay_allocation& allocation, std::string_view connection_type) {
    if (connection_type != "dtls" && connection_type != "udp") return false;
    allocation_ = allocation;
    return !allocation.key.empty();
}

bool fake_network_manager::start_host() {
    if (role_ != role::none || !player_.link_up() || !backend_.join_relay_as_host(*this, allocation_.key)) return false;
    role_ = role::host;
    welcomed_ = true;
    local_id_ = 0;
    note_player(0, player_.player_id());
    report_connected(0);
    return true;
}

// True means only that the relay accepted the key. The client cannot send until welcomed() gives
// it an id, and a welcome that came before role_ is set here would be ignored.
bool fake_network_manager::start_client() {
    if (role_ != role::none || !player_.link_up() || !backend_.join_relay_as_client(*this, allocation_.key)) return false;
    role_ = role::client;
    welcomed_ = false;
    return true;
}

void fake_network_manager::shutdown() {
    leave();
    forget_queued_to_self();
}

// Leaves without reporting a disconnect, unlike link_ended(). The backend is told while in_relay()
// still holds; a second call does nothing, so the destructor may follow shutdown().
void fake_network_manager::leave() {
    if (role_ == role::none) return;
    backend_.leave_relay(*this);
    role_ = role::none;
    welcomed_ = false;
    local_id_ = 0;
    clients_.clear();
    forget_players();
}

void fake_network_manager::poll() { deliver_queued_to_self(); }

std::vector<client_id> fake_network_manager::connected_clients() const {
    if (role_ != role::host) return {};
    std::vector<client_id> ids{0};
    ids.insert(ids.end(), clients_.begin(), clients_.end());
    return ids;
}

bool fake_network_manager::send_named_message(const std::string& name, client_id target, const std::string& payload) {
    if (role_ == role::none) return false;
    if (role_ == role::host && target == 0) {
        queue_to_self(name, payload);
        return true;
    }
    if (role_ == role::client && (target != 0 || !welcomed_)) return false;
    if (role_ == role::host && std::find(clients_.begin(), clients_.end(), target) == clients_.end()) return false;
    backend_.route(*this, target, name, payload);
    ++sent_;
    return true;
}

bool fake_network_manager::send_named_message_to_all(const std::string& name, const std::string& payload) {
    if (role_ != role::host) return false;
    queue_to_self(name, payload);
    backend_.route(*this, all_clients, name, payload);
    // Counts one message per client: with three clients sent_ grows by 3, and the host's own copy
    // adds nothing.
    sent_ += clients_.size();
    return true;
}

void fake_network_manager::welcomed(client_id id, const std::string& player, const std::string& host_player) {
    if (role_ != role::client) return;
    welcomed_ = true;
    local_id_ = id;
    note_player(id, player);
    note_player(0, host_player);
    report_connected(id);
}

void fake_network_manager::client_joined(client_id id, const std::string& player) {
    if (role_ != role::host) return;
    clients_.push_back(id);
    note_player(id, player);
    report_connected(id);
}

void fake_network_manager::client_left(client_id id) {
    if (role_ != role::host) return;
    std::erase(clients_, id);
    report_disconnected(id);
    forget_player(id);
}

void fake_network_manager::link_ended() {
    if (role_ == role::none) return;
    // Read before the reset below, which clears the role and the id. The report comes last, so its
    // listeners already see a manager that is out of the relay.
    const client_id lost = role_ == role::host ? 0 : local_id_;
    role_ = role::none;
    welcomed_ = false;
    local_id_ = 0;
    clients_.clear();
    forget_players();
    report_disconnected(lost);
}

void fake_network_manager::receive(client_id sender, const std::string& name, const std::string& payload) {
    if (role_ == role::none) return;
    deliver(sender, name, payload);
}

}  // namespace plat
