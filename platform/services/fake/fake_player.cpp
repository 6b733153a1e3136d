/*
 * Plays one game process against the shared backend, with a single inbox standing for its link.
 * Service calls go through serve(), which puts the request in the inbox and, once that has run,
 * the answer. Lobby events take the same inbox, so one order holds for all of them. Nothing in it
 * moves except in poll(), which first does the backend's upkeep, then collects lobby news, then
 * runs what is due while the link is up. Backend time is read when a request runs, not when the
 * call is made.
 */
#include "platform/services/fake/fake_player.h"

#include "platform/services/fake/fake_backend.h"
#include "platform/services/pending_then.h"
#include "platform/services/protocol/join_code.h"
#include "platform/services/protocol/service_error.h"

#include <algorithm>
#include <utility>

namespace plat {

// A subscription of the fake: each poll of its player takes the new events from the
// backend's lobby book; they arrive after the link's latency, in version order.
class fake_lobby_events final : public lobby_events {
public:
    fake_lobby_events(fake_backend& backend, fake_player& player, std::string lobby_id, std::int64_t since,
                      lobby_event_callbacks callbacks)
        : backend_(backend), player_(player), lobby_id_(std::move(lobby_id)), since_(since),
          callbacks_(std::move(callbacks)) {}

    void unsubscribe() override { enter(event_connection_state::unsubscribed); }
    event_connection_state state() const override { return state_; }

    // Collects news only between start() and the end of the subscription. An outage has to last
    // longer than the limit to end it: with the default 3.0 seconds, a link down for exactly 3
    // seconds is still waited for.
    void take_news(const std::shared_ptr<fake_lobby_events>& self) {
        if (state_ != event_connection_state::subscribed) return;
        const bool cut_off = !player_.link_up() &&
                             backend_.now() - player_.down_since() > to_microseconds(backend_.settings().events_lost_after_seconds);
        if (backend_.service_lost() || cut_off) {
            enter(event_connection_state::error);
            return;
        }
        // In a short outage nothing is fetched; the first poll with the link up asks again from
        // since_, so the events of the gap are requested then.
        if (!player_.link_up()) return;
        try {
            const auto batch = backend_.lobbies().events_since(player_.player_id(), lobby_id_, since_, backend_.now());
            for (const auto& c : batch.events) {
                // Moves on when an event is taken, not when it arrives, or the next poll would
                // schedule it twice. From 4, a batch with versions 5 and 6 leaves since_ at 6
                // while both still wait in the inbox.
                since_ = std::max(since_, c.version);
                // The inbox must not keep the subscription alive: once its holder drops it, events
                // still waiting do nothing. During the callback the locked pointer keeps the
                // object in existence.
                player_.schedule(backend_.now() + player_.latency(), [weak = std::weak_ptr(self), c] {
                    if (const auto s = weak.lock()) s->arrive(c);
                });
            }
        } catch (const service_error&) {
            enter(event_connection_state::error);
        }
    }

    void start() { state_ = event_connection_state::subscribed; }
    const std::string& lobby_id() const { return lobby_id_; }

private:
    void arrive(const lobby_changes& c) {
        // The subscription may have ended while this event waited in the inbox.
        if (state_ != event_connection_state::subscribed) return;
        if (callbacks_.lobby_changed) callbacks_.lobby_changed(c);
        if (c.lobby_deleted) enter(event_connection_state::unsubscribed);
    }
    // Unsubscribed and error are final, so the callback hears of one ending at most. The state
    // changes before the callback runs, which lets a callback call unsubscribe() again without
    // effect.
    void enter(event_connection_state next) {
        if (state_ == next || state_ == event_connection_state::unsubscribed || state_ == event_connection_state::error) return;
        state_ = next;
        if (callbacks_.connection_state_changed) callbacks_.connection_state_changed(next);
    }

