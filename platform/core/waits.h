#pragma once

#include "platform/core/clock.h"
#include "platform/core/scheduler.h"

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

// What a routine or a task can co_await besides tasks and pending operations. These
// awaitables hold plain values so they are safe as temporaries in a co_await (g++ 12
// destroys such a temporary twice when it has a destructor), and a wait can be kept in a
// field and awaited again. Keep a co_await out of if and while conditions: g++ 12
// miscompiles those; await into a named local first.

namespace plat {

namespace detail {

template <class P>
strand& strand_of(std::coroutine_handle<P> h) {
    return *h.promise().strand_;
}

}  // namespace detail

// Resumes in the routine step of the next frame.
struct next_frame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& s = detail::strand_of(h);
        s.owner_scheduler->wait_next_frame(s, h);
    }
    void await_resume() const noexcept {}
};

// Resumes after the frame is drawn, in the same frame.
struct end_of_frame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& s = detail::strand_of(h);
        s.owner_scheduler->wait_end_of_frame(s, h);
    }
    void await_resume() const noexcept {}
};

// Resumes in the first later frame whose game time (scaled) has moved on by `seconds`.
struct wait_seconds {
    double seconds = 0.0;
    constexpr wait_seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& s = detail::strand_of(h);
        s.owner_scheduler->wait_game_time(s, h, to_microseconds(seconds));
    }
    void await_resume() const noexcept {}
};

// The same in real time, which no time scale changes.
struct wait_real_seconds {
    double seconds = 0.0;
    constexpr wait_real_seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& s = detail::strand_of(h);
        s.owner_scheduler->wait_real_time(s, h, to_microseconds(seconds));
    }
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds, else tests it at the routine step
// of each later frame.
template <class Condition>
struct until {
    Condition condition;
    bool await_ready() { return static_cast<bool>(condition()); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto& s = detail::strand_of(h);
        s.owner_scheduler->wait_condition(s, h, std::function<bool()>(condition));
    }
    void await_resume() const noexcept {}
};

template <class Condition>
until<std::decay_t<Condition>> wait_until(Condition&& condition) {
    return {std::forward<Condition>(condition)};
}

}  // namespace plat
