/*
 * Collects jobs under a mutex and runs them in rounds on the thread that drains. Jobs posted
 * during a round wait for the next one.
 */
#include "platform/core/main_thread_queue.h"

#include "platform/core/log.h"

#include <exception>
#include <string>
#include <utility>

namespace plat {

namespace {

constexpr int max_rounds_per_drain = 16;

void run_job(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& e) {
        // A failing job is logged here, so the rest of its batch still runs.
        log_error(std::string("main thread job failed: ") + e.what());
    } catch (...) {
        log_error("main thread job failed with an unknown exception");
    }
}

}  // namespace

void main_thread_queue::post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

int main_thread_queue::drain() {
    int ran = 0;
    for (int round = 0; round < max_rounds_per_drain; ++round) {
        std::deque<std::function<void()>> batch;
        {
            // The lock covers only the swap: a job that posts takes the same mutex and would
            // otherwise deadlock.
            std::lock_guard lock(mutex_);
            batch.swap(jobs_);
        }
        if (batch.empty()) break;
        for (const auto& job : batch) run_job(job);
        ran += static_cast<int>(batch.size());
    }
    return ran;
}

}  // namespace plat
