/*
 * Runs the relay's UDP side on one thread: run polls ENet and hands events to on_connect,
 * on_receive and on_disconnect. A peer starts as a newcomer in peers_; a hello with a key the
 * relay book accepts makes it a member with an id and a place in allocations_, and only then are
 * its messages forwarded. Both maps belong to that thread and take no lock, while the shared relay
 * book is used only under state_.lock.
 */
#include "servers/services/relay_hub.h"

#include "platform/core/log.h"

#include <arpa/inet.h>

#include <algorithm>
#include <vector>

namespace srv {

using plat::frame_kind;
using plat::relay_frame;

// A failure here leaves host_ null instead of throwing, so started() has to be checked before run.
relay_hub::relay_hub(service_state& state) : state_(state) {
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, state.settings.host.c_str()) != 0) {
        plat::log_error("the relay cannot listen on " + state.settings.host);
        return;
    }
    address.port = static_cast<enet_uint16>(state.settings.relay_port);
    // One channel keeps all frames to a peer in a single order; the two zeros set no bandwidth
    // limit.
    host_ = enet_host_create(&address, static_cast<size_t>(state.settings.relay_peer_limit), 1, 0, 0);
    if (!host_) {
        plat::log_error("the relay cannot open its UDP port");
        return;
    }
    ENetAddress bound{};
    // Reads back the port the system chose, which matters when the setting is 0.
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
}

relay_hub::~relay_hub() {
    if (host_) enet_host_destroy(host_);
}

void relay_hub::run(const std::atomic<bool>& stop) {
    ENetEvent event;
    while (!stop.load()) {
        // Waits up to 10 ms for a first event; the inner loop then drains the queued ones without
        // waiting. The stop flag and hello deadlines are looked at between such bursts.
        int served = enet_host_service(host_, &event, 10);
        while (served > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT: on_connect(event.peer); break;
                case ENET_EVENT_TYPE_RECEIVE:
                    on_receive(event.peer, *event.packet);
                    // ENet leaves a received packet to its receiver, so it is freed here, and no
                    // handler may keep a pointer into its data.
                    enet_packet_destroy(event.packet);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT: on_disconnect(event.peer); break;
                case ENET_EVENT_TYPE_NONE: break;
            }
            served = enet_host_check_events(host_, &event);
        }
        drop_silent_newcomers();
    }
    say_goodbye();
}

