/*
 * Runs the UI widgets in a scene without a window and checks what they leave behind: their own
 * state, the calls their listeners get, and the triangles the UI batches up. Most tests build a
 * ui_scene and hang boxes on its canvas. They then either ask for the overlay directly or run
 * frames, so that input, scrolling and effects move on. A change made between two frames shows in
 * the next one, so the order of injecting, running and reading matters, above all in the scroll
 * tests.
 */
#include "support/platform/log_capture.h"
#include "support/platform/ui_scene.h"
#include "platform/core/headless_runner.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using plat::vec2;
using plat::vec4;
using test_support::add_box;
using test_support::ui_scene;

// Extent along x of everything drawn with no texture, in pixels.
float drawn_width(const std::vector<plat::overlay_batch>& batches) {
    // The bounds start inverted, so the first vertex replaces both. With nothing drawn they stay
    // inverted, and the return line gives 0 rather than minus infinity.
    float low = INFINITY, high = -INFINITY;
    for (const auto& b : batches) {
        if (b.texture) continue;
        for (const auto& v : b.vertices) {
            low = std::min(low, v.position.x);
            high = std::max(high, v.position.x);
        }
    }
    return high > low ? high - low : 0.0f;
}

// What is passed to set_fill_amount, and what must be read back from it; the second is also the
// share of the bar that is drawn.
struct fill_case {
    float asked;
    float kept;
};

class AFillAmount : public testing::TestWithParam<fill_case> {};

TEST_P(AFillAmount, ClampsIntoZeroToOneAndDrawsThatPartOfTheBar) {
    ui_scene s;
    plat::rect_transform& bar = add_box(*s.canvas_object, "barra2", {0, 0}, {400, 20});
    auto& life = *bar.object().get_component<plat::image>();
    life.set_type(plat::image_type::filled);
    life.set_fill_amount(GetParam().asked);
    EXPECT_EQ(life.fill_amount(), GetParam().kept);
    // The bar is 400 wide, so 0.25 must draw 100 pixels, and 15000 / 8000 = 1.875 is kept as 1 and
    // draws all 400. An amount of 0 passes whether the bar gives no vertices or a strip without
    // width, since both measure 0.
    EXPECT_FLOAT_EQ(drawn_width(s.ui.build_overlay()), 400.0f * GetParam().kept);
}

// NaN compares false with everything, so a clamp made of plain comparisons can let it through; it
// has to end as an empty bar. Infinity ends as a full one.
INSTANTIATE_TEST_SUITE_P(LifeBars, AFillAmount,
                         testing::Values(fill_case{0.25f, 0.25f}, fill_case{15000.0f / 8000.0f, 1.0f},
                                         fill_case{-0.5f, 0.0f}, fill_case{std::nanf(""), 0.0f},
                                         fill_case{std::numeric_limits<float>::infinity(), 1.0f}));

TEST(Toggle, SetQuietlyWithoutListenersThenHeardOnEveryChange) {
    ui_scene s;
    plat::rect_transform& box = add_box(*s.canvas_object, "sonidoconf", {0, 0}, {60, 60});
    plat::rect_transform& mark = add_box(box.object(), "Checkmark", {0, 0}, {40, 40});
    // The checkmark is already in the tree when the toggle is added, and no frame runs before the
    // check below, so the toggle must hide the mark without waiting for one.
    auto& sound = box.object().add_component<plat::toggle>();
    std::vector<bool> old_listener, new_listener;
    sound.add_listener([&](bool on) { old_listener.push_back(on); });
    EXPECT_FALSE(mark.object().active_self()) << "off shows no checkmark";

    sound.remove_all_listeners();
    sound.set_is_on(true);
    EXPECT_TRUE(old_listener.empty()) << "setting it with the listeners removed calls none";
    EXPECT_TRUE(mark.object().active_self());

    sound.add_listener([&](bool on) { new_listener.push_back(on); });
    // The toggle is already on, so this sets the value it has and must stay silent.
    sound.set_is_on(true);
    EXPECT_TRUE(new_listener.empty()) << "no change, no call";
    EXPECT_TRUE(s.ui.tap("Canvas/sonidoconf"));
    EXPECT_FALSE(sound.is_on());
    // Comparing the whole vector checks the number of calls as well as the value: one tap, one
    // call, with false.
    EXPECT_EQ(new_listener, (std::vector<bool>{false}));
    EXPECT_FALSE(mark.object().active_self());
}

