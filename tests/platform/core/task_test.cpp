/*
 * Exercises the coroutine types: tasks that return a value to whoever awaits them, routines
 * started on an engine or a component, and the completion and pending pair through which other
 * code finishes an operation. A test starts coroutines, advances them with run_frames and reads
 * the results from its own locals, which the coroutines reach by reference or pointer and which
 * must stay valid meanwhile. Finishing an operation does not run the code waiting for it; that
 * code resumes on the main loop in a later frame. A failure takes the same way and surfaces as an
 * exception at the co_await.
 */
#include "platform/core/headless_runner.h"
#include "platform/core/waits.h"
#include "support/platform/log_capture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Seconds per frame. The expectations here count frames, so they do not depend on this length.
constexpr double frame = 0.1;

plat::task<int> value_after_frames(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await plat::next_frame{};
    co_return value;
}

// The second step is created after the first has finished, so the waits add up: 1 + 2 = 3 frames,
// for a value of 20 + 22 = 42.
plat::task<int> sum_of_two_steps() {
    auto first = value_after_frames(1, 20);
    const int a = co_await first;
    auto second = value_after_frames(2, 22);
    const int b = co_await second;
    co_return a + b;
}

// Reference parameters of a coroutine are not copied into its frame, so the caller's variables
// have to live as long as it runs.
plat::routine keep_result(plat::engine& e, int& result, std::uint64_t& at) {
    auto sum = sum_of_two_steps();
    result = co_await sum;
    at = e.time().frame_count();
}

TEST(Task, NestedTasksHandBackTheirValueAfterTheirWaits) {
    plat::headless_runner runner;
    int result = 0;
    std::uint64_t at = 0;
    runner.engine().start_routine(keep_result(runner.engine(), result, at));
    runner.run_frames(5, frame);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(at, 3u);
}

plat::task<int> failing_task() {
    // Suspends first, so that the throw happens in a later frame and not inside the call that
    // starts the task.
    co_await plat::next_frame{};
    throw std::runtime_error("the service is down");
}