// Peers learn at once that the relay is gone, instead of when their link times out.
void relay_hub::say_goodbye() {
    std::vector<ENetPeer*> all;
    for (const auto& [peer, p] : peers_) all.push_back(peer);
    if (all.empty()) return;
    for (ENetPeer* peer : all) send(peer, relay_frame{frame_kind::refused, 0, {}, "the online services stopped"});
    // enet_peer_disconnect discards what is still queued for a peer, so the notices must go out
    // first.
    enet_host_flush(host_);
    for (ENetPeer* peer : all) enet_peer_disconnect(peer, 0);
    // A short wait lets the notices be acknowledged; a peer that does not answer is let go.
    ENetEvent event;
    const plat::microseconds until = state_.now() + 300'000;
    while (state_.now() < until && enet_host_service(host_, &event, 10) >= 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
    for (ENetPeer* peer : all) enet_peer_reset(peer);
    peers_.clear();
}

void relay_hub::on_connect(ENetPeer* peer) {
    // The new peer is not in peers_ yet, so a limit of 8 refuses the ninth. The erase in refuse
    // then finds nothing, which is harmless.
    if (peers_from(peer->address) >= state_.settings.relay_peers_per_address) {
        refuse(peer, "too many relay connections from this address");
        return;
    }
    const auto timeout = static_cast<enet_uint32>(state_.settings.relay_peer_timeout_ms);
    // The first 0 keeps ENet's default retry limit. With a setting of 10000, a peer that stops
    // acknowledging is dropped after between 5000 and 10000 ms.
    enet_peer_timeout(peer, 0, timeout / 2, timeout);
    peers_[peer] = peer_state{false, state_.now(), {}, {}, 0};
}

int relay_hub::peers_from(const ENetAddress& address) const {
    // Ports are left out, so several processes behind one address share one count.
    return static_cast<int>(std::count_if(peers_.begin(), peers_.end(),
                                          [&](const auto& kv) { return kv.first->address.host == address.host; }));
}

void relay_hub::on_receive(ENetPeer* peer, const ENetPacket& packet) {
    const auto found = peers_.find(peer);
    if (found == peers_.end()) return;
    peer_state& p = found->second;
    const auto frame = plat::decode_frame(
        std::string_view(reinterpret_cast<const char*>(packet.data), packet.dataLength),
        state_.settings.relay.max_name_bytes, state_.settings.relay.max_payload_bytes);
    if (!frame) {
        // A peer that speaks out of turn loses its connection; a member's bad frame is dropped.
        if (!p.welcomed) refuse(peer, "malformed frame");
        // refuse has erased the entry that p refers to, so p may not be used after it; the same
        // holds in on_hello.
        return;
    }
    if (!p.welcomed) {
        if (frame->kind == frame_kind::hello) {
            on_hello(peer, p, frame->payload);
        } else {
            refuse(peer, "say hello first");
        }
        return;
    }
    // Any other kind from a member is ignored, a second hello included.
    if (frame->kind == frame_kind::message) on_message(p, *frame);
}

void relay_hub::on_hello(ENetPeer* peer, peer_state& p, const std::string& key) {
    std::optional<relay_claim> claim;
    {
        std::lock_guard guard(state_.lock);
        claim = state_.relay.claim(key);
        // Looking up the key and binding the host share one lock, so expire cannot end the
        // allocation between the two.
        if (claim && claim->host) state_.relay.host_connected(claim->allocation_id);
    }
    // A key admits one connection at a time and can be used again once its peer has left peers_.
    if (!claim || key_in_use(key)) {
        refuse(peer, "unknown relay key");
        return;
    }
    std::string host_player;
    if (claim->host) {
        int max_clients = 0;
        {
            std::lock_guard guard(state_.lock);
            max_clients = state_.relay.max_connections(claim->allocation_id);
        }
        auto [it, fresh] =
            allocations_.try_emplace(claim->allocation_id, live_allocation{relay_session(max_clients), {}, claim->player_id});
        // try_emplace leaves an existing entry untouched, so a second host is turned away without
        // disturbing the first one's session.
        if (!fresh) {
            refuse(peer, "the allocation has a host");
            return;
        }
        it->second.session.host_joined();
        it->second.peers[0] = peer;
        p.id = 0;
        host_player = claim->player_id;
    } else {
        const auto live = allocations_.find(claim->allocation_id);
        if (live == allocations_.end()) {
            refuse(peer, "the host is not connected");
            return;
        }
        const auto id = live->second.session.client_joined();
        if (!id) {
            refuse(peer, "the allocation is full");
            return;
        }
        live->second.peers[*id] = peer;
        p.id = *id;
        host_player = live->second.host_player;
        // The host learns whom the connection's key was issued to, so it can seat the
        // client by player and not by the order connections happened to arrive in.
        send(live->second.peers.at(0), relay_frame{frame_kind::client_joined, *id, {}, claim->player_id});
    }
    // Set only after every check has passed, because on_disconnect takes a welcomed peer to have a
    // place in its allocation.
    p.welcomed = true;
    p.allocation_id = claim->allocation_id;
    p.key = key;
    send(peer, relay_frame{frame_kind::welcome, p.id, host_player, claim->player_id});
}

void relay_hub::on_message(peer_state& p, const relay_frame& frame) {
    const auto live = allocations_.find(p.allocation_id);
    if (live == allocations_.end()) return;
    // The sender's id comes from the connection and not from the frame, so a client cannot speak
    // as another. Coming in, frame.peer is the target; going out, the sender's id takes its place.
    const relay_frame forwarded{frame_kind::message, p.id, frame.name, frame.payload};
    for (const plat::client_id to : live->second.session.recipients(p.id, frame.peer)) {
        send(live->second.peers.at(to), forwarded);
    }
}

void relay_hub::on_disconnect(ENetPeer* peer) {
    const auto found = peers_.find(peer);
    if (found == peers_.end()) return;
    // A copy, because the erase below destroys the entry while its id and allocation are still
    // needed.
    const peer_state p = found->second;
    peers_.erase(found);
    if (!p.welcomed) return;
    const auto live = allocations_.find(p.allocation_id);
    if (live == allocations_.end()) return;
    if (p.id == 0) {
        for (const auto& [id, client] : live->second.peers) {
            // The later form lets packets already queued go out first, so clients still get the
            // host's last messages.
            if (id != 0) enet_peer_disconnect_later(client, 0);
        }
        // Gone before the clients' own disconnect events arrive, so those find no allocation and
        // return above instead of notifying a host that has left.
        allocations_.erase(live);
        std::lock_guard guard(state_.lock);
        state_.relay.host_gone(p.allocation_id);
        return;
    }
    live->second.session.client_left(p.id);
    live->second.peers.erase(p.id);
    // An entry in allocations_ lasts only as long as its host is connected, so peer 0 is present
    // here.
    send(live->second.peers.at(0), relay_frame{frame_kind::client_left, p.id, {}, {}});
}

void relay_hub::refuse(ENetPeer* peer, const std::string& why) {
    send(peer, relay_frame{frame_kind::refused, 0, {}, why});
    enet_host_flush(host_);
    // The slot is free at once: a peer refused for saying nothing may not hold it on.
    enet_peer_disconnect_now(peer, 0);
    // enet_peer_disconnect_now raises no disconnect event, so the entry must be removed here. Only
    // peers not yet welcomed are refused, so allocations_ needs no change.
    peers_.erase(peer);
}

void relay_hub::send(ENetPeer* peer, const relay_frame& frame) {
    const std::string bytes = plat::encode_frame(frame);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes over the packet only when the send succeeds; otherwise it is still ours to free.
    if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void relay_hub::drop_silent_newcomers() {
    const plat::microseconds limit = plat::to_microseconds(state_.settings.hello_deadline_seconds);
    const plat::microseconds now = state_.now();
    std::vector<ENetPeer*> silent;
    for (const auto& [peer, p] : peers_) {
        if (!p.welcomed && now - p.connected_at > limit) silent.push_back(peer);
    }
    // refuse erases from peers_, so the peers are gathered first and refused after the walk.
    for (ENetPeer* peer : silent) refuse(peer, "no hello in time");
}

bool relay_hub::key_in_use(const std::string& key) const {
    for (const auto& [peer, p] : peers_) {
        if (p.welcomed && p.key == key) return true;
    }
    return false;
}

}  // namespace srv
