/*
 * Plays finger and mouse input against widgets in a small test scene and checks which widget gets
 * it, what the widget does, and whether the touch is marked taken. A hand injects one step of
 * input and then runs a frame, so a check after it sees the outcome of that frame. Listeners write
 * into counters and vectors that live in the test, which therefore have to stay in place while
 * frames run. The Dispatch tests run once per pointer kind with the same expected numbers, so a
 * mouse press has to behave as a touch does. The wheel and twist gestures exist for the mouse
 * alone and inject their input without a hand.
 */
#include "support/platform/log_capture.h"
#include "support/platform/ui_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using plat::vec2;
using test_support::add_box;
using test_support::ui_scene;

enum class pointer { finger, mouse };

// Drives one pointer a frame at a time, by a real finger or by the mouse's left button.
class hand {
public:
    hand(ui_scene& s, pointer kind) : s_(s), kind_(kind) {}

    // Returns after exactly one frame, so press listeners have run and taken() describes this
    // touch. The finger always has id 1, which allows one finger at a time; the matching release
    // uses the same id.
    void press(vec2 at) {
        if (kind_ == pointer::finger) {
            s_.input.inject_finger_down(1, at);
        } else {
            // The cursor moves first, so the button goes down at the given point and not where the
            // last gesture left it.
            s_.input.inject_mouse_move(at);
            s_.input.inject_mouse_button(plat::mouse_button::left, true);
        }
        s_.frame();
    }
    void move(vec2 to) {
        if (kind_ == pointer::finger) {
            s_.input.inject_finger_move(1, to);
        } else {
            s_.input.inject_mouse_move(to);
        }
        s_.frame();
    }
    // The release point may lie far from the last position: the jump and the lift then fall in the
    // same frame, with no move frame between them. The test with two buttons uses this to let go
    // over the other button.
    void release(vec2 at) {
        if (kind_ == pointer::finger) {
            s_.input.inject_finger_up(1, at);
        } else {
            s_.input.inject_mouse_move(at);
            s_.input.inject_mouse_button(plat::mouse_button::left, false);
        }
        s_.frame();
    }
    // Takes two frames, one down and one up, so the press is dispatched on its own before the
    // release that may turn it into a click.
    void tap(vec2 at) {
        press(at);
        release(at);
    }
    // The touch this frame, as the battle camera would read it.
    bool taken() const { return s_.input.touch_count() == 1 && s_.input.get_touch(0).taken; }

private:
    ui_scene& s_;
    pointer kind_;
};

// A button that counts its clicks and presses.
struct counted {
    // Points at a component that the scene object owns; valid while that object lives.
    plat::button* widget = nullptr;
    int clicks = 0;
    int presses = 0;
};

// The listeners keep a reference to the counter, so it must neither move nor go away while the
// scene still runs frames. Presses count when the touch goes down and clicks when it is let go,
// which lets a test tell a press that was abandoned from one that never arrived.
void count_on(counted& c, plat::scene_object& o) {
    c.widget = &o.add_component<plat::button>();
    c.widget->add_click_listener([&c](plat::scene_object&) { ++c.clicks; });
    c.widget->add_press_listener([&c](plat::scene_object&) { ++c.presses; });
}

// The parameter is the pointer kind, and each test builds its own scene, so nothing carries over
// from the finger run to the mouse run.
class Dispatch : public testing::TestWithParam<pointer> {};

// The canvas is 1280 x 720 and centred, so a box at (x, y) has its middle at (640 + x, 360 + y).

TEST_P(Dispatch, TheTopmostWidgetTakesTheTouchAndMarksItTaken) {
    ui_scene s;
    hand h(s, GetParam());
    counted lower, upper;
    count_on(lower, add_box(*s.canvas_object, "lower", {0, 0}, {200, 100}).object());
    count_on(upper, add_box(*s.canvas_object, "upper", {100, 0}, {200, 100}).object());

    h.press({790, 360});
    EXPECT_TRUE(h.taken());
    EXPECT_EQ(upper.presses, 1) << "the press reaches the widget at once";
    h.release({790, 360});
    EXPECT_EQ(upper.clicks, 1);
    EXPECT_EQ(lower.clicks + lower.presses, 0) << "the widget drawn later covers the one below";

    // The lower box spans x 540 to 740 and the upper one 640 to 840, so x 560 lies on the lower
    // one alone.
    h.tap({560, 360});
    EXPECT_EQ(lower.clicks, 1) << "where only the lower one is";

    h.press({100, 100});
    EXPECT_FALSE(h.taken()) << "a touch beside every widget stays the camera's";
    h.release({100, 100});
}