TEST(CanvasGroup, FadesEveryGraphicOfItsTreeTogether) {
    ui_scene s;
    plat::rect_transform& panel = add_box(*s.canvas_object, "dialogo", {0, 0}, {400, 400}, vec4(1, 0, 0, 1));
    plat::rect_transform& inner = add_box(panel.object(), "marco", {0, 0}, {200, 200});
    add_box(inner.object(), "captura", {0, 0}, {100, 100}, vec4(1, 1, 1, 0.8f));
    // Alphas multiply down the tree: the panel draws at 0.5, the box inside it at 0.5 * 0.5 =
    // 0.25, and the innermost, with 0.8 of its own, at 0.8 * 0.25 = 0.2.
    panel.object().add_component<plat::canvas_group>().set_alpha(0.5f);
    inner.object().add_component<plat::canvas_group>().set_alpha(0.5f);

    const std::vector<plat::overlay_batch> drawn = s.ui.build_overlay();
    ASSERT_EQ(drawn.size(), 1u) << "one batch: the same texture and no clip";
    // Three boxes of two triangles each, parents before children, so vertices 0, 6 and 12 are the
    // first of each box. The test stops here on a wrong count, because the indexes below would run
    // past the end.
    ASSERT_EQ(drawn[0].vertices.size(), 3u * 6u);
    EXPECT_FLOAT_EQ(drawn[0].vertices[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(drawn[0].vertices[6].color.a, 0.25f);
    EXPECT_FLOAT_EQ(drawn[0].vertices[12].color.a, 0.8f * 0.25f);

    // The inner group keeps its 0.5, but the product is 0 for the whole tree. The overlay must
    // then be empty, not filled with invisible triangles.
    panel.object().get_component<plat::canvas_group>()->set_alpha(0.0f);
    EXPECT_TRUE(s.ui.build_overlay().empty()) << "a faded-out group draws nothing";
}

TEST(UiEffect, PlaysOnceAndRestartsWhenHiddenAndShown) {
    ui_scene s;
    plat::rect_transform& box = add_box(*s.canvas_object, "efectoponeroro", {0, 0}, {60, 60});
    auto& effect = box.object().add_component<plat::ui_effect>();
    EXPECT_TRUE(effect.playing());
    // Read before any frame has run: the starting scale is applied as soon as the component is
    // added, so the box is not seen at full size first.
    EXPECT_EQ(box.transform().local_scale(), effect.from_scale);
    // Forty frames of a sixtieth are about 0.67 seconds; the effect's default length has to fit
    // into that.
    s.runner.run_frames(40, 1.0 / 60.0);
    EXPECT_FALSE(effect.playing());
    EXPECT_EQ(box.transform().local_scale(), effect.to_scale);

    // No frame runs between the two calls or before the checks, so the restart has to come from
    // the activation itself. A look at the active flag once a frame would see no change.
    box.object().set_active(false);
    box.object().set_active(true);
    EXPECT_TRUE(effect.playing()) << "a hide and a show in one frame replay it";
    EXPECT_EQ(box.transform().local_scale(), effect.from_scale);
    s.runner.run_frames(40, 1.0 / 60.0);
    EXPECT_EQ(box.transform().local_scale(), effect.to_scale);
}

// A free scroll view 1000 wide over content 5000 wide.
struct scroll_parts {
    // References to things the scene owns; use them only while the ui_scene passed to long_list is
    // alive.
    plat::scroll_view& view;
    plat::rect_transform& content;
};
scroll_parts long_list(ui_scene& s) {
    plat::rect_transform& frame = add_box(*s.canvas_object, "viewscroll", {0, 0}, {1000, 300});
    auto& view = frame.object().add_component<plat::scroll_view>();
    // The paths are given before the child they name exists, so the view has to look them up later
    // than this. Each test runs one frame before its first touch.
    view.viewport_path = "Content";
    view.content_path = "Content";
    view.movement = plat::scroll_movement::unrestricted;
    return {view, test_support::add_rect(frame.object(), "Content", {0, 0}, {5000, 300})};
}

TEST(ScrollView, CoastsAfterAQuickReleaseUntilStoppedAndHearsContentSetDirectly) {
    ui_scene s;
    auto [view, content] = long_list(s);
    int moves = 0;
    view.add_listener([&moves] { ++moves; });
    s.frame();

    s.input.inject_finger_down(1, {640, 360});
    s.frame();
    // Four steps of 40 pixels, one a frame, take the finger from x 640 to 480 and give the view a
    // speed to the left. The finger is lifted at 480 too, so the release adds no travel of its
    // own.
    for (int i = 1; i <= 4; ++i) {
        s.input.inject_finger_move(1, {640.0f - 40.0f * static_cast<float>(i), 360});
        s.frame();
    }
    s.input.inject_finger_up(1, {480, 360});
    s.frame();
    // Read after the frame that handled the release. No finger is down in the next frame, so
    // whatever the content moves then is coasting.
    const float released_at = content.anchored_position().x;
    s.frame();
    EXPECT_LT(content.anchored_position().x, released_at) << "it coasts on the way it was going";
    EXPECT_LT(view.velocity().x, 0.0f);

    view.stop_movement();
    const float stopped_at = content.anchored_position().x;
    s.runner.run_frames(5, 1.0 / 60.0);
    EXPECT_EQ(content.anchored_position().x, stopped_at);

    // Counted only now, because dragging and coasting have called the listener as well. The new
    // place is reported once, by the next frame, and the frame after that finds no change.
    const int before = moves;
    content.set_anchored_position({0, 0});
    s.frame();
    EXPECT_EQ(moves, before + 1) << "the moved listeners hear a place set by the game";
    s.frame();
    EXPECT_EQ(moves, before + 1);
}

// An owner that holds the content at an end while the finger rests, stopping it each
// time, sees no glide away from that end once the finger lifts.
TEST(ScrollView, ContentHeldByItsOwnerDoesNotGlideAwayOnRelease) {
    ui_scene s;
    auto [view, content] = long_list(s);
    // The listener moves the content from inside the moved call. Its test for x above 0 keeps that
    // from repeating: once the content is back at 0, a further call does nothing.
    view.add_listener([&] {
        if (content.anchored_position().x > 0.0f) {
            content.set_anchored_position({0, 0});
            view.stop_movement();
        }
    });
    s.frame();
    s.input.inject_finger_down(1, {300, 360});
    s.frame();
    // The finger goes right from 300 to 600, and each step would carry the content above x 0,
    // where the listener puts it back.
    for (int i = 1; i <= 10; ++i) {
        s.input.inject_finger_move(1, {300.0f + 30.0f * static_cast<float>(i), 360});
        s.frame();
    }
    // The finger stays down and still for ten frames, so the lift follows a pause and not a flick.
    for (int i = 0; i < 10; ++i) s.frame();
    s.input.inject_finger_up(1, {600, 360});
    for (int i = 0; i < 20; ++i) s.frame();
    EXPECT_EQ(content.anchored_position().x, 0.0f);
}

TEST(HeadlessDrawing, RecordsAButtonWithItsTextAsOverlayBatches) {
    ui_scene s;
    plat::graphics g(s.engine(), std::make_unique<plat::recording_backend>());
    // The cast holds because the line above made the backend of this type. The graphics object
    // owns it, so the reference lasts as long as g.
    auto& recorder = static_cast<plat::recording_backend&>(g.backend());
    plat::rect_transform& box = add_box(*s.canvas_object, "bdialogo", {0, 0}, {300, 80}, vec4(0.2f, 0.4f, 0.8f, 1));
    box.object().add_component<plat::button>();
    plat::rect_transform& label = test_support::add_rect(box.object(), "Text", {0, 0}, {280, 60});
    auto& caption = label.object().add_component<plat::text>();
    caption.set_content("VICTORY");
    caption.set_font_size(30);
    caption.set_color(vec4(1, 1, 0, 1));

    s.frame();
    const auto& drawn = recorder.last_frame().overlay;
    // The box has no texture and the letters use the atlas, so they cannot share a batch. The box
    // comes first, which puts the letters on top.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].texture, nullptr);
    EXPECT_EQ(drawn[0].vertices.front().color, vec4(0.2f, 0.4f, 0.8f, 1));
    ASSERT_EQ(drawn[1].texture, s.ui.atlas().texture());
    EXPECT_EQ(drawn[1].vertices.size(), 7u * 6u) << "two triangles a letter";
    EXPECT_EQ(drawn[1].vertices.front().color, vec4(1, 1, 0, 1));
    for (const auto& v : drawn[1].vertices) {
        // The label is 280 wide and centred on x 640, so its letters must stay within 500 to 780.
        EXPECT_GE(v.position.x, 640 - 140);
        EXPECT_LE(v.position.x, 640 + 140);
    }

    caption.set_content("YOU WIN");
    s.frame();
    // "YOU WIN" has seven characters but six letters, so 36 vertices are left. The line count
    // below shows that the space did not wrap the text.
    EXPECT_EQ(recorder.last_frame().overlay[1].vertices.size(), 6u * 6u) << "a space draws nothing";
    EXPECT_EQ(caption.layout().lines.size(), 1u);
}

enum class attached_first { ui, graphics };

// The parameter decides whether the graphics are made before or after ui.attach. The overlay must
// reach the backend in the same frame in both orders.
class OverlayOfAFrame : public testing::TestWithParam<attached_first> {};

TEST_P(OverlayOfAFrame, IsDrawnInThatFrameWhicheverWasAttachedFirst) {
    plat::headless_runner runner;
    plat::input touches;
    plat::recording_backend* recorder = nullptr;
    std::unique_ptr<plat::graphics> g;
    const auto attach_graphics = [&] {
        auto backend = std::make_unique<plat::recording_backend>();
        // Taken before the move below, which leaves the unique_ptr empty. From then on g owns the
        // backend and this pointer only looks at it.
        recorder = backend.get();
        g = std::make_unique<plat::graphics>(runner.engine(), std::move(backend));
    };
    plat::ui_system ui(runner.engine());
    if (GetParam() == attached_first::graphics) attach_graphics();
    ui.attach(touches);
    if (GetParam() == attached_first::ui) attach_graphics();
    plat::scene_object& canvas = runner.engine().create_object("Canvas");
    canvas.add_component<plat::canvas>();
    auto& box = *add_box(canvas, "box", {0, 0}, {100, 100}).object().get_component<plat::image>();

    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        // A new shade each frame, 0.25, 0.5 and then 0.75, so an overlay that came one frame late
        // would carry the previous shade and fail.
        const vec4 shade(0.25f * static_cast<float>(frame), 0, 0, 1);
        box.set_color(shade);
        runner.run_frames(1, 1.0 / 60.0);
        const auto& drawn = recorder->last_frame().overlay;
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].vertices.front().color, shade);
    }
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, OverlayOfAFrame, testing::Values(attached_first::ui, attached_first::graphics),
                         [](const auto& info) { return info.param == attached_first::ui ? "UiFirst" : "GraphicsFirst"; });

