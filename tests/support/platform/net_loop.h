#pragma once

#include "platform/core/main_thread_queue.h"
#include "platform/core/pending.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace test_support {

// A stand-in for the engine loop in network tests: each turn polls the clients, then
// runs what their replies queued for the main thread. Every wait is bounded in time.
class net_loop {
public:
    plat::main_thread_queue& queue() { return queue_; }
    void poll_with(std::function<void()> poll) { polls_.push_back(std::move(poll)); }

    void turn() {
        for (const auto& p : polls_) p();
        queue_.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    bool run_until(const std::function<bool()>& condition, double seconds = 10.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            turn();
        }
        return true;
    }

    void run_for(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) turn();
    }

    // The value of a finished operation; the test fails when it does not finish in time.
    template <class T>
    bool wait(const plat::pending<T>& p, double seconds = 10.0) {
        return run_until([&] { return p.done(); }, seconds);
    }

    // The value of an operation that must succeed in time; the test fails otherwise.
    template <class T>
    auto value_of(const plat::pending<T>& p, double seconds = 10.0) {
        EXPECT_TRUE(wait(p, seconds) && p.succeeded()) << p.error_message();
        return p.succeeded() ? p.value() : std::decay_t<decltype(p.value())>{};
    }

private:
    plat::main_thread_queue queue_;
    std::vector<std::function<void()>> polls_;
};

}  // namespace test_support
