#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_strip.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/png.h"
#include "support/platform/offscreen_gl.h"
#include "support/platform/render_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using plat::rgba8;
using plat::vec3;
using plat::vec4;
using test_support::camera_looking_forward;
using test_support::flat_material;
using test_support::square_mesh;

constexpr rgba8 black{0, 0, 0, 255};

::testing::AssertionResult near_colour(rgba8 got, rgba8 want, int tolerance = 2) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(int(got[i]) - int(want[i])) > tolerance) {
            return ::testing::AssertionFailure() << "colour " << int(got[0]) << " " << int(got[1]) << " "
                                                 << int(got[2]) << " " << int(got[3]) << ", not "
                                                 << int(want[0]) << " " << int(want[1]) << " "
                                                 << int(want[2]) << " " << int(want[3]);
        }
    }
    return ::testing::AssertionSuccess();
}

// The pixel of a picture under a screen point (pixels from the bottom left).
rgba8 pixel_at(const plat::texture& picture, vec3 screen) {
    return picture.pixel(static_cast<int>(std::floor(screen.x)),
                         picture.height() - 1 - static_cast<int>(std::floor(screen.y)));
}

class RenderPixels : public test_support::offscreen_gl_test {};

struct shading_case {
    const char* name;
    plat::shading shading;
    vec4 color;
    vec3 light_toward;  // the direction the light shines in
    rgba8 expected;
};

TEST_F(RenderPixels, QuadOfAKnownColourCoversTheExpectedPixels) {
    // Ambient 0.2 and a sun of 0.6: a lit surface facing the sun gets 0.8 of its colour,
    // one facing away 0.2; transparent blends by alpha over the black background.
    const shading_case cases[] = {
        {"unlit", plat::shading::unlit, {1.0f, 0.0f, 0.0f, 1.0f}, {0, 0, 1}, {255, 0, 0, 255}},
        {"lit, facing the sun", plat::shading::lit, {1.0f, 1.0f, 0.5f, 1.0f}, {0, 0, 1}, {204, 204, 102, 255}},
        {"lit, sun behind", plat::shading::lit, {1.0f, 1.0f, 0.5f, 1.0f}, {0, 0, -1}, {51, 51, 25, 255}},
        {"transparent", plat::shading::transparent, {0.0f, 1.0f, 0.0f, 0.5f}, {0, 0, 1}, {0, 128, 0, 255}},
    };
    plat::camera& eye = camera_looking_forward(engine());
    graphics->ambient = {vec3(1.0f), 0.2f};
    plat::scene_object& sun_object = engine().create_object("sun");
    sun_object.add_component<plat::light>().intensity = 0.6f;
    auto& quad = engine().create_object("quad").add_component<plat::mesh_renderer>(square_mesh(2.0f));

    for (const shading_case& c : cases) {
        SCOPED_TRACE(c.name);
        sun_object.transform().set_rotation(plat::look_rotation(c.light_toward));
        quad.set_shared_material(flat_material(c.color, c.shading));
        const plat::texture& picture = draw_frame();
        // Inside the quad's corners by a pixel, and just outside them.
        for (float x : {-0.95f, 0.0f, 0.95f}) {
            for (float y : {-0.95f, 0.0f, 0.95f}) {
                EXPECT_TRUE(near_colour(pixel_at(picture, eye.world_to_screen_point({x, y, 0})), c.expected))
                    << "at " << x << ", " << y;
            }
        }
        for (vec3 outside : {vec3(-1.1f, 0, 0), vec3(1.1f, 0, 0), vec3(0, 1.1f, 0), vec3(0, -1.1f, 0)}) {
            EXPECT_EQ(pixel_at(picture, eye.world_to_screen_point(outside)), black);
        }
    }
}

struct scaled_slope_case {
    const char* name;
    vec3 scale;
    rgba8 expected;
};

