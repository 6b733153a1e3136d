#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace plat {

// Work for the main thread. Any thread may post; the main loop drains the queue once a
// frame, so completions of asynchronous work always run on the main thread between
// component callbacks.
class main_thread_queue {
public:
    void post(std::function<void()> job);

    // Runs the queued jobs and the jobs they post in turn, up to a bound of rounds so a
    // job that keeps re-posting itself cannot hang the frame. Returns the jobs run.
    int drain();

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> jobs_;
};

}  // namespace plat