TEST_P(Dispatch, APictureOverAWidgetHidesItButLeavesTheTouchAlone) {
    ui_scene s;
    hand h(s, GetParam());
    counted b;
    plat::rect_transform& box = add_box(*s.canvas_object, "salir", {0, 0}, {200, 100});
    count_on(b, box.object());
    // The label covers x 590 to 690 and y 340 to 380, so a tap at (640, 360) lands on this child
    // picture first and has to find its way to the button on the parent.
    plat::rect_transform& label = add_box(box.object(), "Text", {0, 0}, {100, 40});
    add_box(*s.canvas_object, "cover", {0, -100}, {400, 100});

    h.tap({640, 360});
    EXPECT_EQ(b.clicks, 1) << "a picture inside the button belongs to the button";

    h.press({640, 290});
    EXPECT_FALSE(h.taken());
    h.release({640, 290});
    EXPECT_EQ(b.clicks, 1) << "the cover hides the button's lower half";

    // Both pictures have to stop being targets: a hit on the label alone would still count for the
    // button, as the first tap showed.
    label.object().get_component<plat::image>()->set_raycast_target(false);
    box.object().get_component<plat::image>()->set_raycast_target(false);
    h.tap({640, 360});
    EXPECT_EQ(b.clicks, 1) << "without a touch target the button cannot be hit";
}

TEST_P(Dispatch, AButtonFiresOnReleaseInsideAndNeverOutside) {
    ui_scene s;
    hand h(s, GetParam());
    counted ok, other;
    count_on(ok, add_box(*s.canvas_object, "ok", {0, 0}, {200, 100}).object());
    count_on(other, add_box(*s.canvas_object, "other", {300, 0}, {200, 100}).object());

    h.press({640, 360});
    EXPECT_TRUE(ok.widget->pressed());
    // y 600 is well above the button, whose top edge is at 360 + 50 = 410. The touch keeps its
    // owner although nothing lies under it any more.
    h.move({640, 600});
    EXPECT_TRUE(h.taken()) << "a touch stays the UI's wherever it goes";
    h.release({640, 600});
    EXPECT_EQ(ok.clicks, 0) << "released outside";
    EXPECT_FALSE(ok.widget->pressed());

    h.press({640, 360});
    // Leaving and coming back does not cancel the press; only the place of the release decides.
    // (660, 370) is again inside x 540 to 740 and y 310 to 410.
    h.move({640, 600});
    h.move({660, 370});
    h.release({660, 370});
    EXPECT_EQ(ok.clicks, 1) << "it came back before it was released";

    h.press({640, 360});
    // x 940 is the middle of the other button. The sum of clicks stays at the 1 from the gesture
    // before, so neither button gained one.
    h.release({940, 360});
    EXPECT_EQ(ok.clicks + other.clicks, 1) << "a release on another button clicks neither";
    EXPECT_EQ(other.presses, 0);
}

TEST_P(Dispatch, AHiddenWidgetIsNotThereAndAnInertOneTakesTouchesWithoutFiring) {
    ui_scene s;
    hand h(s, GetParam());
    counted b;
    plat::rect_transform& box = add_box(*s.canvas_object, "bconfig", {0, 0}, {200, 100});
    count_on(b, box.object());

    // Inactive differs from not interactable: an inactive object is left out of the hit test and
    // the touch stays free, while the inert button below still claims the touch but calls no
    // listener.
    box.object().set_active(false);
    h.press({640, 360});
    EXPECT_FALSE(h.taken());
    h.release({640, 360});

    box.object().set_active(true);
    b.widget->set_interactable(false);
    h.press({640, 360});
    EXPECT_TRUE(h.taken());
    h.release({640, 360});
    EXPECT_EQ(b.clicks + b.presses, 0);
    EXPECT_EQ(box.object().get_component<plat::image>()->tint().a, 0.5f) << "shown greyed";
}

// A horizontal list of cards in a masked viewport, each card a button.
struct card_list {
    plat::scroll_view* view = nullptr;
    plat::rect_transform* content = nullptr;
    // All six counters exist before any listener is added, because the listeners refer to the
    // elements. Growing the vector later would move the elements and leave those references
    // dangling.
    std::vector<counted> cards = std::vector<counted>(6);
    int moves = 0;
};

