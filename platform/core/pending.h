#pragma once

#include "platform/core/main_thread_queue.h"
#include "platform/core/scheduler.h"
#include "platform/core/strand.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace plat {

template <class T>
class completion;
template <class T>
class pending;

namespace detail {

template <class T>
using stored_t = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct pending_state {
    main_thread_queue* queue = nullptr;
    bool done = false;
    std::optional<stored_t<T>> value;
    std::exception_ptr error;
    std::vector<std::function<void(const pending<T>&)>> callbacks;
    std::vector<std::weak_ptr<strand>> waiters;
};

}  // namespace detail

// The consumer's side of an asynchronous operation (a content load, a scene load, a
// service call). Poll it, attach completion callbacks, or co_await it from a routine or
// task: the await gives the value or rethrows the failure. Callbacks and resumptions
// always run on the main thread, from the loop's queue, never inside the call that
// completed the operation.
template <class T>
class pending {
public:
    pending() = default;

    bool done() const { return state_ && state_->done; }
    bool succeeded() const { return done() && !state_->error; }
    bool failed() const { return done() && state_->error; }
    std::exception_ptr error() const { return state_ ? state_->error : nullptr; }
    std::string error_message() const;

    // The value of a finished operation; rethrows its failure.
    const detail::stored_t<T>& value() const;

    // Runs once the operation has finished, even when it already has.
    void on_completed(std::function<void(const pending&)> callback) const;

    bool await_ready() const noexcept { return !state_ || state_->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& s = *h.promise().strand_;
        s.owner_scheduler->wait_external(s, h);
        state_->waiters.push_back(s.weak_from_this());
    }
    T await_resume() const {
        if (!state_) throw std::logic_error("awaited an empty pending operation");
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

private:
    friend class completion<T>;
    explicit pending(std::shared_ptr<detail::pending_state<T>> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::pending_state<T>> state_;
};

// The producer's side. Complete it on the main thread; from another thread, post the
// completion to the main thread queue. Only the first completion counts.
template <class T>
class completion {
public:
    explicit completion(main_thread_queue& queue)
        : state_(std::make_shared<detail::pending_state<T>>()) {
        state_->queue = &queue;
    }

    pending<T> result() const { return pending<T>(state_); }

    template <class... V>
    void succeed(V&&... value) {
        if (state_->done) return;
        state_->value.emplace(std::forward<V>(value)...);
        finish();
    }
    void fail(std::exception_ptr error) {
        if (state_->done) return;
        state_->error = error ? error : std::make_exception_ptr(std::runtime_error("failed"));
        finish();
    }
    void fail(const std::string& message) {
        fail(std::make_exception_ptr(std::runtime_error(message)));
    }

private:
    void finish() {
        state_->done = true;
        state_->queue->post([s = state_] { notify(s); });
    }
    static void notify(const std::shared_ptr<detail::pending_state<T>>& s) {
        auto callbacks = std::move(s->callbacks);
        auto waiters = std::move(s->waiters);
        s->callbacks.clear();
        s->waiters.clear();
        const pending<T> finished(s);
        for (const auto& callback : callbacks) callback(finished);
        for (const auto& w : waiters) {
            if (const auto strand = w.lock()) scheduler::wake(*strand);
        }
    }
    std::shared_ptr<detail::pending_state<T>> state_;
};

template <class T>
std::string pending<T>::error_message() const {
    const std::exception_ptr e = error();
    if (!e) return {};
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown failure";
    }
}

template <class T>
const detail::stored_t<T>& pending<T>::value() const {
    if (!done()) throw std::logic_error("value of an unfinished pending operation");
    if (state_->error) std::rethrow_exception(state_->error);
    return *state_->value;
}

template <class T>
void pending<T>::on_completed(std::function<void(const pending&)> callback) const {
    if (!state_) return;
    if (state_->done) {
        state_->queue->post([self = *this, callback = std::move(callback)] { callback(self); });
    } else {
        state_->callbacks.push_back(std::move(callback));
    }
}

}  // namespace plat
