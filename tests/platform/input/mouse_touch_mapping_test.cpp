/*
 * Checks how mouse, wheel and keyboard input turns into touches: one finger for the left button, a
 * two-finger pinch for the wheel, and a two-finger twist for the right button or ctrl with the
 * left. A test injects events, calls sample() to turn them into one frame's touches, and then
 * reads the result. Phases and finger distances carry over from one sample to the next, so each
 * table case starts with a fresh plat::input. Expected sizes are computed from the constants of
 * plat::mouse_touch_mapping.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using plat::mouse_button;
using plat::touch_phase;
using plat::vec2;
using mapping = plat::mouse_touch_mapping;

// Reads touches 0 and 1, so callers first assert that there are two.
float finger_distance(const plat::input& in) {
    return glm::length(in.get_touch(1).position - in.get_touch(0).position);
}

// Angle of the line from touch 0 to touch 1, where 0 means that touch 1 lies straight to the
// right. atan2 answers between -180 and 180, so an expected angle has to stay in that range.
float finger_angle_degrees(const plat::input& in) {
    const vec2 d = in.get_touch(1).position - in.get_touch(0).position;
    return std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
}

struct wheel_case {
    const char* name;
    // One inner list per frame, one number per wheel event: {{1, 1}} is two events in one frame,
    // {{1}, {1}, {-3}} is three frames with a sum of -1.
    std::vector<std::vector<float>> steps_per_frame;
    float distance_after;  // the frame after the last steps
};

TEST(MouseToTouch, TheWheelPinchesAroundThePointerByAFixedDistanceAStep) {
    const float start = mapping::pinch_start_distance;
    const float step = mapping::pinch_distance_per_step;
    // Steps add up across frames, so 1, 1 and -3 end at start - step. The -100 case would carry
    // the fingers past each other and has to stop at the minimum distance.
    const std::vector<wheel_case> cases = {
        {"one step away spreads the fingers", {{1}}, start + step},
        {"one step toward closes them", {{-1}}, start - step},
        {"steps of one frame add up", {{1, 1}}, start + 2 * step},
        {"a fine step moves a fraction", {{0.25f}}, start + 0.25f * step},
        {"steps of later frames go on", {{1}, {1}, {-3}}, start - step},
        {"the fingers never cross", {{-100}}, mapping::pinch_minimum_distance},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::input in;
        in.inject_mouse_move({640, 360});
        for (const auto& frame : c.steps_per_frame) {
            for (float s : frame) in.inject_mouse_wheel(s);
            in.sample();
        }
        ASSERT_EQ(in.touch_count(), 2);
        // The steps show in full one frame after they were sampled, so the distance is read after
        // this extra sample without new wheel events.
        in.sample();
        ASSERT_EQ(in.touch_count(), 2);
        EXPECT_NEAR(finger_distance(in), c.distance_after, 1e-3f);
        EXPECT_NEAR(finger_angle_degrees(in), 0.0f, 1e-3f);
        const vec2 centre = 0.5f * (in.get_touch(0).position + in.get_touch(1).position);
        EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
        // The fingers lie to the left and right of the mouse, but the pointer stays on the mouse
        // itself and counts as pressed during the pinch.
        EXPECT_EQ(in.pointer_position(), vec2(640, 360));
        EXPECT_TRUE(in.pointer_down());
    }
}

TEST(MouseToTouch, APinchBeginsThenMovesThenHoldsAndLiftsAfterTheWheelStops) {
    plat::input in;
    in.inject_mouse_move({100, 100});
    in.inject_mouse_wheel(1);
    std::vector<touch_phase> seen;
    for (int frame = 0; frame < mapping::pinch_hold_frames + 2; ++frame) {
        in.sample();
        // An empty frame has no touch to read a phase from, so cancelled marks it in the list.
        seen.push_back(in.touch_count() ? in.get_touch(0).phase : touch_phase::cancelled);
        if (in.touch_count() == 2) {
            EXPECT_EQ(in.get_touch(1).phase, in.get_touch(0).phase);
        }
    }
    std::vector<touch_phase> expected = {touch_phase::began, touch_phase::moved};
    // Began and moved count toward the hold, and resize fills up the rest. A hold of 5 would give
    // began, moved, three stationary, ended and the empty frame: 7 entries, matching the 5 + 2
    // samples. Below 2, resize would cut the list instead.
    expected.resize(mapping::pinch_hold_frames, touch_phase::stationary);
    expected.push_back(touch_phase::ended);
    expected.push_back(touch_phase::cancelled);  // no touch left
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(in.pointer_down());
}

struct twist_case {
    const char* name;
    mouse_button button;
    bool control;
    // Mouse movement in pixels after the press. Just the x part twists, so {40, 300} expects the
    // same angle as {40, 0} would.
    vec2 drag;
    float angle_degrees;
};

TEST(MouseToTouch, ASidewaysDragWithTheRightButtonOrCtrlLeftTwistsTwoFingers) {
    const float per_pixel = mapping::twist_degrees_per_pixel;
    const std::vector<twist_case> cases = {
        {"right, no drag", mouse_button::right, false, {0, 0}, 0.0f},
        {"right, to the right", mouse_button::right, false, {40, 0}, 40 * per_pixel},
        {"right, to the left", mouse_button::right, false, {-120, 0}, -120 * per_pixel},
        {"right, up and down does not twist", mouse_button::right, false, {40, 300}, 40 * per_pixel},
        {"left with ctrl", mouse_button::left, true, {200, 0}, 200 * per_pixel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::input in;
        const vec2 press{500, 300};
        in.inject_mouse_move(press);
        // Injected ahead of the button, so that the press finds ctrl already held.
        if (c.control) in.inject_key(plat::key::left_control, true);
        in.inject_mouse_button(c.button, true);
        // This sample puts the fingers down at the press point, and the drag follows in a sample
        // of its own. That way the test sees a beginning at angle 0 before the turn.
        in.sample();
        ASSERT_EQ(in.touch_count(), 2);
        EXPECT_EQ(in.get_touch(0).phase, touch_phase::began);
        in.inject_mouse_move(press + c.drag);
        in.sample();
        ASSERT_EQ(in.touch_count(), 2);
        EXPECT_NEAR(finger_angle_degrees(in), c.angle_degrees, 1e-3f);
        // The fingers sit on opposite sides of a circle around the press point, so they stay two
        // radii apart and their centre does not follow the mouse.
        EXPECT_NEAR(finger_distance(in), 2 * mapping::twist_radius, 1e-3f);
        const vec2 centre = 0.5f * (in.get_touch(0).position + in.get_touch(1).position);
        EXPECT_NEAR(glm::length(centre - press), 0.0f, 1e-3f);

        // Ctrl is still held in the last case, so letting go of the button is enough to end the
        // twist.
        in.inject_mouse_button(c.button, false);
        in.sample();
        // A lifted finger is still listed in the frame in which it ends, so its phase can be read
        // here.
        EXPECT_EQ(in.get_touch(0).phase, touch_phase::ended);
        EXPECT_EQ(in.get_touch(1).phase, touch_phase::ended);
        EXPECT_FALSE(in.pointer_down());
    }
}

TEST(MouseToTouch, TheLeftButtonIsOneFingerThatFollowsTheMouse) {
    plat::input in;
    in.inject_mouse_move({10, 20});
    // Moving the mouse with no button down makes no touch.
    in.sample();
    EXPECT_EQ(in.touch_count(), 0);
    EXPECT_FALSE(in.pointer_down());
    in.inject_mouse_button(mouse_button::left, true);
    in.sample();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.get_touch(0).phase, touch_phase::began);
    EXPECT_EQ(in.get_touch(0).position, vec2(10, 20));
    in.inject_mouse_move({30, 25});
    in.sample();
    EXPECT_EQ(in.get_touch(0).phase, touch_phase::moved);
    // The movement since the previous sample: (30, 25) - (10, 20).
    EXPECT_EQ(in.get_touch(0).delta_position, vec2(20, 5));
    EXPECT_EQ(in.pointer_position(), vec2(30, 25));
    in.inject_mouse_wheel(1);  // no pinch while a finger is down
    in.inject_mouse_button(mouse_button::right, true);  // nor a twist
    in.sample();
    EXPECT_EQ(in.touch_count(), 1);
    in.inject_mouse_button(mouse_button::left, false);
    // The right button is still down, but the finger belongs to the left one and ends with it.
    in.sample();
    EXPECT_EQ(in.get_touch(0).phase, touch_phase::ended);
}

struct gesture_case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // gets the input to act on as its argument.
    void (*press)(plat::input&);
    int fingers;
    bool gesture;
};

TEST(MouseToTouch, OnlyThePinchAndTwistFingersAreMarkedAsGestures) {
    const std::vector<gesture_case> cases = {
        {"the wheel's pinch", [](plat::input& in) { in.inject_mouse_wheel(1); }, 2, true},
        {"the right button's twist", [](plat::input& in) { in.inject_mouse_button(mouse_button::right, true); }, 2,
         true},
        {"ctrl and the left button's twist",
         [](plat::input& in) {
             in.inject_key(plat::key::left_control, true);
             in.inject_mouse_button(mouse_button::left, true);
         },
         2, true},
        {"the left button's finger", [](plat::input& in) { in.inject_mouse_button(mouse_button::left, true); }, 1,
         false},
        {"a real finger", [](plat::input& in) { in.inject_finger_down(7, {200, 200}, 3); }, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::input in;
        in.inject_mouse_move({200, 200});
        c.press(in);
        // Two samples, so the mark is checked when a touch begins and again in the frame after.
        for (int frame = 0; frame < 2; ++frame) {
            in.sample();
            ASSERT_EQ(in.touch_count(), c.fingers);
            for (const plat::touch& t : in.touches()) EXPECT_EQ(t.gesture, c.gesture);
        }
    }
}

TEST(MouseToTouch, APressDuringAPinchLiftsThePinchFirstAndItsFingerGoesDownTheFrameAfter) {
    plat::input in;
    in.inject_mouse_move({100, 100});
    in.inject_mouse_wheel(1);
    in.sample();
    // Takes the pinch past its first frame, so the press below interrupts one that is under way.
    in.sample();
    // Injected once and not repeated. The press has to be remembered through the frame that lifts
    // the pinch, since the finger goes down in the next sample without a new event.
    in.inject_mouse_button(mouse_button::left, true);
    in.sample();
    ASSERT_EQ(in.touch_count(), 2);
    EXPECT_EQ(in.get_touch(0).phase, touch_phase::ended);
    // The gap between the two gestures: the pointer reads as up for one frame, which keeps the new
    // finger from looking like a continuation of the pinch.
    EXPECT_FALSE(in.pointer_down());
    in.sample();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.get_touch(0).phase, touch_phase::began);
    EXPECT_EQ(in.get_touch(0).position, vec2(100, 100));
}

}  // namespace
