/*
 * Drives coroutine routines on strands. Starting one runs it at once up to its first wait; the
 * wait methods note on the strand what it waits for, and the two sweeps resume the strands whose
 * wait is over. A resumed routine then waits again, ends or is stopped. Finished strands stay in
 * the list until a sweep or stop_all drops them, so other code tests the finished flag. Stopping
 * destroys the routine's frame, and destructors there may call back into the scheduler.
 */
#include "platform/core/scheduler.h"

#include "platform/core/log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace plat {

using detail::strand;
using detail::wait_kind;

// The strand can outlive its routine until a sweep drops it, so a live pointer alone does not mean
// running.
bool routine_handle::running() const {
    const auto s = strand_.lock();
    return s && !s->finished;
}

void routine_handle::stop() {
    if (const auto s = strand_.lock()) s->owner_scheduler->stop(*s);
}

routine_handle scheduler::start(routine r, std::weak_ptr<const void> owner_life, bool owned) {
    auto s = std::make_shared<strand>();
    auto h = r.release();
    if (!h) {
        log_error("started an empty routine");
        return {};
    }
    s->owner_scheduler = this;
    s->root = h;
    s->current = h;
    s->owner_life = std::move(owner_life);
    s->owned = owned;
    h.promise().strand_ = s.get();
    strands_.push_back(s);
    resume(*s);
    return routine_handle(s);
}

void scheduler::stop(strand& s) {
    if (s.finished) return;
    // A running coroutine must not be destroyed from inside itself; resume sees the flag once the
    // routine suspends and destroys the frames then.
    if (s.running) {
        s.stop_requested = true;
        return;
    }
    destroy_frames(s);
}

void scheduler::stop_all() {
    // Destroying a frame may start or stop other routines; go until none is left.
    while (!strands_.empty()) {
        auto all = std::move(strands_);
        strands_.clear();
        for (const auto& s : all) stop(*s);
    }
}

void scheduler::sweep_frame() { sweep(false); }
void scheduler::sweep_end_of_frame() { sweep(true); }

std::size_t scheduler::routine_count() const {
    return static_cast<std::size_t>(std::count_if(strands_.begin(), strands_.end(),
                                                  [](const auto& s) { return !s->finished; }));
}

void scheduler::suspend(strand& s, std::coroutine_handle<> h, wait_kind kind) {
    s.current = h;
    s.wait = kind;
    s.since_frame = time_.frame_count();
    s.since_end_of_frame = in_end_of_frame_;
}

void scheduler::wait_next_frame(strand& s, std::coroutine_handle<> h) {
    suspend(s, h, wait_kind::next_frame);
}

void scheduler::wait_game_time(strand& s, std::coroutine_handle<> h, microseconds duration) {
    suspend(s, h, wait_kind::game_time);
    s.due = time_.game_now() + duration;
}

void scheduler::wait_real_time(strand& s, std::coroutine_handle<> h, microseconds duration) {
    suspend(s, h, wait_kind::real_time);
    s.due = time_.real_now() + duration;
}

void scheduler::wait_condition(strand& s, std::coroutine_handle<> h,
                               std::function<bool()> condition) {
    suspend(s, h, wait_kind::condition);
    s.condition = std::move(condition);
}

void scheduler::wait_end_of_frame(strand& s, std::coroutine_handle<> h) {
    suspend(s, h, wait_kind::end_of_frame);
}

void scheduler::wait_external(strand& s, std::coroutine_handle<> h) {
    suspend(s, h, wait_kind::external);
}

void scheduler::wake(strand& s) {
    // Only an external wait can be woken, so a late wake of a stopped strand, whose wait is none,
    // changes nothing.
    if (s.wait == wait_kind::external) s.wait = wait_kind::ready;
}

void scheduler::sweep(bool end_of_frame) {
    in_end_of_frame_ = end_of_frame;
    ++sweep_depth_;
    // Routines started during the sweep are appended and looked at too; they have run
    // up to their first wait already, which cannot be due before the next frame.
    for (std::size_t i = 0; i < strands_.size(); ++i) {
        // A copy, not a reference: a resumed routine may start others and reallocate strands_, or
        // empty it through stop_all.
        const std::shared_ptr<strand> s = strands_[i];
        if (s->finished || s->running) continue;
        // A token that was never set also counts as expired, so the owned flag tells a routine
        // without an owner from one whose owner is gone.
        if (s->owned && s->owner_life.expired()) {
            stop(*s);
            continue;
        }
        if (is_due(*s, end_of_frame)) resume(*s);
    }
    --sweep_depth_;
    in_end_of_frame_ = false;
    forget_finished();
}

bool scheduler::is_due(strand& s, bool end_of_frame) {
    const bool later_frame = time_.frame_count() > s.since_frame;
    switch (s.wait) {
        case wait_kind::next_frame: return !end_of_frame && later_frame;
        case wait_kind::game_time: return !end_of_frame && later_frame && time_.game_now() >= s.due;
        case wait_kind::real_time: return !end_of_frame && later_frame && time_.real_now() >= s.due;
        case wait_kind::condition:
            if (end_of_frame || !later_frame) return false;
            try {
                return s.condition();
            } catch (const std::exception& e) {
                log_error(std::string("routine condition failed: ") + e.what());
                stop(s);
                return false;
            }
        // A wait begun in the routine step of frame 7 ends at frame 7's end-of-frame sweep. One
        // begun during that sweep has the flag set and waits for frame 8's, so a loop of such
        // waits runs once a frame.
        case wait_kind::end_of_frame: return end_of_frame && (later_frame || !s.since_end_of_frame);
        case wait_kind::ready: return !end_of_frame;
        case wait_kind::external:
        case wait_kind::none: return false;
    }
    return false;
}

void scheduler::resume(strand& s) {
    // Keep the strand alive even if the routine stops everything while it runs.
    const auto keep = s.shared_from_this();
    // Cleared before the resume, because the routine's next suspension writes its new wait into
    // the same fields.
    s.wait = wait_kind::none;
    s.condition = nullptr;
    s.running = true;
    s.current.resume();
    s.running = false;
    if (s.root.done()) {
        finish(s);
    } else if (s.stop_requested) {
        destroy_frames(s);
    }
}

void scheduler::finish(strand& s) {
    const std::exception_ptr error = std::exchange(s.error, nullptr);
    destroy_frames(s);
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log_error(std::string("routine failed: ") + e.what());
    } catch (...) {
        log_error("routine failed with an unknown exception");
    }
}

void scheduler::destroy_frames(strand& s) {
    if (s.finished) return;
    // Marked finished and cut from its root before the destroy, so a destructor in the frame that
    // stops this strand again returns early instead of destroying it twice.
    s.finished = true;
    s.condition = nullptr;
    s.wait = wait_kind::none;
    const std::coroutine_handle<> root = std::exchange(s.root, {});
    s.current = {};
    if (root) root.destroy();
}

void scheduler::forget_finished() {
    // A nested sweep must not erase entries, since the outer one is still walking strands_ by
    // index.
    if (sweep_depth_ > 0) return;
    std::erase_if(strands_, [](const auto& s) { return s->finished; });
}

}  // namespace plat
