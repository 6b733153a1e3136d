#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/support/offscreen_gl.h"
#include "platform/support/render_shapes.h"

#include <gtest/gtest.h>

namespace {

using test_support::camera_looking_forward;
using test_support::flat_material;
using test_support::square_mesh;

class RenderPixels : public test_support::offscreen_gl_test {};

TEST_F(RenderPixels, QuadOfAKnownColourCoversTheExpectedPixels) {
    camera_looking_forward(engine());
    auto& quad = engine().create_object("quad").add_component<plat::mesh_renderer>(square_mesh());
    quad.set_shared_material(flat_material({1.0f, 0.0f, 0.0f, 1.0f}));
    const plat::texture& picture = draw_frame();
    EXPECT_EQ(picture.pixel(width / 2, height / 2), (plat::rgba8{255, 0, 0, 255}));
    EXPECT_EQ(picture.pixel(2, 2), (plat::rgba8{0, 0, 0, 255}));
}

}  // namespace
