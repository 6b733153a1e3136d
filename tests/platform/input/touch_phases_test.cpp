/*
 * Raw finger, button, key, wheel and text events are injected into plat::input, and each sample()
 * call stands for one frame. Injecting alone is not enough: the tests sample before they read the
 * state. A touch moves through its phases one sample at a time, and when a press and its release
 * arrive together the release waits for the next frame. Mouse buttons make touches too, so they
 * share the touch list with the fingers.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plat::touch_phase;
using plat::vec2;

// The phases in the order of touches(), so one comparison checks the count, the order and the
// phases together.
std::vector<touch_phase> phases(const plat::input& in) {
    std::vector<touch_phase> found;
    for (const auto& t : in.touches()) found.push_back(t.phase);
    return found;
}

TEST(TouchPhases, AFingerBeginsMovesStandsAndEndsInThatOrder) {
    plat::input in;
    in.inject_finger_down(7, {100, 200});
    in.sample();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.get_touch(0).phase, touch_phase::began);
    EXPECT_EQ(in.get_touch(0).delta_position, vec2(0, 0));
    EXPECT_TRUE(in.pointer_down());
    EXPECT_EQ(in.pointer_position(), vec2(100, 200));

    in.inject_finger_move(7, {105, 200});
    // Two moves within a frame become one: the delta runs from the last sampled place, (110, 230)
    // - (100, 200) = (10, 30), not from the move before.
    in.inject_finger_move(7, {110, 230});
    in.sample();
    EXPECT_EQ(in.get_touch(0).phase, touch_phase::moved);
    EXPECT_EQ(in.get_touch(0).delta_position, vec2(10, 30));

    // A sample with nothing injected still changes the state: the finger turns stationary and its
    // delta goes back to zero.
    in.sample();
    EXPECT_EQ(in.get_touch(0).phase, touch_phase::stationary);
    EXPECT_EQ(in.get_touch(0).delta_position, vec2(0, 0));

    // Lifting the finger somewhere new still counts as movement, 120 - 110 = 10. The ended touch
    // stays listed for this one frame, although pointer_down() is already false.
    in.inject_finger_up(7, {120, 230});
    in.sample();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.get_touch(0).phase, touch_phase::ended);
    EXPECT_EQ(in.get_touch(0).delta_position, vec2(10, 0));
    EXPECT_FALSE(in.pointer_down());

    in.sample();
    EXPECT_EQ(in.touch_count(), 0);
    EXPECT_THROW(in.get_touch(0), std::out_of_range);
}

TEST(TouchPhases, ATapShorterThanAFrameStillBeginsAndEnds) {
    plat::input in;
    in.inject_finger_down(1, {10, 10});
    in.inject_finger_up(1, {10, 10});
    in.inject_finger_down(1, {50, 50});  // a second tap of the same finger in the same frame
    in.inject_finger_up(1, {50, 50});
    std::vector<std::vector<touch_phase>> seen;
    std::vector<vec2> where;
    // Four events were queued before the first sample, and they come out one a frame. The fifth
    // frame shows that the list is empty afterwards; vec2(-1) stands in for the position there,
    // since get_touch(0) would throw.
    for (int frame = 0; frame < 5; ++frame) {
        in.sample();
        seen.push_back(phases(in));
        where.push_back(in.touch_count() ? in.get_touch(0).position : vec2(-1));
    }
    const std::vector<std::vector<touch_phase>> expected = {
        {touch_phase::began}, {touch_phase::ended}, {touch_phase::began}, {touch_phase::ended}, {}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(where[0], vec2(10, 10));
    EXPECT_EQ(where[2], vec2(50, 50));
}

TEST(TouchPhases, TwoFingersKeepTheirOrderAndIdsAndTheFirstLeavesItsPlaceToTheSecond) {
    plat::input in;
    in.inject_finger_down(70, {0, 0});
    in.sample();
    in.inject_finger_down(71, {300, 0});
    in.sample();
    ASSERT_EQ(in.touch_count(), 2);
    EXPECT_EQ(phases(in), (std::vector<touch_phase>{touch_phase::stationary, touch_phase::began}));
    // The ids are small numbers given out by plat::input, not the injected 70 and 71.
    EXPECT_EQ(in.get_touch(0).finger_id, 0);
    EXPECT_EQ(in.get_touch(1).finger_id, 1);

    in.inject_finger_up(70, {0, 0});
    in.sample();
    // The first sample shows finger 70 as ended, and the second takes it off the list, which moves
    // finger 71 to index 0.
    in.sample();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.get_touch(0).finger_id, 1);
    EXPECT_EQ(in.pointer_position(), vec2(300, 0));
    // A new finger takes the smallest id free.
    in.inject_finger_down(72, {5, 5});
    in.sample();
    // Index and id part ways here: the new finger is last in the list but gets id 0, which finger
    // 70 left free. Code that follows a finger over several frames has to go by the id.
    EXPECT_EQ(in.get_touch(1).finger_id, 0);
}

TEST(TouchPhases, LosingTheFocusCancelsTouchesAndLetsGoOfButtonsAndKeys) {
    plat::input in;
    in.inject_finger_down(1, {10, 10});
    in.inject_mouse_button(plat::mouse_button::right, true);
    in.inject_key(plat::key::escape, true);
    in.sample();
    ASSERT_EQ(in.touch_count(), 3);  // the finger and the right button's two
    // No release is injected for the finger, the button or the key; losing the focus alone has to
    // end all three.
    in.inject_focus_lost();
    in.sample();
    EXPECT_EQ(phases(in), std::vector<touch_phase>(3, touch_phase::cancelled));
    EXPECT_TRUE(in.mouse_released(plat::mouse_button::right));
    EXPECT_TRUE(in.key_released(plat::key::escape));
    in.sample();
    EXPECT_EQ(in.touch_count(), 0);
    EXPECT_FALSE(in.mouse_held(plat::mouse_button::right));
}

TEST(TouchPhases, ATakenTouchStaysTakenUntilItEnds) {
    plat::input in;
    in.inject_finger_down(1, {10, 10});
    in.sample();
    // Takes the id from the touch, not the number the finger was injected with.
    in.take_touch(in.get_touch(0).finger_id);
    EXPECT_TRUE(in.get_touch(0).taken);
    in.inject_finger_move(1, {20, 10});
    in.sample();
    EXPECT_TRUE(in.get_touch(0).taken);
    in.inject_finger_up(1, {20, 10});
    in.sample();
    EXPECT_TRUE(in.get_touch(0).taken);
    // Lets the ended touch leave the list, so that the next press of the same finger is a new
    // touch and starts out not taken.
    in.sample();
    in.inject_finger_down(1, {10, 10});
    in.sample();
    EXPECT_FALSE(in.get_touch(0).taken);
}

TEST(MouseButtons, PressHoldAndReleaseEachShowInTheirFrameEvenWithinOneFrame) {
    plat::input in;
    in.inject_mouse_button(plat::mouse_button::middle, true);
    in.inject_mouse_button(plat::mouse_button::middle, false);
    in.inject_key(plat::key::escape, true);
    in.inject_key(plat::key::escape, false);
    in.sample();
    // Press and release came before the same sample, yet the button counts as held for this whole
    // frame. The release shows only in the next one, so code that polls once a frame misses
    // neither.
    EXPECT_TRUE(in.mouse_pressed(plat::mouse_button::middle));
    EXPECT_TRUE(in.mouse_held(plat::mouse_button::middle));
    EXPECT_FALSE(in.mouse_released(plat::mouse_button::middle));
    EXPECT_TRUE(in.back_pressed());
    in.sample();
    EXPECT_FALSE(in.mouse_pressed(plat::mouse_button::middle));
    EXPECT_FALSE(in.mouse_held(plat::mouse_button::middle));
    EXPECT_TRUE(in.mouse_released(plat::mouse_button::middle));
    EXPECT_FALSE(in.back_pressed());
    EXPECT_TRUE(in.key_released(plat::key::escape));
    in.sample();
    EXPECT_FALSE(in.mouse_released(plat::mouse_button::middle));
}

// Within a frame wheel steps add up, 1.0 + 0.5 = 1.5, and texts are joined in order of arrival.
// The next sample clears both.
TEST(MouseButtons, WheelAndTextLastOneFrame) {
    plat::input in;
    in.inject_mouse_wheel(1.0f);
    in.inject_mouse_wheel(0.5f);
    in.inject_text("é");
    in.inject_text("a");
    in.sample();
    EXPECT_FLOAT_EQ(in.mouse_wheel(), 1.5f);
    EXPECT_EQ(in.text_input(), "éa");
    in.sample();
    EXPECT_EQ(in.mouse_wheel(), 0.0f);
    EXPECT_EQ(in.text_input(), "");
}

}  // namespace