// The list must outlive the frames that follow, since the scroll listener and the card listeners
// write into it.
void build_card_list(ui_scene& s, card_list& list) {
    plat::rect_transform& frame = add_box(*s.canvas_object, "viewscroll", {0, 0}, {1000, 300});
    list.view = &frame.object().add_component<plat::scroll_view>();
    list.view->vertical = false;
    list.view->add_listener([&list] { ++list.moves; });
    plat::rect_transform& viewport = test_support::add_rect(frame.object(), "Viewport", {0, 0}, {0, 0});
    // Anchors at the parent's corners with a zero size make the viewport as large as the frame,
    // 1000 x 300, which is x 140 to 1140 on the screen.
    viewport.set_anchors({0, 0}, {1, 1});
    viewport.object().add_component<plat::rect_mask>();
    list.content = &test_support::add_rect(viewport.object(), "Content", {0, 0}, {3000, 300});
    // With anchor and pivot both at the left edge's middle, the anchored position reads directly
    // as the scroll offset: 0 at the start and negative as later cards come into view.
    list.content->set_anchors({0, 0.5f}, {0, 0.5f});
    list.content->set_pivot({0, 0.5f});
    for (int i = 0; i < 6; ++i) {
        // Positions count from the content's middle, 1500 from its left edge. Card 0 is at 1500 -
        // 1250 = 250 from that edge, which gives 140 + 250 = 390 on the screen; each further card
        // is 500 to the right.
        plat::rect_transform& card = add_box(list.content->object(), "mboton" + std::to_string(i),
                                             {-1250.0f + 500.0f * static_cast<float>(i), 0}, {400, 250});
        count_on(list.cards[static_cast<std::size_t>(i)], card.object());
    }
}

TEST_P(Dispatch, AScrollViewDragsItsContentAndTheCardUnderTheFingerDoesNotClick) {
    ui_scene s;
    hand h(s, GetParam());
    card_list list;
    build_card_list(s, list);
    // Without inertia the content rests where the drag leaves it, so exact positions can be
    // compared after the release.
    list.view->inertia = false;
    s.frame();

    // The first card's middle is at (390, 360) on the screen.
    h.press({390, 360});
    EXPECT_TRUE(list.cards[0].widget->pressed());
    h.move({340, 365});
    // The offset is measured from the press: 190 - 390 = -200, with nothing lost to the moves
    // before the drag took over. The 10 pixels upward are dropped because vertical scrolling is
    // off.
    h.move({190, 370});
    EXPECT_FALSE(list.cards[0].widget->pressed()) << "the drag took the touch over";
    EXPECT_EQ(list.content->anchored_position(), vec2(-200, 0)) << "horizontal only";
    h.release({190, 370});
    EXPECT_EQ(list.cards[0].clicks, 0);
    EXPECT_GE(list.moves, 1);

    // Card 0 has moved with the content and is now centred at 390 - 200 = 190, still to the right
    // of the viewport's left edge at 140.
    h.tap({190, 360});
    EXPECT_EQ(list.cards[0].clicks, 1) << "a tap still clicks the card now under it";

    // Past the last card the clamped content stops where it covers the viewport.
    h.press({1000, 360});
    // The drag asks for -200 - 5000 = -5200, but the offset stops at the viewport's width less the
    // content's, 1000 - 3000 = -2000.
    h.move({1000 - 5000, 360});
    h.release({1000 - 5000, 360});
    EXPECT_EQ(list.content->anchored_position(), vec2(-2000, 0));

    h.tap({1200, 360});
    EXPECT_EQ(list.cards[5].clicks, 0) << "outside the viewport's mask nothing is hit";
}

