/*
 * Runs one ENet connection to a relay and speaks its frame protocol over it. An allocation must be
 * set before start_host or start_client; after that poll does the work: it sends hello once ENet
 * connects, and handles the relay's answer and all later frames. Frames sent before the welcome
 * wait in the outbox and go out when it arrives. Every way of ending the link passes through
 * close_link, which returns the object to a state it can be started from again.
 */
#include "platform/services/enet_network_manager.h"

#include "platform/core/log.h"

#include <algorithm>
#include <mutex>

namespace plat {

namespace {

// The outcome is remembered for the whole process, so a failed start is not tried again by later
// calls.
bool start_enet_once() {
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] { started = enet_initialize() == 0; });
    return started;
}

}  // namespace

enet_network_manager::enet_network_manager(enet_link_settings settings) : settings_(settings) {}

enet_network_manager::~enet_network_manager() { close_link(); }

bool enet_network_manager::set_relay_server_data(const relay_allocation& allocation, std::string_view connection_type) {
    // The local relay carries "dtls" links unencrypted; the type is kept so the game's
    // calls stay as they are when a secure relay stands behind this layer.
    if (connection_type != "dtls" && connection_type != "udp") {
        log_error("relay connection type must be \"dtls\" or \"udp\"");
        return false;
    }
    // An incomplete allocation is refused before anything is stored, leaving an earlier one in
    // force.
    if (allocation.relay_host.empty() || allocation.relay_port <= 0 || allocation.key.empty()) return false;
    allocation_ = allocation;
    has_allocation_ = true;
    return true;
}

// The host counts as connected under id 0 at once, without waiting for the relay; what it sends
// until the welcome is held in the outbox.
bool enet_network_manager::start_host() {
    if (!connect(role::host)) return false;
    report_connected(0);
    return true;
}

bool enet_network_manager::start_client() { return connect(role::client); }

// True means that the attempt is under way, not that the relay has answered. The role is set last,
// so a failure at any step leaves role::none and another try is possible.
bool enet_network_manager::connect(role as) {
    if (role_ != role::none || !has_allocation_ || !start_enet_once()) return false;
    // No address to listen on, one peer, one channel, and no bandwidth limits.
    link_ = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!link_) return false;
    ENetAddress address{};
    if (enet_address_set_host(&address, allocation_.relay_host.c_str()) != 0) {
        close_link();
        return false;
    }
    address.port = static_cast<enet_uint16>(allocation_.relay_port);
    relay_ = enet_host_connect(link_, &address, 1, 0);
    if (!relay_) {
        close_link();
        return false;
    }
    const auto timeout = static_cast<enet_uint32>(settings_.peer_timeout_ms);
    // With the default 6000, ENet gives up on unacknowledged data after 6000 ms at the latest, and
    // from 3000 ms on if its resend limit is passed too. The 0 keeps ENet's default for that
    // limit.
    enet_peer_timeout(relay_, 0, timeout / 2, timeout);
    role_ = as;
    local_id_ = 0;
    welcomed_ = false;
    clients_.clear();
    return true;
}

void enet_network_manager::shutdown() {
    close_link();
    // close_link leaves the messages queued to ourselves alone, so a deliberate shutdown drops
    // them here.
    forget_queued_to_self();
}

// Copes with either pointer being null, so half-finished connects can use it too. The peer belongs
// to the host object and must be dealt with before that is destroyed. The allocation is kept for a
// later start.
void enet_network_manager::close_link() {
    if (relay_) {
        enet_peer_disconnect_now(relay_, 0);
        relay_ = nullptr;
    }
    if (link_) {
        enet_host_destroy(link_);
        link_ = nullptr;
    }
    role_ = role::none;
    welcomed_ = false;
    local_id_ = 0;
    clients_.clear();
    outbox_.clear();
    forget_players();
}

