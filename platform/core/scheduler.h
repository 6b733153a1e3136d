#pragma once

#include "platform/core/game_time.h"
#include "platform/core/routine.h"
#include "platform/core/strand.h"

#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace plat {

// Runs routines: resumes each strand whose wait is over, once per sweep, in the order
// the routines were started. Waits that suspend resume in a later frame, except a wait
// for the end of the frame and a finished pending operation.
class scheduler {
public:
    explicit scheduler(const game_time& time) : time_(time) {}
    ~scheduler() { stop_all(); }
    scheduler(const scheduler&) = delete;
    scheduler& operator=(const scheduler&) = delete;

    // With an owner life token, the routine never resumes once its owner is gone.
    routine_handle start(routine r, std::weak_ptr<const void> owner_life, bool owned);
    void stop(detail::strand& s);
    void stop_all();

    // The routine step of the frame, and the end-of-frame step.
    void sweep_frame();
    void sweep_end_of_frame();

    std::size_t routine_count() const;

    void wait_next_frame(detail::strand& s, std::coroutine_handle<> h);
    void wait_game_time(detail::strand& s, std::coroutine_handle<> h, microseconds duration);
    void wait_real_time(detail::strand& s, std::coroutine_handle<> h, microseconds duration);
    void wait_condition(detail::strand& s, std::coroutine_handle<> h, std::function<bool()> condition);
    void wait_end_of_frame(detail::strand& s, std::coroutine_handle<> h);
    void wait_external(detail::strand& s, std::coroutine_handle<> h);
    // An external wait is over; the strand resumes at the next routine step.
    static void wake(detail::strand& s);

private:
    void suspend(detail::strand& s, std::coroutine_handle<> h, detail::wait_kind kind);
    void sweep(bool end_of_frame);
    bool is_due(detail::strand& s, bool end_of_frame);
    void resume(detail::strand& s);
    void finish(detail::strand& s);
    void destroy_frames(detail::strand& s);
    void forget_finished();

    const game_time& time_;
    std::vector<std::shared_ptr<detail::strand>> strands_;
    bool in_end_of_frame_ = false;
    int sweep_depth_ = 0;
};

}  // namespace plat
