/*
 * Checks how a playable graph takes over an animator's pose and gives it back. The fixture wires
 * two paused clip nodes into one mixer whose output drives the test rig, then each test sets node
 * times and input weights and reads the arm angle and hips height. Weights and times change the
 * pose only once the graph is evaluated or the animator updated, so each check follows such a
 * call.
 */
#include "platform/anim/animation_graph.h"
#include "platform/anim/animator.h"
#include "platform/core/headless_runner.h"
#include "support/platform/test_rig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using test_support::test_rig;

constexpr float tolerance = 1e-3f;

// A graph driving the rig as the baked transitions use one: a ten-input mixer with
// paused clip nodes made from the state just played.
struct graph_fixture : ::testing::Test {
    graph_fixture() {
        output = graph.create_output("Animation", rig.anim);
        mixer = graph.create_mixer(10);
        graph.set_source(output, mixer);
        swing = clip_of_state("swing", 1);
        lift = clip_of_state("lift", 2);
    }
    // A requested state becomes current only at an update, so the zero-length update must come
    // before current_clip() is read; without it the node would get the clip of the state before.
    // The animator is left in the last state loaded, lift.
    plat::clip_playable clip_of_state(const char* state, int input) {
        rig.anim.play(state, 0.0f);
        rig.anim.update(0.0f);
        const plat::clip_playable node = graph.create_clip(rig.anim.current_clip());
        graph.pause(node);
        graph.connect(node, mixer, input);
        return node;
    }
    // Members are built in this order: the rig needs the runner's engine, and the constructor body
    // needs the rig and the graph.
    plat::headless_runner runner;
    test_rig rig{runner.engine().create_object("model")};
    plat::animation_graph graph{"transitions"};
    plat::animation_output output;
    plat::animation_mixer mixer;
    plat::clip_playable swing;
    plat::clip_playable lift;
};

TEST_F(graph_fixture, MixerWeightsBlendTwoClips) {
    struct blend_case {
        float swing_weight;
        float lift_weight;
        float arm_degrees;
        float hips_height;
    };
    // Swing at 0.5 s turns the arm 45 degrees; lift at 0.5 s raises the hips by 1. Each
    // clip holds the bone it does not key at rest.
    const std::vector<blend_case> cases = {
        {1.0f, 0.0f, 45.0f, 0.0f},
        {0.5f, 0.5f, 22.5f, 0.5f},
        {0.0f, 1.0f, 0.0f, 1.0f},
        {0.25f, 0.25f, 22.5f, 0.5f},  // weights count relative to their sum
    };
    graph.set_time(swing, 0.5f);
    graph.set_time(lift, 0.5f);
    // In the last case the weights add up to 0.5, so each clip counts 0.25 / 0.5 = half, the same
    // pose as with 0.5 and 0.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.swing_weight);
        graph.set_input_weight(mixer, 1, c.swing_weight);
        graph.set_input_weight(mixer, 2, c.lift_weight);
        graph.evaluate(0.0f);
        EXPECT_NEAR(rig.arm_angle_degrees(), c.arm_degrees, tolerance);
        EXPECT_NEAR(rig.hips_height(), c.hips_height, tolerance);
    }
}

// Swing and fall turn the arm opposite ways, so the sign alone tells whether the graph (45) or the
// animator's own state (-45) is showing.
TEST_F(graph_fixture, WithEveryWeightZeroTheAnimatorsOwnStateShows) {
    rig.anim.play("fall", 0.5f);
    graph.set_time(swing, 0.5f);
    graph.set_input_weight(mixer, 1, 1.0f);
    rig.anim.update(0.0f);
    EXPECT_NEAR(rig.arm_angle_degrees(), 45.0f, tolerance) << "a weighted graph shows instead";

    graph.set_input_weight(mixer, 1, 0.0f);
    graph.evaluate(0.0f);
    EXPECT_NEAR(rig.arm_angle_degrees(), -45.0f, tolerance);
    rig.anim.update(0.0f);
    EXPECT_NEAR(rig.arm_angle_degrees(), -45.0f, tolerance);
}

TEST_F(graph_fixture, PausedClipNodesKeepTheirTimeAndPlayingOnesMoveOn) {
    graph.set_time(swing, 0.25f);
    graph.set_time(lift, 0.25f);
    graph.play(lift);
    graph.evaluate(0.5f);
    EXPECT_FLOAT_EQ(graph.time(swing), 0.25f);
    EXPECT_FLOAT_EQ(graph.time(lift), 0.75f);
}

// The calls after destroy() use the old handles on purpose: the weight of 1 must no longer reach
// the rig, which shows fall at -45 and not swing at 45.
TEST_F(graph_fixture, ADestroyedGraphLeavesTheAnimatorToItself) {
    graph.set_time(swing, 0.5f);
    graph.set_input_weight(mixer, 1, 1.0f);
    graph.destroy();
    EXPECT_FALSE(graph.valid());
    graph.set_input_weight(mixer, 1, 1.0f);
    graph.evaluate(0.0f);
    rig.anim.play("fall", 0.5f);
    rig.anim.update(0.0f);
    EXPECT_NEAR(rig.arm_angle_degrees(), -45.0f, tolerance);
}

}  // namespace