    fake_backend& backend_;
    fake_player& player_;
    std::string lobby_id_;
    std::int64_t since_;
    lobby_event_callbacks callbacks_;
    event_connection_state state_ = event_connection_state::subscribing;
};

fake_player::fake_player(fake_backend& backend, std::string name)
    : backend_(backend), id_("fake-" + std::move(name)), network_(backend, *this) {}

// The manager leaves the relay before the backend forgets the player, while both are still whole.
fake_player::~fake_player() {
    network_.shutdown();
    backend_.forget(*this);
}

void fake_player::set_link_up(bool up) {
    // Repeating the same state must not touch down_since_, or a second "down" would restart the
    // outage that the loss limits are measured from.
    if (up == link_up_) return;
    link_up_ = up;
    if (!up) down_since_ = backend_.now();
}

void fake_player::set_internet(bool on) {
    internet_.set_internet_reachable(on);
    set_link_up(on);
}

// Each due time is raised to that of the last entry, so the back of the inbox holds the latest
// one. If an entry is due at 1.2 s and the latency then drops, a new one due at 1.1 s also waits
// until 1.2 s.
void fake_player::schedule(microseconds due, std::function<void()> arrive) {
    // Arrivals keep the order they were sent in, whatever the latency did meanwhile.
    if (!inbox_.empty()) due = std::max(due, inbox_.back().due);
    inbox_.push_back({due, std::move(arrive)});
}

void fake_player::drop_scheduled() { inbox_.clear(); }

// Expiry runs before the news is collected, so its changes can be picked up in the same poll. With
// no latency, news and answers scheduled here also arrive before the loop ends.
void fake_player::poll() {
    backend_.drop_lost_links();
    backend_.lobbies().expire(backend_.now());
    backend_.relay().expire(backend_.now());
    poll_subscriptions();
    network_.poll();
    while (link_up_ && !inbox_.empty() && inbox_.front().due <= backend_.now()) {
        // Taken out before it runs, because an arrival may itself schedule more or clear the
        // inbox. The loop looks at the link again each time, as an arrival may also take it down.
        auto next = std::move(inbox_.front());
        inbox_.pop_front();
        next.arrive();
    }
}

void fake_player::poll_subscriptions() {
    std::erase_if(subscriptions_, [](const auto& w) { return w.expired(); });
    for (const auto& w : subscriptions_) {
        if (const auto s = w.lock()) s->take_news(s);
    }
}

// An unreachable service, a link down or a missing sign-in fails the result at once, without
// latency. A link that goes down later only holds the request or its answer in the inbox until it
// is up again.
template <class T, class Op>
pending<T> fake_player::serve(Op operation) {
    completion<T> done(backend_.queue());
    if (backend_.service_lost() || !link_up_) {
        done.fail(std::make_exception_ptr(service_error(
            link_up_ ? service_failure::service_unavailable : service_failure::network, "the service cannot be reached")));
        return done.result();
    }
    if (!signed_in_) {
        done.fail(std::make_exception_ptr(service_error(service_failure::not_signed_in, "sign in first")));
        return done.result();
    }
    // The service acts when the request arrives; the answer takes as long again.
    const microseconds arrives = backend_.now() + latency_;
    // Fixed at the time of the call, so a late poll adds no second delay. With 100 ms latency a
    // call at 0 runs at 100 and is answered at 200; a first poll at 300 does both.
    const microseconds answered = arrives + latency_;
    schedule(arrives, [this, done, answered, operation = std::move(operation)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                operation();
                schedule(answered, [done]() mutable { done.succeed(); });
            } else {
                // The operation runs here, while the closure is being built, so what it throws
                // reaches the catch below and travels back with the same delay as a value.
                schedule(answered, [done, value = operation()]() mutable { done.succeed(std::move(value)); });
            }
        } catch (...) {
            schedule(answered, [done, error = std::current_exception()]() mutable { done.fail(error); });
        }
    });
    return done.result();
}

// Does not use serve(), which would refuse a player who has not signed in yet.
pending<void> fake_player::initialize() {
    completion<void> done(backend_.queue());
    if (backend_.service_lost() || !link_up_) {
        done.fail(std::make_exception_ptr(service_error(service_failure::network, "the service cannot be reached")));
    } else {
        done.succeed();
    }
    return done.result();
}

pending<void> fake_player::sign_in_anonymously() {
    const bool was = signed_in_;
    signed_in_ = true;  // the call below needs it; a failure takes it back
    // The operation is empty and cannot throw, so a failure can only be the immediate one, which
    // the next line sees. An earlier sign-in survives it.
    pending<void> result = serve<void>([] {});
    if (!was && result.failed()) signed_in_ = false;
    return result;
}

pending<lobby> fake_player::create_lobby(std::string name, int max_players, create_lobby_options options) {
    return serve<lobby>([this, name = std::move(name), max_players, options = std::move(options)]() mutable {
        return backend_.lobbies().create(id_, name, max_players, std::move(options), backend_.now());
    });
}

