/*
 * Checks when routines resume and how they end, with the frame counter as the measure. Test
 * coroutines wait in one particular way and then write down the frame number or bump a counter
 * through a reference. Starting a routine runs it straight away up to its first wait, so work
 * before that wait is done before any frame has run. Later tests stop routines by handle, from
 * outside and from within, and let one fail beside a healthy one.
 */
#include "platform/core/headless_runner.h"
#include "platform/core/waits.h"
#include "support/platform/log_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double frame = 0.1;

// The wait is copied into the coroutine, so a temporary can be passed in. The engine and the
// counter are held by reference and must outlive the routine.
template <class Wait>
plat::routine note_frame_after(Wait wait, plat::engine& e, std::uint64_t& resumed_at) {
    co_await wait;
    resumed_at = e.time().frame_count();
}

struct wait_case {
    const char* name;
    // A function and not a ready routine, because each case builds its own engine and the routine
    // must be made for that one.
    std::function<plat::routine(plat::engine&, std::uint64_t&)> start;
    std::uint64_t frames_later;
};

// Started between frame 2 and frame 3, at game time 0.2 s, with frames of 0.1 s.
TEST(Routine, ResumesAfterExactlyTheRightNumberOfFrames) {
    const std::vector<wait_case> cases = {
        {"next frame", [](auto& e, auto& at) { return note_frame_after(plat::next_frame{}, e, at); }, 1},
        {"end of frame", [](auto& e, auto& at) { return note_frame_after(plat::end_of_frame{}, e, at); }, 1},
        {"0 s", [](auto& e, auto& at) { return note_frame_after(plat::wait_seconds(0), e, at); }, 1},
        {"0.3 s", [](auto& e, auto& at) { return note_frame_after(plat::wait_seconds(0.3), e, at); }, 3},
        {"0.3f s", [](auto& e, auto& at) { return note_frame_after(plat::wait_seconds(0.3f), e, at); }, 3},
        {"0.25 s", [](auto& e, auto& at) { return note_frame_after(plat::wait_seconds(0.25), e, at); }, 3},
        {"1 s", [](auto& e, auto& at) { return note_frame_after(plat::wait_seconds(1.0), e, at); }, 10},
        {"real 0.3 s", [](auto& e, auto& at) { return note_frame_after(plat::wait_real_seconds(0.3), e, at); }, 3},
        {"negative", [](auto& e, auto& at) { return note_frame_after(plat::wait_seconds(-5), e, at); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::headless_runner runner;
        runner.run_frames(2, frame);
        std::uint64_t resumed_at = 0;
        runner.engine().start_routine(c.start(runner.engine(), resumed_at));
        // Twelve frames are more than the longest wait of ten needs.
        runner.run_frames(12, frame);
        EXPECT_EQ(resumed_at, 2 + c.frames_later);
    }
}

TEST(Routine, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    plat::headless_runner runner;
    ASSERT_TRUE(runner.engine().time().set_time_scale(0.5));
    std::uint64_t game_at = 0;
    std::uint64_t real_at = 0;
    runner.engine().start_routine(note_frame_after(plat::wait_seconds(1.0), runner.engine(), game_at));
    runner.engine().start_routine(
        note_frame_after(plat::wait_real_seconds(1.0), runner.engine(), real_at));
    // At half speed a frame adds 0.05 s of game time, so one game second takes 20 frames, while a
    // real second takes 10. Running 25 leaves room for both.
    runner.run_frames(25, frame);
    EXPECT_EQ(real_at, 10u);
    EXPECT_EQ(game_at, 20u);
}

// The flag is captured by reference, so changes made by the test between frames are seen whenever
// the condition is checked again.
plat::routine wait_for_flag(const bool& flag, plat::engine& e, std::uint64_t& resumed_at) {
    co_await plat::wait_until([&flag] { return flag; });
    resumed_at = e.time().frame_count();
}

TEST(Routine, WaitUntilGoesOnAtOnceOrInTheFrameTheConditionHolds) {
    plat::headless_runner runner;
    bool flag = true;
    // Starts at 99 because the frame counter is still 0; a start value of 0 would hide a routine
    // that never got past its wait.
    std::uint64_t resumed_at = 99;
    runner.engine().start_routine(wait_for_flag(flag, runner.engine(), resumed_at));
    EXPECT_EQ(resumed_at, 0u) << "a condition that already holds does not wait";

    flag = false;
    resumed_at = 0;
    runner.engine().start_routine(wait_for_flag(flag, runner.engine(), resumed_at));
    runner.run_frames(4, frame);
    EXPECT_EQ(resumed_at, 0u);
    flag = true;
    runner.run_frames(1, frame);
    EXPECT_EQ(resumed_at, 5u);
}

// Counts before it waits, so the count is one more than the number of frames run since the start.
plat::routine count_frames(int& count) {
    while (true) {
        ++count;
        co_await plat::next_frame{};
    }
}

TEST(Routine, ManyRunAtOnceAndEachStopsByItsHandle) {
    plat::headless_runner runner;
    // Sized once and never grown, because the routines hold references to its elements.
    std::vector<int> counts(200, 0);
    std::vector<plat::routine_handle> handles;
    for (int& c : counts) handles.push_back(runner.engine().start_routine(count_frames(c)));
    runner.run_frames(3, frame);
    for (std::size_t i = 0; i < handles.size(); i += 2) handles[i].stop();
    handles[0].stop();  // twice is harmless
    runner.run_frames(3, frame);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Each counts 1 at the start and 3 in the first frames, making 4. The odd ones go on for 3
        // more and reach 7; the even ones were stopped.
        EXPECT_EQ(counts[i], i % 2 == 0 ? 4 : 7) << i;
        EXPECT_EQ(handles[i].running(), i % 2 != 0);
    }
    EXPECT_EQ(runner.engine().routine_count(), 100u);
}

// The handle comes by reference because it is assigned only after start_routine returns. The first
// wait makes sure that has happened before stop() is called on it.
plat::routine stop_self(plat::routine_handle& self, int& steps) {
    co_await plat::next_frame{};
    ++steps;
    self.stop();
    ++steps;  // a routine stopping itself runs on to its next wait
    co_await plat::next_frame{};
    ++steps;
}

TEST(Routine, StoppingItselfEndsAtTheNextWait) {
    plat::headless_runner runner;
    plat::routine_handle self;
    int steps = 0;
    self = runner.engine().start_routine(stop_self(self, steps));
    runner.run_frames(4, frame);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.running());
}

plat::routine fail_after_a_frame() {
    // Waits first, so that the exception is thrown while the loop is running a frame and not
    // inside start_routine.
    co_await plat::next_frame{};
    throw std::runtime_error("broken routine");
}

TEST(Routine, AFailureIsLoggedAndEndsOnlyThatRoutine) {
    test_support::log_capture log;
    plat::headless_runner runner;
    int count = 0;
    runner.engine().start_routine(count_frames(count));
    const plat::routine_handle failing = runner.engine().start_routine(fail_after_a_frame());
    runner.run_frames(3, frame);
    EXPECT_TRUE(log.contains("broken routine"));
    EXPECT_FALSE(failing.running());
    // One count at the start plus three frames: the other routine missed none, not even the frame
    // with the failure.
    EXPECT_EQ(count, 4);
}

}  // namespace
