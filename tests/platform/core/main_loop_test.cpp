/*
 * Pins down what one pass of the main loop does: the order of its steps, how many fixed steps a
 * frame takes, and how the game, unscaled and real clocks advance. The headless runner supplies
 * each frame's length by hand, so the expected counts follow from arithmetic and not from the
 * speed of the machine. Recorder components and small callbacks append to a shared list of
 * strings, which is then compared with the expected order.
 */
#include "platform/core/headless_runner.h"
#include "platform/core/waits.h"
#include "support/platform/call_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using test_support::call_recorder;

// Passes through both kinds of wait in each frame, so it marks where the loop resumes routines
// waiting for the next frame and where it resumes those waiting for the end. It holds a reference
// to the list, which must outlive the engine.
plat::routine note_steps(std::vector<std::string>& calls) {
    while (true) {
        co_await plat::next_frame{};
        calls.push_back("routine");
        co_await plat::end_of_frame{};
        calls.push_back("end of frame");
    }
}

TEST(MainLoop, RunsTheStepsOfAFrameInOrder) {
    std::vector<std::string> calls;
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    e.on_input([&] { calls.push_back("input"); });
    // Added before the draw step, still run after it.
    e.on_render([&] { calls.push_back("render"); });
    e.on_draw([&] { calls.push_back("draw"); });
    e.create_object("a").add_component<call_recorder>(calls, "a");
    e.start_routine(note_steps(calls));
    // A warm-up frame: it takes the awake and start calls out of the way, so that the list after
    // the clear shows an ordinary frame.
    runner.run_frames(1, 0.02);
    calls.clear();
    runner.run_frames(1, 0.02);
    const std::vector<std::string> expected = {"input", "a fixed", "a update", "routine",
                                               "a late", "draw", "render", "end of frame"};
    EXPECT_EQ(calls, expected);
}

TEST(MainLoop, AwakeOnAddStartBeforeTheFirstStepAndNothingWhileDisabled) {
    std::vector<std::string> calls;
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    auto& on = e.create_object("on").add_component<call_recorder>(calls, "on");
    auto& off = e.create_object("off").add_component<call_recorder>(calls, "off");
    // Disabling comes after add_component, so awake has already run for both; start and the steps
    // are what the disabled one misses.
    off.set_enabled(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"on awake", "off awake"}));
    EXPECT_TRUE(on.is_awake());
    calls.clear();
    runner.run_frames(1, 0.01);  // no fixed step is due yet
    EXPECT_EQ(calls, (std::vector<std::string>{"on start", "on update", "on late"}));
    EXPECT_FALSE(off.has_started());
    off.set_enabled(true);
    calls.clear();
    // The second 0.01 s completes one fixed step of 0.02 s. The late starter still gets its start
    // call before any fixed step of that frame.
    runner.run_frames(1, 0.01);
    EXPECT_EQ(calls, (std::vector<std::string>{"off start", "on fixed", "off fixed", "on update",
                                               "off update", "on late", "off late"}));
}

TEST(MainLoop, TakesAsManyFixedStepsAsElapsedGameTimeAsks) {
    struct frame_case {
        double seconds;
        int fixed_steps;
    };
    // Fixed step 0.02 s; the remainder carries over to the next frame.
    const std::vector<frame_case> frames = {{0.03, 1}, {0.01, 1}, {0.05, 2}, {0.001, 0},
                                            {0.019, 1}, {0.02, 1}, {0.0, 0}, {0.1, 5}};
    std::vector<std::string> calls;
    plat::headless_runner runner;
    auto& rec = runner.engine().create_object("r").add_component<call_recorder>(calls, "r");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Reset for each frame, so the count is that of one frame and not a running total.
        rec.fixed_steps = 0;
        runner.run_frames(1, frames[i].seconds);
        EXPECT_EQ(rec.fixed_steps, frames[i].fixed_steps) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(rec.fixed_delta_seen, 0.02f) << "the frame time inside a fixed step is the step";
}

TEST(MainLoop, ALongStallIsCappedSoFixedStepsCannotPileUp) {
    std::vector<std::string> calls;
    plat::headless_runner runner;
    auto& rec = runner.engine().create_object("r").add_component<call_recorder>(calls, "r");
    runner.run_frames(1, 5.0);
    const plat::game_time& t = runner.engine().time();
    // 1/3 divided by 0.02 is 16.7, so 16 whole steps. Without the cap, 5 s would ask for 250.
    EXPECT_EQ(rec.fixed_steps, 16);  // 1/3 s of game time at most, in steps of 0.02 s
    EXPECT_NEAR(t.delta_time(), 1.0f / 3.0f, 1e-6f);
    // The cap applies to game time alone; the unscaled and real clocks report the full five
    // seconds.
    EXPECT_FLOAT_EQ(t.unscaled_delta_time(), 5.0f);
    EXPECT_FLOAT_EQ(t.real_time_since_startup(), 5.0f);
}