std::size_t glyphs_drawn(const std::vector<plat::overlay_batch>& batches, const plat::glyph_atlas& atlas) {
    std::size_t n = 0;
    // Six vertices make one letter; batches with another texture, or none, count as 0.
    for (const auto& b : batches) n += b.texture == atlas.texture() ? b.vertices.size() / 6 : 0;
    return n;
}

TEST(HeadlessDrawing, AFullGlyphAtlasStartsAfreshAndTheTextsComeBackWhole) {
    test_support::ui_scene s;
    // A second UI on the same engine, with an atlas that holds eight letters of size 40 but not
    // sixteen. It is not attached to any input, so the test builds its overlays by hand, each
    // build standing for a frame.
    plat::ui_system small_atlas(s.engine(), {.atlas_size = 96});
    plat::rect_transform& box = test_support::add_rect(*s.canvas_object, "titulo", {0, 0}, {1200, 100});
    auto& title = box.object().add_component<plat::text>();
    title.set_font_size(40);
    title.set_content("ABCDEFGH");
    EXPECT_EQ(glyphs_drawn(small_atlas.build_overlay(), small_atlas.atlas()), 8u);

    // No letter is shared with the first text, so all eight need new room. This build draws those
    // that still fit and marks the atlas full; the next starts with an empty one, where the eight
    // fit again.
    title.set_content("STUVWXYZ");
    const std::size_t first = glyphs_drawn(small_atlas.build_overlay(), small_atlas.atlas());
    EXPECT_LT(first, 8u) << "the old letters left too little room";
    EXPECT_TRUE(small_atlas.atlas().full());
    EXPECT_EQ(glyphs_drawn(small_atlas.build_overlay(), small_atlas.atlas()), 8u) << "the next frame draws them all";
}

TEST(HeadlessDrawing, TapsByPathReachOnlyWhatIsShown) {
    test_support::log_capture log;
    ui_scene s;
    plat::rect_transform& panel = add_box(*s.canvas_object, "salirpanel", {0, 0}, {400, 300});
    plat::rect_transform& ok = add_box(panel.object(), "salirbueno", {0, -100}, {200, 60});
    int exits = 0;
    ok.object().add_component<plat::button>().add_click_listener([&exits](plat::scene_object& b) {
        EXPECT_EQ(b.name(), "salirbueno");
        ++exits;
    });
    EXPECT_TRUE(s.ui.tap("salirpanel/salirbueno"));
    EXPECT_EQ(exits, 1);
    // Only the panel is hidden; the button's own flag is untouched. Both ways of tapping it, by
    // object and by path, must still fail, and the listener must not run.
    panel.object().set_active(false);
    EXPECT_FALSE(s.ui.tap(ok.object()));
    EXPECT_FALSE(s.ui.tap("salirpanel/salirbueno"));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(log.contains("nothing to tap at \"salirpanel/salirbueno\""));
}

}  // namespace
