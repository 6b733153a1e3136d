/*
 * Checks where rectangles end up on the screen, given their anchors, pivots, offsets and the
 * canvas's scale. The tests set a rectangle up in canvas units, and on_screen runs a layout and
 * turns the result into pixels, so each expected number includes the scale. The later tests change
 * a size, a scale or a rotation after a first layout and lay out again to see that the change
 * comes through. The last one looks at the way back, from the laid-out place into the object's
 * transform.
 */
#include "support/platform/ui_scene.h"
#include "platform/core/transform.h"
#include "support/platform/log_capture.h"
#include "platform/ui/ui_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using plat::vec2;
using test_support::ui_scene;

// Where a laid-out object ends up on the screen, in pixels from the bottom left.
plat::pixel_rect on_screen(ui_scene& s, const plat::scene_object& o) {
    // Lays out anew on each call, so changes made just before are included. An object without a
    // node gives an empty rectangle at the origin.
    const plat::ui_node* n = s.ui.lay_out().node_of(o);
    if (!n) return {};
    const vec2 a = vec2(n->to_screen * plat::vec4(n->rect.min, 0.0f, 1.0f));
    const vec2 b = vec2(n->to_screen * plat::vec4(n->rect.max, 0.0f, 1.0f));
    // A rotation or a negative scale can swap the corners, so the lower and upper ones are sorted
    // out again. Two opposite corners are enough only while the object is turned by whole quarter
    // turns.
    const vec2 low = glm::min(a, b);
    const vec2 high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

enum class scaling { none, height_720, width_1280 };

struct layout_case {
    // Becomes part of the test's name, so it has to be unique and use only letters, digits and
    // underscores.
    std::string name;
    int screen_width;
    int screen_height;
    scaling canvas_scaling;
    vec2 anchor_min;
    vec2 anchor_max;
    vec2 pivot;
    vec2 anchored_position;
    vec2 size_delta;
    // In screen pixels, while the position and the size delta above are in canvas units.
    plat::pixel_rect expected;
};

class LayoutPlacesARectangle : public testing::TestWithParam<layout_case> {};

// The rectangle starts at zero size and gets its values in turn; only the layout afterwards is
// checked. Example on 2400 x 1080 with a reference height of 720: the scale is 1.5 and the canvas
// 1600 x 720. Pinned to the top right by (-10, -20), the right edge is at 1590 x 1.5 = 2385 and
// the top at 700 x 1.5 = 1050, so the 150 x 75 box begins at (2235, 975).
TEST_P(LayoutPlacesARectangle, OnTheScreen) {
    const layout_case& c = GetParam();
    ui_scene s(c.screen_width, c.screen_height);
    if (c.canvas_scaling == scaling::height_720) s.canvas->set_reference_height(720.0f);
    if (c.canvas_scaling == scaling::width_1280) s.canvas->set_reference_width(1280.0f);
    plat::rect_transform& rt = test_support::add_rect(*s.canvas_object, "box", {0.0f, 0.0f}, {0.0f, 0.0f});
    rt.set_anchors(c.anchor_min, c.anchor_max);
    rt.set_pivot(c.pivot);
    rt.set_anchored_position(c.anchored_position);
    rt.set_size_delta(c.size_delta);

    const plat::pixel_rect r = on_screen(s, rt.object());
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// Both constants are fractions of a rectangle, with (0, 0) at the bottom left, and serve as
// anchors of the parent and as pivots of the box.
const vec2 centre{0.5f, 0.5f};
const vec2 top_right{1.0f, 1.0f};

INSTANTIATE_TEST_SUITE_P(
    AnchorsPivotsAndScales, LayoutPlacesARectangle,
    testing::Values(
        layout_case{"centred_box", 1280, 720, scaling::none, centre, centre, centre, {0, 0}, {100, 50},
                    {590, 335, 100, 50}},
        layout_case{"centred_box_twice_the_screen_by_height", 2560, 1440, scaling::height_720, centre, centre,
                    centre, {0, 0}, {100, 50}, {1180, 670, 200, 100}},
        layout_case{"centred_box_twice_the_screen_by_width", 2560, 1440, scaling::width_1280, centre, centre,
                    centre, {0, 0}, {100, 50}, {1180, 670, 200, 100}},
        layout_case{"offset_from_the_middle", 1280, 720, scaling::none, centre, centre, {0, 0}, {-225, 178},
                    {40, 60}, {415, 538, 40, 60}},
        layout_case{"pinned_to_the_top_right", 1280, 720, scaling::none, top_right, top_right, top_right,
                    {-10, -20}, {100, 50}, {1170, 650, 100, 50}},
        layout_case{"pinned_to_the_top_right_of_a_wide_screen", 2400, 1080, scaling::height_720, top_right,
                    top_right, top_right, {-10, -20}, {100, 50}, {2235, 975, 150, 75}},
        layout_case{"stretched_along_the_bottom", 1280, 720, scaling::none, {0, 0}, {1, 0}, {0.5f, 0},
                    {0, 10}, {-40, 30}, {20, 10, 1240, 30}},
        layout_case{"stretched_along_the_bottom_of_a_wide_screen", 2400, 1080, scaling::height_720, {0, 0},
                    {1, 0}, {0.5f, 0}, {0, 10}, {-40, 30}, {30, 15, 2340, 45}}),
    [](const testing::TestParamInfo<layout_case>& info) { return info.param.name; });

TEST(Layout, ACanvasRefusesAScaleThatIsNotPositiveAndKeepsItsOwn) {
    test_support::log_capture log;
    ui_scene s(2400, 1080);
    s.canvas->set_reference_height(720.0f);
    EXPECT_FALSE(s.canvas->set_reference_height(0.0f));
    EXPECT_FALSE(s.canvas->set_scale_factor(-1.0f));
    EXPECT_FALSE(s.canvas->set_reference_width(std::nanf("")));
    // 1080 / 720 = 1.5, from the one accepted call; zero, a negative number and NaN have each left
    // it alone.
    EXPECT_FLOAT_EQ(s.canvas->scale_factor(), 1.5f);
    EXPECT_TRUE(log.contains("refused the scale"));
}

TEST(Layout, EdgeOffsetsMoveTheirOwnEdgesAndKeepTheOthers) {
    ui_scene s(2400, 1080);
    s.canvas->set_reference_height(720.0f);
    plat::rect_transform& rt = test_support::add_rect(*s.canvas_object, "cover", {0, 0}, {0, 0});
    rt.set_anchors({0, 0}, {1, 1});
    // Each offset is the distance of a corner from its own anchor, so an inset is positive at the
    // bottom left and negative at the top right.
    rt.set_offset_min({10, 20});
    rt.set_offset_max({-30, -40});
    EXPECT_EQ(rt.offset_min(), vec2(10, 20));
    EXPECT_EQ(rt.offset_max(), vec2(-30, -40));
    // The canvas is 1600 x 720 units here. The insets take 10 + 30 from the width and 20 + 40 from
    // the height, leaving 1560 x 660, or 2340 x 990 pixels.
    EXPECT_EQ(rt.size(), vec2(1600 - 40, 720 - 60));
    plat::pixel_rect r = on_screen(s, rt.object());
    EXPECT_FLOAT_EQ(r.x, 15);
    EXPECT_FLOAT_EQ(r.y, 30);
    EXPECT_FLOAT_EQ(r.width, 2340);
    EXPECT_FLOAT_EQ(r.height, 990);

    // The battle menus' cover slides away by its left edge alone.
    rt.set_offset_min({800, rt.offset_min().y});
    EXPECT_EQ(rt.offset_max(), vec2(-30, -40));
    r = on_screen(s, rt.object());
    EXPECT_FLOAT_EQ(r.x, 1200);
    EXPECT_FLOAT_EQ(r.x + r.width, 2355);
}

TEST(Layout, SizeChangesKeepTheAnchorsAndThePivotsPlace) {
    ui_scene s;
    plat::rect_transform& rt = test_support::add_rect(*s.canvas_object, "bar", {0, 0}, {0, 0});
    // Stretched along x only: the width is the parent's 1280 plus the size delta, 1280 - 100 =
    // 1180, while the height is the delta itself.
    rt.set_anchors({0, 0}, {1, 0});
    rt.set_pivot({0, 0});
    rt.set_size_delta({-100, 90});
    rt.set_height(45);
    EXPECT_EQ(rt.size(), vec2(1180, 45));
    // Takes the final width, not a delta: 600 is stored as 600 - 1280 = -680. With the pivot at
    // the left, the left edge stays at 0 and the right one gives way.
    rt.set_width(600);
    EXPECT_EQ(rt.size(), vec2(600, 45));
    EXPECT_EQ(rt.anchor_max(), vec2(1, 0)) << "the anchors stay; the size delta absorbs the change";
    EXPECT_EQ(rt.size_delta(), vec2(600 - 1280, 45));
    const plat::pixel_rect r = on_screen(s, rt.object());
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.width, 600);
}

TEST(Layout, AChildFollowsItsParentsScaleRotationAndResize) {
    ui_scene s;
    plat::rect_transform& panel = test_support::add_rect(*s.canvas_object, "panel", {100, 0}, {200, 100});
    panel.transform().set_local_scale({2, 2, 1});
    plat::rect_transform& corner = test_support::add_rect(panel.object(), "corner", {5, -5}, {10, 10});
    // Anchor and pivot at the top left tie the child to that corner of the panel. Its offset of 5
    // units is 10 pixels under the panel's scale of 2, hence 540 + 10 = 550 and 460 - 10 = 450.
    corner.set_anchors({0, 1}, {0, 1});
    corner.set_pivot({0, 1});

    plat::pixel_rect r = on_screen(s, corner.object());
    // The panel spans 400 x 200 pixels around (740, 360); its top-left corner is (540, 460).
    EXPECT_FLOAT_EQ(r.x, 550);
    EXPECT_FLOAT_EQ(r.y + r.height, 450);
    EXPECT_FLOAT_EQ(r.width, 20);

    // The panel grows on both sides of its middle: 300 x 2 = 600 pixels around 740 put its left
    // edge at 440, and the corner 10 further in.
    panel.set_size_delta({300, 100});
    r = on_screen(s, corner.object());
    EXPECT_FLOAT_EQ(r.x, 450) << "the corner follows the resized parent in the next layout";

    // Half a turn about (740, 360) sends the left edge at 450 to 1030 and the top at 450 to 270.
    // The sine and cosine are rounded, so these checks allow a small error.
    panel.transform().set_local_rotation(plat::euler_degrees({0, 0, 180}));
    r = on_screen(s, corner.object());
    EXPECT_NEAR(r.x + r.width, 1030, 1e-3) << "turned half round, the corner is at the bottom right";
    EXPECT_NEAR(r.y, 270, 1e-3);
}

TEST(Layout, TheTransformOfAUiObjectHoldsItsScreenPlace) {
    ui_scene s;
    plat::rect_transform& rt = test_support::add_rect(*s.canvas_object, "soldado1", {-225, 178}, {50, 50});
    EXPECT_EQ(plat::vec2(rt.transform().position()), vec2(640 - 225, 360 + 178))
        << "an anchored position shows in the world position at once";
    // Overwrites x and y on purpose: the next layout puts them back from the anchored position, so
    // moving a UI object through its transform does not last, while z does.
    rt.transform().set_local_position({0, 0, 1});
    s.ui.lay_out();
    EXPECT_EQ(rt.transform().local_position(), plat::vec3(-225, 178, 1)) << "layout keeps only the local z";
}

}  // namespace