TEST_P(Dispatch, ASliderFollowsThePointerFromThePress) {
    ui_scene s;
    hand h(s, GetParam());
    plat::rect_transform& track = add_box(*s.canvas_object, "calidad", {0, 0}, {400, 40});
    auto& quality = track.object().add_component<plat::slider>();
    plat::rect_transform& fill = add_box(track.object(), "Fill", {0, 0}, {0, 0});
    std::vector<float> heard;
    quality.add_listener([&heard](float v) { heard.push_back(v); });

    // The track spans x 440 to 840, so the press gives (540 - 440) / 400 = 0.25 without any move.
    // The later moves give 0.5 and (1000 - 440) / 400 = 1.4, which is clamped to 1.
    h.press({540, 360});
    EXPECT_FLOAT_EQ(quality.value(), 0.25f) << "a press sets the value where it lands";
    h.move({640, 380});
    h.move({1000, 380});
    h.release({1000, 380});
    EXPECT_FLOAT_EQ(quality.value(), 1.0f) << "clamped at the end";
    // Three entries for four steps: the release at the same place changes nothing and so tells the
    // listener nothing.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 1.0f}));
    EXPECT_EQ(fill.anchor_max(), vec2(1, 1)) << "the fill reaches the value";

    test_support::log_capture log;
    // NaN and an empty range are both turned down before they reach the value, and the listener
    // stays silent too, as the count of three shows.
    quality.set_value(std::nanf(""));
    EXPECT_FALSE(quality.set_range(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(quality.value(), 1.0f) << "nonsense leaves the value as it was";
    EXPECT_EQ(heard.size(), 3u);
}

TEST_P(Dispatch, AnInputFieldTakesTheKeyboardOnAClickAndKeepsToItsLimit) {
    ui_scene s;
    hand h(s, GetParam());
    plat::rect_transform& box = add_box(*s.canvas_object, "codigo1", {0, 0}, {300, 60});
    auto& code = box.object().add_component<plat::input_field>();
    code.set_character_limit(8);
    code.set_content(plat::input_content::digits);
    plat::rect_transform& shown = add_box(box.object(), "Text", {0, 0}, {280, 50});
    auto& shown_text = shown.object().add_component<plat::text>();
    std::vector<std::string> heard;
    code.add_listener([&heard](const std::string& t) { heard.push_back(t); });
    std::vector<std::string> entered;
    code.add_end_edit_listener([&entered](const std::string& t) { entered.push_back(t); });

    // Text that arrives while no field is editing is dropped, not kept for later: these digits do
    // not turn up after the click below.
    s.input.inject_text("123");
    s.frame();
    EXPECT_EQ(code.text(), "") << "nothing types before the field is clicked";

    h.tap({640, 360});
    EXPECT_TRUE(code.editing());
    // The filter runs before the limit: the letter is skipped and uses up none of the eight
    // places, so the 8 at the end still fits.
    s.input.inject_text("1234a5678");
    s.frame();
    EXPECT_EQ(code.text(), "12345678") << "digits only, eight at most";
    s.input.inject_text("9");
    s.frame();
    EXPECT_EQ(code.text(), "12345678");
    // The bar at the end is the caret. It belongs only to the shown text while editing and never
    // enters text(); it is gone once the editing ends.
    EXPECT_EQ(shown_text.content(), "12345678|");

    s.input.inject_key(plat::key::backspace, true);
    s.frame();
    s.input.inject_key(plat::key::backspace, false);
    s.frame();
    EXPECT_EQ(code.text(), "1234567");
    // One call per change, not per character: nine typed characters made one entry, and the
    // refused 9 made none.
    EXPECT_EQ(heard, (std::vector<std::string>{"12345678", "1234567"}));
    EXPECT_TRUE(entered.empty()) << "still editing";

    h.tap({100, 100});
    EXPECT_FALSE(code.editing()) << "a press elsewhere ends the editing";
    EXPECT_EQ(shown_text.content(), "1234567");
    h.tap({640, 360});
    s.input.inject_text("8");
    // The character and the enter key come in the same frame. The text is applied before the
    // editing ends, so the end-edit listener hears the 8 as well.
    s.input.inject_key(plat::key::enter, true);
    s.frame();
    EXPECT_FALSE(code.editing());
    EXPECT_EQ(entered, (std::vector<std::string>{"1234567", "12345678"})) << "each editing ends once";
    code.set_text("1");
    EXPECT_EQ(entered.size(), 2u) << "a text set by the program ends no editing";
}

TEST_P(Dispatch, ADropdownOpensItsListAndAnOptionChoosesItself) {
    ui_scene s;
    hand h(s, GetParam());
    plat::rect_transform& box = add_box(*s.canvas_object, "mapal", {0, 200}, {200, 40});
    auto& maps = box.object().add_component<plat::dropdown>();
    maps.set_options({"Map 1", "Map 2", "Map 3"});
    std::vector<int> heard;
    maps.add_listener([&heard](int v) { heard.push_back(v); });
    counted behind;
    // This button is centred at y 460 and spans 440 to 480, where the open list will lie over it.
    count_on(behind, add_box(*s.canvas_object, "behind", {0, 100}, {200, 40}).object());

    h.tap({640, 560});
    // Stops the test here on failure, since the taps that follow only make sense with the list
    // open.
    ASSERT_TRUE(maps.is_open());
    // The options hang below the dropdown, 40 pixels each: the third is centred at y 440.
    h.tap({640, 440});
    EXPECT_EQ(maps.value(), 2);
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_FALSE(maps.is_open());

    h.tap({640, 560});
    h.tap({200, 100});
    EXPECT_FALSE(maps.is_open()) << "a tap beside the list closes it";
    EXPECT_EQ(maps.value(), 2);
    h.tap({640, 560});
    // The three options fill y 420 to 540, so y 460 is within the list as well as at the middle of
    // the button behind. It is also the border between two options, so only the button is checked.
    h.tap({640, 460});
    EXPECT_EQ(behind.clicks, 0) << "the open list covers what lies below";
}

struct mouse_gesture_case {
    const char* name;
    // A plain function pointer, so the cases can hold free functions and lambdas without captures,
    // but no lambda that captures.
    void (*play)(ui_scene&, vec2 at);
};

// Turns the wheel one way and then back by more while the pinch is still held, so both directions
// belong to one gesture.
void pinch(ui_scene& s, vec2 at) {
    s.input.inject_mouse_move(at);
    s.input.inject_mouse_wheel(1);
    s.frame();
    s.input.inject_mouse_wheel(-2);
    // Until the pinch lifts, and a frame on.
    for (int frame = 0; frame <= plat::mouse_touch_mapping::pinch_hold_frames + 1; ++frame) s.frame();
}

// The cursor moves 60 pixels with the button held, which makes the turn. The second frame at the
// end leaves time for the gesture to be over before the caller checks.
void twist(ui_scene& s, vec2 at, plat::mouse_button button) {
    s.input.inject_mouse_move(at);
    s.input.inject_mouse_button(button, true);
    s.frame();
    s.input.inject_mouse_move(at + vec2(60, 0));
    s.frame();
    s.input.inject_mouse_button(button, false);
    s.frame();
    s.frame();
}

TEST(MouseGestures, APinchOrATwistOverAButtonNeitherPressesNorClicksNorTakesIt) {
    const std::vector<mouse_gesture_case> cases = {
        {"wheel pinch", pinch},
        {"right-button twist", [](ui_scene& s, vec2 at) { twist(s, at, plat::mouse_button::right); }},
        {"ctrl-left twist",
         [](ui_scene& s, vec2 at) {
             // The key has to be down before the button, or the left press would be an ordinary
             // one. No frame runs after it goes up here; the next press is the first to follow.
             s.input.inject_key(plat::key::left_control, true);
             twist(s, at, plat::mouse_button::left);
             s.input.inject_key(plat::key::left_control, false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_scene s;
        counted wide;
        // Wide enough for both fingers of either gesture to land on it.
        count_on(wide, add_box(*s.canvas_object, "wide", {0, 0}, {1200, 300}).object());
        int taken_frames = 0;
        s.engine().on_draw([&] {
            // Counted in each drawn frame, because a check after the gesture would miss a touch
            // that was taken only for part of it.
            for (const plat::touch& t : s.input.touches()) taken_frames += t.taken ? 1 : 0;
        });

        c.play(s, {640, 360});
        EXPECT_EQ(wide.presses, 0);
        EXPECT_EQ(wide.clicks, 0);
        EXPECT_EQ(taken_frames, 0) << "the camera gets the gesture";

        // Proves that the counters above can rise at all: the same button and the same frame
        // callback do react to a plain tap, so the zeros mean something.
        hand(s, pointer::mouse).tap({640, 360});
        EXPECT_EQ(wide.clicks, 1) << "the left button still clicks";
        EXPECT_GT(taken_frames, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ByFingerAndByMouse, Dispatch, testing::Values(pointer::finger, pointer::mouse),
                         [](const testing::TestParamInfo<pointer>& info) {
                             // Names the runs; googletest requires these suffixes to be unique and
                             // made of letters, digits and underscores.
                             return info.param == pointer::finger ? std::string("finger") : std::string("mouse");
                         });

}  // namespace
