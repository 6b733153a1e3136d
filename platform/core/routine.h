#pragma once

#include "platform/core/strand.h"
#include "platform/core/task.h"

#include <coroutine>
#include <memory>
#include <utility>

namespace plat {

// A coroutine run by the main loop: it pauses with co_await on the waits of waits.h, on
// tasks and on pending operations, and resumes in a later frame. Start it with
// component::start_routine (it then ends with its object) or engine::start_routine.
// It runs at once up to its first wait.
class [[nodiscard]] routine {
public:
    struct promise_type : detail::strand_promise {
        routine get_return_object() {
            return routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {
            if (strand_) strand_->error = std::current_exception();
        }
    };

    routine(routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    routine& operator=(routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    routine(const routine&) = delete;
    routine& operator=(const routine&) = delete;
    ~routine() { reset(); }

    // Hands the frame to the scheduler.
    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

private:
    explicit routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// A routine that awaits the task to its end; a failure is logged as the routine's.
routine routine_of(task<> work);

// Refers to a started routine; harmless to use after the routine has ended.
class routine_handle {
public:
    routine_handle() = default;
    explicit routine_handle(std::weak_ptr<detail::strand> s) : strand_(std::move(s)) {}

    bool running() const;
    // Ends the routine; a routine stopping itself ends at its next wait.
    void stop();

private:
    std::weak_ptr<detail::strand> strand_;
};

}  // namespace plat
