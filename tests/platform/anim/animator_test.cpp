/*
 * Pins down how the animator picks its state, advances its time and poses the bones. Direct plays
 * and triggers only ask for a state; an update, called by hand or by the runner's frame loop, acts
 * on the request and writes the pose. Tests use update(0) to apply a request without moving time,
 * and longer steps to watch fades and speed. Poses are read back from the rig's bones, with angles
 * that follow from clips one second long.
 */
#include "platform/anim/animator.h"
#include "platform/core/headless_runner.h"
#include "support/platform/log_capture.h"
#include "support/platform/test_rig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::test_rig;

constexpr float tolerance = 1e-3f;

struct animator_fixture : ::testing::Test {
    // The runner comes first because the rig's object lives in its engine, and the reference comes
    // last because it binds to the rig's animator.
    plat::headless_runner runner;
    test_rig rig{runner.engine().create_object("model")};
    plat::animator& anim = rig.anim;
};

TEST_F(animator_fixture, PlayPosesAStateAtANormalisedTime) {
    struct play_case {
        const char* state;
        float normalized_time;
        float arm_degrees;
        float hips_height;
        float normalized_after;
    };
    // Swing reaches 45 degrees halfway, so 1.25 wraps to 0.25 and gives 22.5, while fall at 3.0
    // stays at its end, -90. The reported time is not wrapped or clamped: it still reads 1.25 and
    // 3.0. Only the negative start is changed, to 0.
    const std::vector<play_case> cases = {
        {"swing", 0.5f, 45.0f, 0.0f, 0.5f},
        {"swing", -1.0f, 0.0f, 0.0f, 0.0f},    // from the start
        {"swing", 1.25f, 22.5f, 0.0f, 1.25f},  // a looping clip starts over
        {"fall", 0.5f, -45.0f, 0.0f, 0.5f},
        {"fall", 3.0f, -90.0f, 0.0f, 3.0f},  // one that does not loop holds its end
        {"lift", 0.5f, 0.0f, 1.0f, 0.5f},    // the arm, not keyed, goes back to rest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.normalized_time));
        anim.play(c.state, c.normalized_time);
        anim.update(0.0f);
        EXPECT_EQ(anim.current_state_hash(), plat::animator::string_to_hash(c.state));
        EXPECT_NEAR(rig.arm_angle_degrees(), c.arm_degrees, tolerance);
        EXPECT_NEAR(rig.hips_height(), c.hips_height, tolerance);
        EXPECT_NEAR(anim.current_normalized_time(), c.normalized_after, tolerance);
        EXPECT_FALSE(anim.in_transition());
    }
    // These read the state left by the last case, so a new case added at the end of the table
    // changes what they must expect.
    EXPECT_FLOAT_EQ(anim.current_clip_length(), 1.0f);
    EXPECT_EQ(anim.current_clip()->name, "lift");
}

TEST_F(animator_fixture, APlayTakesEffectAtTheNextUpdateAndAnUnknownStateIsRefused) {
    anim.play("swing", 0.5f);
    EXPECT_EQ(anim.current_state_hash(), plat::animator::string_to_hash("Idle"));
    anim.update(0.0f);
    EXPECT_NEAR(rig.arm_angle_degrees(), 45.0f, tolerance);

    test_support::log_capture log;
    anim.play("Gallop", 0.0f);
    anim.update(0.0f);
    EXPECT_TRUE(log.contains("no state"));
    EXPECT_EQ(anim.current_state_hash(), plat::animator::string_to_hash("swing"));
    EXPECT_NEAR(rig.arm_angle_degrees(), 45.0f, tolerance);
}

// The fade lasts 0.5 s, taken here in two steps of 0.25 s. The new state's clock runs during the
// fade, so when it ends swing is already at 0.5 s and the arm at 45 degrees.
TEST_F(animator_fixture, ATriggerMovesToItsStateWithACrossFade) {
    anim.update(0.0f);
    anim.set_trigger("swing");
    anim.update(0.0f);
    EXPECT_EQ(anim.current_state_hash(), plat::animator::string_to_hash("swing"))
        << "the destination is current from the moment the transition fires";
    EXPECT_TRUE(anim.in_transition());
    EXPECT_NEAR(rig.arm_angle_degrees(), 0.0f, tolerance);

    anim.update(0.25f);
    // Halfway through the fade: half of swing at 0.25 s (22.5) over the rest pose (0).
    EXPECT_NEAR(rig.arm_angle_degrees(), 11.25f, 0.05f);
    EXPECT_NEAR(anim.current_normalized_time(), 0.25f, tolerance);

    anim.update(0.25f);
    EXPECT_FALSE(anim.in_transition());
    EXPECT_NEAR(rig.arm_angle_degrees(), 45.0f, tolerance);
}