TEST_F(RenderPixels, AnUnevenlyScaledSurfaceIsLitByTheWayItSlopes) {
    // A quad facing the camera, turned 45 degrees about y below a scaled parent, in
    // ambient 0.2 and a sun of 0.6 shining along the view. Stretched along x it turns
    // nearly square to the sun (cos = 4 / sqrt 17); stretched along z nearly edge on
    // (cos = 1 / sqrt 17).
    const scaled_slope_case cases[] = {
        {"even scale", vec3(2.0f), {159, 159, 159, 255}},
        {"stretched along x", {4.0f, 1.0f, 1.0f}, {200, 200, 200, 255}},
        {"stretched along z", {1.0f, 1.0f, 4.0f}, {88, 88, 88, 255}},
    };
    plat::camera& eye = camera_looking_forward(engine());
    graphics->ambient = {vec3(1.0f), 0.2f};
    plat::scene_object& sun = engine().create_object("sun");
    sun.transform().set_rotation(plat::look_rotation({0.0f, 0.0f, 1.0f}));
    sun.add_component<plat::light>().intensity = 0.6f;
    plat::scene_object& stretch = engine().create_object("stretch");
    plat::scene_object& turned = stretch.create_child("turned");
    turned.transform().set_local_rotation(plat::euler_degrees({0.0f, 45.0f, 0.0f}));
    turned.add_component<plat::mesh_renderer>(square_mesh(1.0f))
        .set_shared_material(flat_material({1.0f, 1.0f, 1.0f, 1.0f}, plat::shading::lit));

    for (const scaled_slope_case& c : cases) {
        SCOPED_TRACE(c.name);
        stretch.transform().set_local_scale(c.scale);
        const plat::texture& picture = draw_frame();
        EXPECT_TRUE(near_colour(pixel_at(picture, eye.world_to_screen_point({0.0f, 0.0f, 0.0f})), c.expected));
    }
}

TEST_F(RenderPixels, FrameTimingHasTheDrawStepsCpuTimeAndTheGpusAFewFramesLate) {
    camera_looking_forward(engine());
    for (int frame = 0; frame < 6; ++frame) draw_frame();
    const plat::frame_timing timing = graphics->last_frame_timing();
    EXPECT_GT(timing.cpu_ms, 0.0);
    ASSERT_TRUE(timing.gpu_ms.has_value());
    EXPECT_GE(*timing.gpu_ms, 0.0);
    EXPECT_LT(*timing.gpu_ms, 10000.0);
}

TEST_F(RenderPixels, ReducedResolutionStillFillsTheSameScreenPixels) {
    plat::camera& eye = camera_looking_forward(engine());
    auto& quad = engine().create_object("quad").add_component<plat::mesh_renderer>(square_mesh(2.0f));
    quad.set_shared_material(flat_material({1.0f, 1.0f, 0.0f, 1.0f}));
    graphics->set_resolution_scale({0.5f, 0.5f});
    const plat::texture& picture = draw_frame();
    ASSERT_EQ(picture.width(), width);
    EXPECT_TRUE(near_colour(pixel_at(picture, eye.world_to_screen_point({0.0f, 0.0f, 0.0f})), {255, 255, 0, 255}));
    EXPECT_EQ(pixel_at(picture, eye.world_to_screen_point({1.4f, 1.4f, 0.0f})), black);
}

// Submits one instanced list every frame.
class instanced_list : public plat::component {
public:
    instanced_list(std::shared_ptr<plat::mesh> m, plat::render_params p, std::vector<plat::mat4> list)
        : mesh_(std::move(m)), params_(std::move(p)), list_(std::move(list)) {}

protected:
    void update() override {
        plat::graphics::of(engine())->draw_mesh_instanced(*mesh_, 0, params_, list_);
    }

private:
    std::shared_ptr<plat::mesh> mesh_;
    plat::render_params params_;
    std::vector<plat::mat4> list_;
};

// Counts 4-connected regions of pixels that are not black.
int blob_count(const plat::texture& picture) {
    const int w = picture.width();
    const int h = picture.height();
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    int blobs = 0;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (seen[start] || picture.pixel(start % w, start / w) == black) continue;
        ++blobs;
        stack.push_back(start);
        seen[start] = 1;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % w;
            const int y = at / w;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
                const int i = n[1] * w + n[0];
                if (seen[i] || picture.pixel(n[0], n[1]) == black) continue;
                seen[i] = 1;
                stack.push_back(i);
            }
        }
    }
    return blobs;
}

