#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "support/platform/offscreen_gl.h"
#include "support/platform/render_shapes.h"
#include "support/platform/ui_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using plat::rgba8;
using plat::vec2;
using plat::vec4;
using test_support::add_box;

// A red square in the middle of the 3-D view, and a canvas over it.
class UiPixels : public test_support::offscreen_gl_test {
protected:
    void SetUp() override {
        ui = std::make_unique<plat::ui_system>(engine());
        ui->attach(touches);
        offscreen_gl_test::SetUp();
        if (!context) return;
        // Seen from 3 units the square spans about x 45 to 115 and y 25 to 95.
        test_support::camera_looking_forward(engine(), 3.0f);
        engine().create_object("quad").add_component<plat::mesh_renderer>(test_support::square_mesh(2.0f)).set_shared_material(
            test_support::flat_material({1, 0, 0, 1}));
        canvas_object = &engine().create_object("Canvas");
        canvas_object->add_component<plat::canvas>();
    }

    // Pixels from the bottom left, as the UI places things.
    static rgba8 at(const plat::texture& picture, int x, int y) { return picture.pixel(x, picture.height() - 1 - y); }

    plat::input touches;
    std::unique_ptr<plat::ui_system> ui;
    plat::scene_object* canvas_object = nullptr;
};

::testing::AssertionResult near(rgba8 got, rgba8 want, int tolerance = 3) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int(got[i]) - int(want[i])) > tolerance) {
            return ::testing::AssertionFailure() << "colour " << int(got[0]) << " " << int(got[1]) << " " << int(got[2])
                                                 << ", not " << int(want[0]) << " " << int(want[1]) << " " << int(want[2]);
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(UiPixels, AButtonWithATextAndAPictureDrawsOverTheThreeDView) {
    // The screen is 160 x 120; the canvas's middle is (80, 60).
    add_box(*canvas_object, "panel", {20, 0}, {60, 40}, vec4(0, 0, 1, 0.5f));
    plat::rect_transform& ok = add_box(*canvas_object, "ok", {-50, -40}, {40, 24}, vec4(0, 0.5f, 0, 1));
    ok.object().add_component<plat::button>();
    plat::rect_transform& label = test_support::add_rect(ok.object(), "Text", {0, 0}, {40, 24});
    auto& caption = label.object().add_component<plat::text>();
    caption.set_content("OK");
    caption.set_font_size(18);
    caption.set_alignment(plat::text_alignment::middle_center);

    // A picture of four coloured quarters, and a half-full bar.
    const std::uint8_t quarters[] = {255, 255, 0, 255, 0, 255, 255, 255, 255, 0, 255, 255, 255, 255, 255, 255};
    auto picture_texture = plat::texture::from_rgba(2, 2, quarters);
    plat::rect_transform& icon = add_box(*canvas_object, "icono", {50, 40}, {20, 20});
    icon.object().get_component<plat::image>()->set_sprite(std::make_shared<plat::sprite>(picture_texture));
    plat::rect_transform& bar = add_box(*canvas_object, "barra1", {50, -40}, {40, 10}, vec4(1, 1, 1, 1));
    auto& life = *bar.object().get_component<plat::image>();
    life.set_type(plat::image_type::filled);
    life.set_fill_amount(0.5f);

    const plat::texture& shot = draw_frame();
    EXPECT_TRUE(near(at(shot, 5, 5), {0, 0, 0})) << "the background outside the square";
    EXPECT_TRUE(near(at(shot, 55, 60), {255, 0, 0})) << "the 3-D square beside the panel";
    EXPECT_TRUE(near(at(shot, 90, 60), {128, 0, 128})) << "the half-transparent panel blends over the square";
    EXPECT_TRUE(near(at(shot, 125, 60), {0, 0, 128})) << "and over the background";
    EXPECT_TRUE(near(at(shot, 12, 12), {0, 128, 0})) << "the button, beside its label";

    // The label's letters: light pixels inside the button, over its green.
    int lit = 0;
    for (int y = 8; y < 32; ++y) {
        for (int x = 10; x < 50; ++x) lit += at(shot, x, y)[0] > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 20) << "\"OK\" is drawn in white";

    // The picture's rows go from the top; sampling blends the quarters a little.
    EXPECT_TRUE(near(at(shot, 125, 105), {255, 255, 0}, 40)) << "the picture's top-left quarter";
    EXPECT_TRUE(near(at(shot, 135, 105), {0, 255, 255}, 40));
    EXPECT_TRUE(near(at(shot, 125, 95), {255, 0, 255}, 40));
    EXPECT_TRUE(near(at(shot, 135, 95), {255, 255, 255}, 40));
    EXPECT_TRUE(near(at(shot, 115, 20), {255, 255, 255})) << "the left half of the bar";
    EXPECT_TRUE(near(at(shot, 140, 20), {0, 0, 0})) << "the bar's empty half";
}

TEST_F(UiPixels, AMaskCutsItsChildrenAtItsEdges) {
    // A viewport over x 0 to 40 at the bottom left, and a card reaching to x 80.
    plat::rect_transform& viewport = add_box(*canvas_object, "Viewport", {-60, -45}, {40, 40}, vec4(0, 0, 0, 0));
    viewport.object().add_component<plat::rect_mask>();
    add_box(viewport.object(), "card", {30, 0}, {60, 20}, vec4(0, 1, 0, 1));

    const plat::texture& shot = draw_frame();
    EXPECT_TRUE(near(at(shot, 30, 15), {0, 255, 0})) << "inside the viewport";
    EXPECT_TRUE(near(at(shot, 50, 15), {0, 0, 0})) << "cut off past the viewport's right edge";
}

}  // namespace