void enet_network_manager::poll() {
    deliver_queued_to_self();
    ENetEvent event;
    // link_ is tested again each round because handling an event may close the link. The cap keeps
    // a flood of events from holding up the caller; the rest waits for the next poll.
    for (int i = 0; link_ && i < settings_.events_per_poll; ++i) {
        if (enet_host_service(link_, &event, 0) <= 0) break;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                send_frame(relay_frame{frame_kind::hello, 0, {}, allocation_.key});
                enet_host_flush(link_);
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                const auto frame = decode_frame(
                    std::string_view(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength),
                    settings_.max_name_bytes, settings_.max_payload_bytes);
                // Released whether or not the bytes decoded; a frame that did not decode is
                // skipped.
                enet_packet_destroy(event.packet);
                if (frame) on_frame(*frame);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: on_link_lost(); break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    if (link_) enet_host_flush(link_);
}

void enet_network_manager::on_frame(const relay_frame& frame) {
    switch (frame.kind) {
        case frame_kind::welcome: {
            // Set before the waiting frames go out, and those go out before the connection is
            // reported, so anything a handler sends in response follows the older frames.
            welcomed_ = true;
            local_id_ = frame.peer;
            note_player(local_id_, frame.payload);
            note_player(0, frame.name);
            auto waiting = std::move(outbox_);
            outbox_.clear();
            for (const auto& bytes : waiting) {
                ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
                // ENet takes over the packet only when the send succeeds; otherwise it must be
                // destroyed here.
                if (enet_peer_send(relay_, 0, packet) != 0) enet_packet_destroy(packet);
            }
            // The host was already reported by start_host.
            if (role_ == role::client) report_connected(local_id_);
            break;
        }
        case frame_kind::refused:
            log_warning("the relay closed the connection: " + frame.payload);
            on_link_lost();
            break;
        case frame_kind::client_joined:
            if (role_ != role::host) break;
            // Listed before it is reported, so a handler can send to the new client straight away.
            clients_.push_back(frame.peer);
            note_player(frame.peer, frame.payload);
            report_connected(frame.peer);
            break;
        case frame_kind::client_left:
            if (role_ != role::host) break;
            // Removed before the report, so sends to it are already refused, while its player
            // entry lasts until the handlers have run.
            std::erase(clients_, frame.peer);
            report_disconnected(frame.peer);
            forget_player(frame.peer);
            break;
        case frame_kind::message: deliver(frame.peer, frame.name, frame.payload); break;
        case frame_kind::hello: break;
    }
}

void enet_network_manager::on_link_lost() {
    // Read before close_link resets the role and the id: a client with id 3 reports 3, a host
    // reports 0.
    const client_id lost = role_ == role::host ? 0 : local_id_;
    relay_ = nullptr;  // ENet has already let the peer go
    close_link();
    // Comes last, when the role is none again, so a handler may start a new connection.
    report_disconnected(lost);
}

std::vector<client_id> enet_network_manager::connected_clients() const {
    if (role_ != role::host) return {};
    std::vector<client_id> ids{0};
    ids.insert(ids.end(), clients_.begin(), clients_.end());
    return ids;
}

bool enet_network_manager::fits(const std::string& name, const std::string& payload) const {
    if (name.size() <= settings_.max_name_bytes && payload.size() <= settings_.max_payload_bytes) return true;
    log_warning("a network message over the size limit was not sent: " + name.substr(0, settings_.max_name_bytes));
    return false;
}

bool enet_network_manager::send_named_message(const std::string& name, client_id target, const std::string& payload) {
    if (role_ == role::none || !fits(name, payload)) return false;
    if (role_ == role::host && target == 0) {
        // The host's message to itself never touches the relay; it is queued and handed over by a
        // later poll instead of inside this call.
        queue_to_self(name, payload);
        return true;
    }
    // A client talks to the host only; the host to a client it holds.
    if (role_ == role::client && target != 0) return false;
    if (role_ == role::host && std::find(clients_.begin(), clients_.end(), target) == clients_.end()) return false;
    send_frame(relay_frame{frame_kind::message, target, name, payload});
    return true;
}

bool enet_network_manager::send_named_message_to_all(const std::string& name, const std::string& payload) {
    if (role_ != role::host || !fits(name, payload)) return false;
    queue_to_self(name, payload);
    // With no clients nothing goes to the relay, yet the call succeeds because the host's own copy
    // is queued.
    if (!clients_.empty()) send_frame(relay_frame{frame_kind::message, all_clients, name, payload});
    return true;
}

void enet_network_manager::send_frame(const relay_frame& frame) {
    std::string bytes = encode_frame(frame);
    // hello must skip the queue, since the welcome that empties the queue only comes after it.
    if (!welcomed_ && frame.kind != frame_kind::hello) {
        outbox_.push_back(std::move(bytes));
        return;
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(relay_, 0, packet) != 0) enet_packet_destroy(packet);
}

}  // namespace plat
