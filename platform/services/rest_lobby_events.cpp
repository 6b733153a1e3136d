/*
 * Follows one lobby by long polling. A first poll that asks for no wait settles the subscription;
 * from then on a good reply goes through take(), which hands new changes to the callbacks, and
 * poll_on() sends the next request. since_ carries the last delivered version from one request to
 * the next, while state_ decides whether the loop goes on. The object must already be owned by a
 * shared_ptr when start() runs, because the reply handlers take shared and weak pointers to it.
 */
#include "platform/services/rest_lobby_events.h"

#include "platform/services/protocol/lobby_json.h"
#include "platform/services/protocol/service_error.h"
#include "platform/services/rest_services.h"

#include <utility>

namespace plat {

using nlohmann::json;

rest_lobby_events::rest_lobby_events(rest_services& owner, std::weak_ptr<const void> owner_alive, std::string lobby_id,
                                     std::int64_t since, lobby_event_callbacks callbacks)
    : owner_(owner), owner_alive_(std::move(owner_alive)), lobby_id_(std::move(lobby_id)), since_(since),
      callbacks_(std::move(callbacks)) {}

pending<json> rest_lobby_events::poll_once(int wait_seconds) {
    const std::string path = "/v1/lobbies/" + lobby_id_ + "/events?since=" + std::to_string(since_) +
                             "&wait=" + std::to_string(wait_seconds);
    // The client's limit is the normal one plus the wait, 10 + 20 = 30 seconds with the default
    // settings, so a poll held for its full time is not cut off early.
    return owner_.call("GET", path, nullptr, owner_.settings().call_timeout_seconds + wait_seconds);
}

pending<std::shared_ptr<lobby_events>> rest_lobby_events::start() {
    completion<std::shared_ptr<lobby_events>> done(owner_.queue());
    // This handler holds a strong pointer because the caller has none until done succeeds.
    poll_once(0).on_completed([self = shared_from_this(), done](const pending<json>& reply) mutable {
        if (reply.failed()) {
            self->enter(event_connection_state::error);
            try {
                std::rethrow_exception(reply.error());
            } catch (const service_error& e) {
                // Only lost connections are renamed to event_connection_error; other reasons reach
                // the caller unchanged.
                const bool lost = e.reason() == service_failure::network || e.reason() == service_failure::timed_out;
                done.fail(std::make_exception_ptr(
                    service_error(lost ? service_failure::event_connection_error : e.reason(), e.what())));
            } catch (...) {
                done.fail(std::current_exception());
            }
            return;
        }
        self->enter(event_connection_state::subscribed);
        done.succeed(self);
        if (self->take(reply.value())) self->poll_on();
    });
    return done.result();
}

void rest_lobby_events::unsubscribe() {
    if (state_ == event_connection_state::unsubscribed || state_ == event_connection_state::error) return;
    enter(event_connection_state::unsubscribed);
}

void rest_lobby_events::poll_on() {
    if (owner_alive_.expired() || state_ != event_connection_state::subscribed) return;
    // The weak pointer lets a dropped subscription die while its poll is still held.
    poll_once(owner_.settings().event_wait_seconds).on_completed([weak = weak_from_this()](const pending<json>& reply) {
        const auto self = weak.lock();
        if (!self || self->owner_alive_.expired() || self->state_ != event_connection_state::subscribed) return;
        if (reply.failed()) {
            self->failed(reply.error());
            return;
        }
        self->failures_ = 0;
        if (self->take(reply.value())) self->poll_on();
    });
}

bool rest_lobby_events::take(const json& reply) {
    try {
        for (const auto& e : reply.at("events")) {
            const lobby_changes changes = changes_from_json(e);
            // With since_ at 7, a repeated event 7 is skipped and event 8 is delivered and becomes
            // the next since.
            if (changes.version <= since_) continue;
            since_ = changes.version;
            if (callbacks_.lobby_changed) callbacks_.lobby_changed(changes);
            if (changes.lobby_deleted) {
                enter(event_connection_state::unsubscribed);
                return false;
            }
            if (state_ != event_connection_state::subscribed) return false;
        }
    } catch (const std::exception&) {
        failed(std::current_exception());
        return false;
    }
    return state_ == event_connection_state::subscribed;
}

void rest_lobby_events::failed(const std::exception_ptr& why) {
    // A lobby that ended with a restart of the services will not come back: no retries.
    bool ended = false;
    try {
        std::rethrow_exception(why);
    } catch (const service_error& e) {
        ended = e.reason() == service_failure::services_restarted;
    } catch (...) {
    }
    // With a limit of 3, two failed requests in a row lead to another poll and the third ends the
    // subscription.
    if (ended || ++failures_ >= owner_.settings().event_failures_before_error) {
        enter(event_connection_state::error);
        return;
    }
    poll_on();
}

void rest_lobby_events::enter(event_connection_state next) {
    if (state_ == next) return;
    // The state changes before the callback, so a handler that reads it or unsubscribes sees the
    // new one.
    state_ = next;
    if (callbacks_.connection_state_changed) callbacks_.connection_state_changed(next);
}

}  // namespace plat
