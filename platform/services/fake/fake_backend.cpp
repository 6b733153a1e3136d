/*
 * Plays the relay for several players inside one process, passing calls between their network
 * managers instead of using sockets. Each step is scheduled on the player it concerns and delayed
 * by that player's latency. A live allocation maps ids to members, with the host at id 0; it
 * exists from the host's joining until the host leaves, and joining, leaving and routing all work
 * through it.
 */
#include "platform/services/fake/fake_backend.h"

#include "platform/services/fake/fake_network_manager.h"
#include "platform/services/fake/fake_player.h"

#include <algorithm>

namespace plat {

fake_backend::fake_backend(main_thread_queue& queue, const clock& time, fake_settings settings, srv::lobby_limits lobbies,
                           srv::relay_limits relay)
    : queue_(queue), time_(time), settings_(settings), lobbies_(lobbies), relay_(relay) {}

fake_backend::~fake_backend() = default;

std::unique_ptr<fake_player> fake_backend::connect_player(const std::string& name) {
    auto p = std::make_unique<fake_player>(*this, name);
    // Only a plain pointer is kept, as the caller owns the player; forget takes it out again.
    players_.push_back(p.get());
    return p;
}

void fake_backend::forget(fake_player& player) { std::erase(players_, &player); }

// Null when the member's allocation is not live, for example because its host has left.
fake_backend::live_allocation* fake_backend::allocation_of(const fake_network_manager& member) {
    const auto found = allocations_.find(member.allocation_id());
    return found == allocations_.end() ? nullptr : &found->second;
}

bool fake_backend::join_relay_as_host(fake_network_manager& host, const std::string& key) {
    const auto claim = relay_.claim(key);
    // Needs a host's key, and an allocation that is not already live, so a second host cannot
    // replace the first.
    if (!claim || !claim->host || allocations_.contains(claim->allocation_id)) return false;
    relay_.host_connected(claim->allocation_id);
    live_allocation live{srv::relay_session(relay_.max_connections(claim->allocation_id)), {}, claim->player_id};
    live.session.host_joined();
    live.members[0] = &host;
    allocations_.emplace(claim->allocation_id, std::move(live));
    return true;
}

// True only means that the request is on its way; the result comes later through welcomed or
// link_ended. With latencies of 50 ms for the client and 30 ms for the host, the relay sees the
// client at 50, the host hears of it at 80 and the client is welcomed at 100.
bool fake_backend::join_relay_as_client(fake_network_manager& client, const std::string& key) {
    const auto claim = relay_.claim(key);
    if (!claim || claim->host) return false;
    fake_player& joiner = client.player();
    // The connection reaches the relay after the joiner's latency; the news goes on from there.
    joiner.schedule(now() + joiner.latency(), [this, &client, allocation = claim->allocation_id, player = claim->player_id] {
        // Looked up again by id, because the host may have left while the request was travelling.
        const auto live = allocations_.find(allocation);
        const auto id = live == allocations_.end() ? std::nullopt : live->second.session.client_joined();
        fake_player& joining = client.player();
        if (!id) {
            joining.schedule(now() + joining.latency(), [&client] { client.link_ended(); });
            return;
        }
        live->second.members[*id] = &client;
        joining.schedule(now() + joining.latency(),
                         [&client, id = *id, player, host_player = live->second.host_player] {
                             client.welcomed(id, player, host_player);
                         });
        // Id 0 is present in every live allocation, as the host's leaving removes the allocation
        // as a whole.
        fake_network_manager* host = live->second.members.at(0);
        host->player().schedule(now() + host->player().latency(),
                                [host, id = *id, player] { host->client_joined(id, player); });
    });
    return true;
}

void fake_backend::leave_relay(fake_network_manager& member) {
    live_allocation* live = allocation_of(member);
    if (!live) return;
    const auto self = std::find_if(live->members.begin(), live->members.end(),
                                   [&](const auto& m) { return m.second == &member; });
    if (self == live->members.end()) return;
    // Copied first, since erasing the entry invalidates the iterator.
    const client_id id = self->first;
    live->members.erase(self);
    // The host's leaving ends the link for all remaining clients. They are notified before the
    // erase, after which live no longer points to anything.
    if (id == 0) {
        for (const auto& [cid, client] : live->members) {
            client->player().schedule(now() + client->player().latency(), [client] { client->link_ended(); });
        }
        const std::string allocation = member.allocation_id();
        allocations_.erase(allocation);
        relay_.host_gone(allocation);
        return;
    }
    live->session.client_left(id);
    fake_network_manager* host = live->members.at(0);
    host->player().schedule(now() + host->player().latency(), [host, id] { host->client_left(id); });
}

void fake_backend::route(fake_network_manager& sender, client_id target, const std::string& name,
                         const std::string& payload) {
    live_allocation* live = allocation_of(sender);
    if (!live) return;
    const auto self = std::find_if(live->members.begin(), live->members.end(),
                                   [&](const auto& m) { return m.second == &sender; });
    if (self == live->members.end()) return;
    // The sender's id is found from the member itself, so a message carries the id the relay gave
    // out.
    const client_id from = self->first;
    // A message pays both latencies: 40 ms for the sender and 60 ms for the receiver make 100 ms.
    // Recipients are chosen now, not on arrival.
    const microseconds sent_at = now() + sender.player().latency();
    for (const client_id to : live->session.recipients(from, target)) {
        fake_network_manager* receiver = live->members.at(to);
        // Name and payload are captured by value because the delivery runs after this call has
        // returned.
        receiver->player().schedule(sent_at + receiver->player().latency(),
                                    [receiver, from, name, payload] { receiver->receive(from, name, payload); });
    }
}

void fake_backend::drop_lost_links() {
    const microseconds limit = to_microseconds(settings_.disconnect_after_seconds);
    // Lost links are collected first, so the walk over players_ is finished before any link is
    // ended. Being down for exactly the limit does not yet count as lost.
    std::vector<fake_network_manager*> lost;
    for (fake_player* p : players_) {
        auto& net = static_cast<fake_network_manager&>(p->network());
        if (!p->link_up() && net.in_relay() && now() - p->down_since() > limit) lost.push_back(&net);
    }
    for (fake_network_manager* net : lost) {
        leave_relay(*net);
        net->player().drop_scheduled();
        // Called directly, without the latency that the other endings go through.
        net->link_ended();
    }
}

}  // namespace plat