TEST(MainLoop, AFrameOnAStillClockStillHasAFrameTimeUnlessTimeStandsStill) {
    plat::headless_runner runner;
    plat::game_time& t = runner.engine().time();
    runner.run_frames(1, 0.0);
    // A frame of zero length gets a small positive delta, so code dividing by it does not divide
    // by zero. That does not hold at time scale 0, where the delta is exactly zero.
    EXPECT_FLOAT_EQ(t.delta_time(), static_cast<float>(plat::minimum_delta_time));
    runner.run_frames(1, 0.05);
    EXPECT_FLOAT_EQ(t.delta_time(), 0.05f) << "the floor adds nothing to a real frame";
    ASSERT_TRUE(t.set_time_scale(0.0));
    runner.run_frames(1, 0.05);
    EXPECT_FLOAT_EQ(t.delta_time(), 0.0f);
}

TEST(MainLoop, FixedStepIsASetting) {
    std::vector<std::string> calls;
    plat::headless_runner runner({.fixed_step = 0.05});
    auto& rec = runner.engine().create_object("r").add_component<call_recorder>(calls, "r");
    runner.run_frames(1, 0.1);
    EXPECT_EQ(rec.fixed_steps, 2);
    // A new step length applies from the next frame on: 0.1 s takes two steps of 0.05, then four
    // of 0.025.
    EXPECT_TRUE(runner.engine().time().set_fixed_delta_time(0.025));
    rec.fixed_steps = 0;
    runner.run_frames(1, 0.1);
    EXPECT_EQ(rec.fixed_steps, 4);
}

TEST(MainLoop, ClocksKeepGameUnscaledAndRealTimeApart) {
    plat::headless_runner runner;
    plat::game_time& t = runner.engine().time();
    runner.run_frames(2, 0.1);
    ASSERT_TRUE(t.set_time_scale(0.5));
    runner.run_frames(1, 0.1);
    EXPECT_FLOAT_EQ(t.delta_time(), 0.05f);
    // Two frames at full speed give 0.2 s, and the third at half speed adds 0.05. The unscaled
    // clock counts all three in full and reaches 0.3.
    EXPECT_FLOAT_EQ(t.time(), 0.25f);
    EXPECT_FLOAT_EQ(t.unscaled_delta_time(), 0.1f);
    EXPECT_FLOAT_EQ(t.unscaled_time(), 0.3f);
    EXPECT_FLOAT_EQ(t.real_time_since_startup(), 0.3f);
    EXPECT_EQ(t.frame_count(), 3u);
    // Moves the clock without running a frame, so just the real-time reading changes.
    runner.clock().advance(0.05);
    EXPECT_FLOAT_EQ(t.real_time_since_startup(), 0.35f) << "real time reads the clock live";
}

TEST(MainLoop, RefusesClockSettingsThatMakeNoSense) {
    plat::headless_runner runner;
    plat::game_time& t = runner.engine().time();
    // NaN is tried as well because a check such as "less than zero" is false for it and would let
    // it in.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(t.set_time_scale(-1.0));
    EXPECT_FALSE(t.set_time_scale(nan));
    EXPECT_FALSE(t.set_fixed_delta_time(0.0));
    EXPECT_FALSE(t.set_fixed_delta_time(nan));
    EXPECT_FALSE(t.set_maximum_delta_time(-0.1));
    // A refused setting returns false and leaves the previous value in force, here the defaults.
    EXPECT_FLOAT_EQ(t.time_scale(), 1.0f);
    EXPECT_FLOAT_EQ(t.fixed_delta_time(), 0.02f);
}

TEST(MainLoop, RunUntilStopsWhenTheConditionHoldsOrAtTheFrameLimit) {
    plat::headless_runner runner;
    const plat::game_time& t = runner.engine().time();
    EXPECT_TRUE(runner.run_until([&] { return t.frame_count() == 4; }, 0.1, 10));
    EXPECT_EQ(t.frame_count(), 4u);
    // The limit counts the frames of this call, not the engine's total: three more frames after
    // the fourth end at 7.
    EXPECT_FALSE(runner.run_until([] { return false; }, 0.1, 3));
    EXPECT_EQ(t.frame_count(), 7u);
}

}  // namespace