plat::routine catch_task_failure(std::string& caught) {
    auto work = failing_task();
    try {
        co_await work;
        // Tells a missing exception from a routine that did not resume at all, which would leave
        // caught untouched.
        caught = "no failure";
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}

plat::routine catch_pending_failure(plat::pending<int> op, std::string& caught) {
    try {
        co_await op;
        caught = "no failure";
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}

TEST(Task, FailureArrivesAsAnExceptionAtTheAwait) {
    plat::headless_runner runner;
    std::string from_task;
    runner.engine().start_routine(catch_task_failure(from_task));

    plat::completion<int> op(runner.engine().main_thread());
    std::string from_pending;
    runner.engine().start_routine(catch_pending_failure(op.result(), from_pending));
    // Fails before a frame has run. The message becomes the what() of a std::runtime_error in the
    // waiting routine.
    op.fail("no reply");

    runner.run_frames(2, frame);
    EXPECT_EQ(from_task, "the service is down");
    EXPECT_EQ(from_pending, "no reply");
}

TEST(Task, AnUncaughtFailureOfAStartedTaskIsLogged) {
    test_support::log_capture log;
    plat::headless_runner runner;
    // Nobody awaits this task, so its exception has no caller to reach and ends up in the log. The
    // lambda must not capture: the closure is a temporary, gone before the coroutine resumes.
    runner.engine().start_task([]() -> plat::task<> {
        auto work = failing_task();
        co_await work;
    }());
    runner.run_frames(2, frame);
    EXPECT_TRUE(log.contains("the service is down"));
}

plat::routine record_when_done(plat::pending<int> op, plat::engine& e, int& value,
                               std::uint64_t& at) {
    value = co_await op;
    at = e.time().frame_count();
}

TEST(Task, APendingOperationResumesOnTheLoopNotInsideTheCompletingCall) {
    plat::headless_runner runner;
    plat::completion<int> op(runner.engine().main_thread());
    int value = 0;
    std::uint64_t at = 0;
    int callbacks = 0;
    // Adding up values shows both how often callbacks ran and with what: 7 after one call, 14
    // after the late one, and an 8 would show in the sum.
    op.result().on_completed([&](const plat::pending<int>& p) { callbacks += p.value(); });
    runner.engine().start_routine(record_when_done(op.result(), runner.engine(), value, at));
    runner.run_frames(2, frame);
    // Two frames have run by now. The value is recorded here, but the routine and the callback
    // wait for the third.
    op.succeed(7);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(callbacks, 0);
    op.succeed(8);  // only the first completion counts
    runner.run_frames(1, frame);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(at, 3u);
    EXPECT_EQ(callbacks, 7);

    // A callback attached after the end still runs, once, on the loop.
    op.result().on_completed([&](const plat::pending<int>& p) { callbacks += p.value(); });
    EXPECT_EQ(callbacks, 7);
    runner.run_frames(1, frame);
    EXPECT_EQ(callbacks, 14);
}

plat::routine note_thread(plat::pending<int> op, std::thread::id& resumed_on) {
    co_await op;
    resumed_on = std::this_thread::get_id();
}

TEST(Task, WorkFinishedOnAnotherThreadResumesOnTheMainThread) {
    plat::headless_runner runner;
    plat::completion<int> op(runner.engine().main_thread());
    std::thread::id resumed_on;
    runner.engine().start_routine(note_thread(op.result(), resumed_on));
    // The worker does not complete op itself but posts a function that the main loop runs.
    // Capturing op by value gives that function its own handle, independent of the worker's.
    std::thread worker([&runner, op]() mutable {
        runner.engine().main_thread().post([op]() mutable { op.succeed(5); });
    });
    // Joining before the frame makes sure the function is queued when the loop runs.
    worker.join();
    runner.run_frames(1, frame);
    EXPECT_EQ(resumed_on, std::this_thread::get_id());
}

// A local of this type shows from outside when a suspended coroutine's frame is destroyed, because
// its locals go with it.
struct guard {
    bool* destroyed;
    ~guard() { *destroyed = true; }
};

class loader : public plat::component {
public:
    plat::pending<int> source;
    // The coroutines below dereference these pointers unchecked, so they have to be set before
    // either one is started.
    bool* guard_destroyed = nullptr;
    bool* resumed = nullptr;
    int* frames_counted = nullptr;

    plat::task<> wait_for_source() {
        guard g{guard_destroyed};
        co_await source;
        *resumed = true;
    }
    plat::routine count_frames() {
        // Has no exit of its own; it ends when its owner is destroyed.
        while (true) {
            co_await plat::next_frame{};
            ++*frames_counted;
        }
    }
};

TEST(Task, DestroyingTheOwnerEndsItsRoutinesAndTasksForGood) {
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    plat::completion<int> op(e.main_thread());
    bool resumed = false;
    bool guard_destroyed = false;
    int frames_counted = 0;

    plat::scene_object& holder = e.create_object("holder");
    loader& l = holder.add_component<loader>();
    l.source = op.result();
    l.resumed = &resumed;
    l.frames_counted = &frames_counted;
    l.guard_destroyed = &guard_destroyed;
    l.start_task(l.wait_for_source());
    l.start_routine(l.count_frames());
    runner.run_frames(2, frame);
    EXPECT_FALSE(guard_destroyed);
    EXPECT_EQ(frames_counted, 2);

    e.destroy(holder);
    EXPECT_EQ(e.routine_count(), 2u) << "destruction waits for the frame's safe point";
    runner.run_frames(1, frame);
    EXPECT_EQ(e.routine_count(), 0u);
    // Still 2 after a third frame: a routine is not resumed in the frame that removes its owner.
    EXPECT_EQ(frames_counted, 2);
    EXPECT_TRUE(guard_destroyed) << "the task's frame went with its owner";

    // Completes an operation whose waiting coroutine no longer exists. Three frames give a wrongly
    // queued resumption time to show.
    op.succeed(1);
    runner.run_frames(3, frame);
    EXPECT_FALSE(resumed);
}

}  // namespace