TEST_F(RenderPixels, InstancedListOfNMatricesGivesNBlobsWhereTheyAre) {
    // A grid of 60 x 60 places, about 5 pixels apart on a 320 x 320 picture.
    resize(320, 320);
    plat::camera& eye = camera_looking_forward(engine());
    eye.field_of_view = 90.0f;
    constexpr int side = 60;
    constexpr float spacing = 20.0f / side;
    const std::size_t chunk = plat::gl_backend::instance_chunk;
    for (std::size_t n : {std::size_t{1}, std::size_t{37}, chunk, 2 * chunk + 100, std::size_t{side * side}}) {
        SCOPED_TRACE(n);
        std::vector<plat::mat4> list;
        std::vector<vec3> places;
        for (std::size_t i = 0; i < n; ++i) {
            const vec3 at((static_cast<float>(i % side) - side / 2 + 0.5f) * spacing,
                          (static_cast<float>(i / side) - side / 2 + 0.5f) * spacing, 0.0f);
            places.push_back(at);
            list.push_back(plat::trs(at, plat::identity_rotation(), vec3(spacing * 0.4f)));
        }
        plat::scene_object& holder = engine().create_object("list");
        holder.add_component<instanced_list>(square_mesh(1.0f),
                                             plat::render_params{flat_material({1, 1, 1, 1})}, list);
        const plat::texture& picture = draw_frame();
        EXPECT_EQ(blob_count(picture), static_cast<int>(n));
        int missing = 0;
        for (vec3 at : places) missing += pixel_at(picture, eye.world_to_screen_point(at)) == black ? 1 : 0;
        EXPECT_EQ(missing, 0);
        engine().destroy(holder);
    }
}

TEST_F(RenderPixels, InterleavedListsOfTwoMaterialsEachDrawTheirOwnPlaces) {
    plat::camera& eye = camera_looking_forward(engine());
    auto small = square_mesh(0.5f);
    const plat::render_params red{flat_material({1, 0, 0, 1})};
    const plat::render_params green{flat_material({0, 1, 0, 1})};
    // Lists of red, green, red, green... one place each along x.
    std::vector<float> xs = {-4.5f, -3.0f, -1.5f, 0.0f, 1.5f, 3.0f, 4.5f};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        engine().create_object("list").add_component<instanced_list>(
            small, i % 2 == 0 ? red : green,
            std::vector<plat::mat4>{plat::trs({xs[i], 0, 0}, plat::identity_rotation(), vec3(1))});
    }
    const plat::texture& picture = draw_frame();
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const rgba8 want = i % 2 == 0 ? rgba8{255, 0, 0, 255} : rgba8{0, 255, 0, 255};
        EXPECT_EQ(pixel_at(picture, eye.world_to_screen_point({xs[i], 0, 0})), want) << "place " << i;
    }
}