// The unused Idle trigger outlives the move to lift and, at the next update, pulls the animator
// back to Idle, even though the fade has only just begun. Later a reset trigger and a name that no
// state answers to both leave Idle playing through a whole second.
TEST_F(animator_fixture, TriggersStaySetUntilTakenOrReset) {
    const int idle = plat::animator::string_to_hash("Idle");
    const int lift = plat::animator::string_to_hash("lift");
    anim.set_trigger("Idle");
    anim.update(0.0f);
    EXPECT_FALSE(anim.in_transition()) << "no transition into the state already playing";

    anim.set_trigger("lift");
    anim.update(0.0f);
    EXPECT_EQ(anim.current_state_hash(), lift);
    anim.update(0.0f);
    EXPECT_EQ(anim.current_state_hash(), idle) << "the trigger that led nowhere was still set";

    anim.set_trigger("lift");
    anim.reset_trigger("lift");
    anim.set_trigger("Dance");
    anim.update(1.0f);
    EXPECT_EQ(anim.current_state_hash(), idle);
}

TEST_F(animator_fixture, TheLoopPlaysBySpeedUntilStopped) {
    anim.play("swing", 0.0f);
    anim.set_speed(2.0f);
    // One frame of 0.1 s at speed 2 plays 0.2 s of a one-second clip, and 0.2 of 90 degrees is 18.
    runner.run_frames(1, 0.1);
    EXPECT_NEAR(anim.current_normalized_time(), 0.2f, tolerance);
    EXPECT_NEAR(rig.arm_angle_degrees(), 18.0f, tolerance);

    anim.set_speed(0.0f);
    runner.run_frames(2, 0.1);
    EXPECT_NEAR(anim.current_normalized_time(), 0.2f, tolerance) << "speed 0 holds the pose";

    // The speed goes back to 1 first, so that only stop() can be what holds the time in the next
    // frames.
    anim.set_speed(1.0f);
    anim.stop();
    runner.run_frames(3, 0.1);
    EXPECT_NEAR(anim.current_normalized_time(), 0.2f, tolerance);
    anim.play("swing", 0.5f);
    anim.update(0.0f);
    EXPECT_NEAR(rig.arm_angle_degrees(), 45.0f, tolerance) << "a stopped animator still poses";
    runner.run_frames(2, 0.1);
    EXPECT_NEAR(anim.current_normalized_time(), 0.5f, tolerance);

    plat::scene_object& copy = runner.engine().instantiate(rig.root);
    auto* copied = copy.get_component<plat::animator>();
    EXPECT_TRUE(copied->playing()) << "copies of a stopped model play";
    runner.run_frames(1, 0.1);
    EXPECT_EQ(copied->current_state_hash(), plat::animator::string_to_hash("Idle"));
    EXPECT_NEAR(copied->current_normalized_time(), 0.1f, tolerance);
}

// Idle and fall are both still set when the model is hidden. Had either trigger survived, the
// update after play("lift") would start a fade out of lift, and the current state and
// in_transition() would show it.
TEST_F(animator_fixture, AModelShownAgainStartsOverWithoutItsOldTriggers) {
    anim.set_trigger("Idle");  // leads nowhere while Idle plays, so it stays set
    anim.play("swing", 0.5f);
    anim.set_trigger("fall");
    rig.root.set_active(false);
    rig.root.set_active(true);
    anim.play("lift", 0.5f);
    anim.update(0.0f);
    EXPECT_EQ(anim.current_state_hash(), plat::animator::string_to_hash("lift"));
    EXPECT_FALSE(anim.in_transition());
    EXPECT_NEAR(rig.hips_height(), 1.0f, tolerance);
}

TEST_F(animator_fixture, ACopyAnimatesItsOwnBones) {
    anim.play("swing", 0.5f);
    anim.update(0.0f);
    plat::scene_object& copy = runner.engine().instantiate(rig.root);
    auto* copied = copy.get_component<plat::animator>();
    ASSERT_NE(copied, nullptr);
    copied->play("fall", 0.5f);
    copied->update(0.0f);
    EXPECT_NEAR(rig.arm_angle_degrees(), 45.0f, tolerance);
    const plat::quat r = copy.find_child("hips/arm")->transform().local_rotation();
    // For a turn about z alone, the quaternion holds z = sin(a/2) and w = cos(a/2), so twice
    // atan2(z, w) gives back the signed angle: -22.5 doubled is -45.
    EXPECT_NEAR(glm::degrees(2.0f * std::atan2(r.z, r.w)), -45.0f, tolerance);
}

}  // namespace
