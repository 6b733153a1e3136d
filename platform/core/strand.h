#pragma once

#include "platform/core/clock.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace plat {

class scheduler;

namespace detail {

enum class wait_kind { none, next_frame, game_time, real_time, condition, end_of_frame, external, ready };

// One started routine together with every task it is awaiting: only the innermost
// coroutine of the chain is ever suspended, so the chain waits for one thing at a time.
// Stopping the strand destroys the routine's frame, which destroys the awaited tasks'
// frames with it.
struct strand : std::enable_shared_from_this<strand> {
    scheduler* owner_scheduler = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;
    std::weak_ptr<const void> owner_life;
    bool owned = false;

    wait_kind wait = wait_kind::none;
    microseconds due = 0;
    std::uint64_t since_frame = 0;
    bool since_end_of_frame = false;
    std::function<bool()> condition;

    std::exception_ptr error;
    bool running = false;
    bool stop_requested = false;
    bool finished = false;
};

// Every coroutine that may wait on the scheduler carries the strand it runs on.
struct strand_promise {
    strand* strand_ = nullptr;
};

}  // namespace detail
}  // namespace plat