TEST_F(RenderPixels, LineStripDrawsARibbonOfItsWidthThroughItsPoints) {
    struct strip_case {
        const char* name;
        vec3 eye_at;
        vec3 eye_toward;
        plat::line_alignment alignment;
        plat::quat turn;  // of the strip's object
        vec3 across;      // the ribbon's width direction in the world
    };
    const strip_case cases[] = {
        {"facing the camera", {0, 0, -10}, {0, 0, 1}, plat::line_alignment::view,
         plat::identity_rotation(), {0, 1, 0}},
        {"flat on the ground, seen from above", {0, 10, 0}, {0, -1, 0.001f},
         plat::line_alignment::transform_z, plat::euler_degrees({90, 0, 0}), {0, 0, 1}},
    };
    for (const strip_case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::scene_object& eye_object = engine().create_object("eye");
        eye_object.transform().set_position(c.eye_at);
        eye_object.transform().set_rotation(plat::look_rotation(c.eye_toward));
        auto& eye = eye_object.add_component<plat::camera>();
        eye.background = {0, 0, 0, 1};
        plat::scene_object& holder = engine().create_object("strip");
        holder.transform().set_rotation(c.turn);
        auto& strip = holder.add_component<plat::line_strip>();
        strip.set_points(std::vector<vec3>{{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}});
        strip.start_width = strip.end_width = 1.0f;
        strip.start_color = strip.end_color = {0, 1, 0, 1};
        strip.alignment = c.alignment;
        strip.set_shared_material(flat_material({1, 1, 1, 1}));

        const plat::texture& picture = draw_frame();
        for (float x : {-2.5f, 0.0f, 2.5f}) {
            EXPECT_TRUE(near_colour(pixel_at(picture, eye.world_to_screen_point({x, 0, 0})), {0, 255, 0, 255}));
            EXPECT_TRUE(near_colour(pixel_at(picture, eye.world_to_screen_point(vec3(x, 0, 0) + c.across * 0.4f)),
                                    {0, 255, 0, 255}));
            EXPECT_EQ(pixel_at(picture, eye.world_to_screen_point(vec3(x, 0, 0) + c.across * 0.7f)), black);
        }
        EXPECT_EQ(pixel_at(picture, eye.world_to_screen_point({3.4f, 0, 0})), black);
        engine().destroy(holder);
        engine().destroy(eye_object);
    }
}

TEST_F(RenderPixels, OverlayDrawsOverTheViewInScreenPixelsInsideItsClip) {
    camera_looking_forward(engine());
    auto& quad = engine().create_object("quad").add_component<plat::mesh_renderer>(square_mesh(20.0f));
    quad.set_shared_material(flat_material({0, 0, 1, 1}));
    // A rectangle from (10, 10) to (60, 40) from the bottom left, clipped at x = 40.
    plat::overlay_batch batch;
    const vec4 half_red{1, 0, 0, 0.5f};
    auto corner = [&](float x, float y) { return plat::overlay_vertex{{x, y}, {0, 0}, half_red}; };
    batch.vertices = {corner(10, 10), corner(10, 40), corner(60, 40),
                      corner(10, 10), corner(60, 40), corner(60, 10)};
    batch.clip = plat::pixel_rect{0, 0, 40, 120};
    graphics->submit_overlay(batch);
    const plat::texture& picture = draw_frame();
    EXPECT_TRUE(near_colour(pixel_at(picture, {20, 20, 0}), {128, 0, 128, 255}));
    EXPECT_TRUE(near_colour(pixel_at(picture, {39, 39, 0}), {128, 0, 128, 255}));
    EXPECT_TRUE(near_colour(pixel_at(picture, {50, 20, 0}), {0, 0, 255, 255}));  // clipped
    EXPECT_TRUE(near_colour(pixel_at(picture, {20, 50, 0}), {0, 0, 255, 255}));  // above it
}

TEST_F(RenderPixels, CameraRenderedIntoATextureReadsBackAsItsPngRoundTrip) {
    plat::camera& eye = camera_looking_forward(engine());
    eye.background = {0.25f, 0.5f, 0.75f, 1.0f};
    auto& quad = engine().create_object("quad").add_component<plat::mesh_renderer>(square_mesh(2.0f));
    quad.set_shared_material(flat_material({1, 0, 0, 1}));
    plat::texture target(64, 48, "capture");
    graphics->render_camera_into(eye, target);

    EXPECT_EQ(target.pixel(32, 24), (rgba8{255, 0, 0, 255}));
    EXPECT_TRUE(near_colour(target.pixel(1, 1), {64, 128, 191, 255}));
    const std::vector<std::uint8_t> png = plat::encode_png(target);
    const auto decoded = plat::texture::decode(png);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->width(), 64);
    ASSERT_EQ(decoded->height(), 48);
    EXPECT_TRUE(std::equal(target.pixels().begin(), target.pixels().end(), decoded->pixels().begin()));
}

}  // namespace