pending<lobby> fake_player::quick_join(std::vector<query_filter> filters, lobby_player joining) {
    return serve<lobby>([this, filters = std::move(filters), joining = std::move(joining)]() mutable {
        return backend_.lobbies().quick_join(id_, filters, std::move(joining), backend_.now());
    });
}

pending<lobby> fake_player::update_lobby(std::string lobby_id, update_lobby_options options) {
    return serve<lobby>([this, lobby_id = std::move(lobby_id), options = std::move(options)] {
        return backend_.lobbies().update_lobby(id_, lobby_id, options, backend_.now());
    });
}

pending<lobby> fake_player::update_player(std::string lobby_id, std::string player_id, update_player_options options) {
    return serve<lobby>([this, lobby_id = std::move(lobby_id), player_id = std::move(player_id),
                         options = std::move(options)]() mutable {
        return backend_.lobbies().update_player(id_, lobby_id, player_id, std::move(options), backend_.now());
    });
}

pending<void> fake_player::remove_player(std::string lobby_id, std::string player_id) {
    return serve<void>([this, lobby_id = std::move(lobby_id), player_id = std::move(player_id)] {
        backend_.lobbies().remove_player(id_, lobby_id, player_id, backend_.now());
    });
}

pending<void> fake_player::delete_lobby(std::string lobby_id) {
    return serve<void>([this, lobby_id = std::move(lobby_id)] { backend_.lobbies().delete_lobby(id_, lobby_id, backend_.now()); });
}

pending<void> fake_player::send_heartbeat(std::string lobby_id) {
    return serve<void>([this, lobby_id = std::move(lobby_id)] { backend_.lobbies().heartbeat(id_, lobby_id, backend_.now()); });
}

// The events fetched by this check are thrown away, and none are lost: the subscription starts
// from the same version. If current is at 7 and the lobby at 9, the first poll after start() asks
// for 8 and 9 again.
pending<std::shared_ptr<lobby_events>> fake_player::subscribe(const lobby& current, lobby_event_callbacks callbacks) {
    using result = std::shared_ptr<lobby_events>;
    auto events = std::make_shared<fake_lobby_events>(backend_, *this, current.id, current.version, std::move(callbacks));
    // Asking for the events at once checks membership, as the first poll of the real client does.
    const pending<srv::lobby_event_batch> checked = serve<srv::lobby_event_batch>([this, id = current.id, since = current.version] {
        return backend_.lobbies().events_since(id_, id, since, backend_.now());
    });
    return then<result>(backend_.queue(), checked, [this, events, id = current.id](const srv::lobby_event_batch&) -> result {
        // Looked up when the answer is in, not at the call, so of two overlapping requests for one
        // lobby the first to get here wins. Subscriptions that have ended do not count.
        for (const auto& w : subscriptions_) {
            const auto s = w.lock();
            if (s && s != events && s->state() == event_connection_state::subscribed && s->lobby_id() == id)
                throw service_error(service_failure::already_subscribed, "already subscribed to " + id);
        }
        events->start();
        // Held weakly here, so the caller's pointer decides how long the subscription lasts.
        subscriptions_.push_back(events);
        return events;
    });
}

// The ticket's key is what the network manager later hands to the backend in start_host(), or in
// start_client() for an allocation that was joined.
pending<relay_allocation> fake_player::create_allocation(int max_connections) {
    return serve<relay_allocation>([this, max_connections] {
        const srv::relay_ticket t = backend_.relay().create_allocation(id_, max_connections, backend_.now());
        return relay_allocation{t.allocation_id, "fake-relay", 1, t.key, t.max_connections};
    });
}

pending<std::string> fake_player::get_join_code(std::string allocation_id) {
    return serve<std::string>([this, allocation_id = std::move(allocation_id)] { return backend_.relay().join_code(id_, allocation_id); });
}

pending<relay_allocation> fake_player::join_allocation(std::string join_code) {
    // A malformed code fails before serve() is reached, so it gives invalid_argument even with the
    // link down or before sign-in.
    if (!is_join_code(join_code)) {
        return failed_pending<relay_allocation>(
            backend_.queue(), std::make_exception_ptr(service_error(service_failure::invalid_argument, "not a join code")));
    }
    return serve<relay_allocation>([this, join_code = std::move(join_code)] {
        const srv::relay_ticket t = backend_.relay().join(id_, join_code);
        return relay_allocation{t.allocation_id, "fake-relay", 1, t.key, t.max_connections};
    });
}

}  // namespace plat
