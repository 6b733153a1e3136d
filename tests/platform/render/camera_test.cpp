/*
 * Checks the camera's geometry against values worked out by hand, then against itself by sending
 * screen points into the world and back. The fixture supplies a camera whose planes and rays have
 * simple coordinates, and each test reads planes, rays or projected points from it. The round-trip
 * test replaces the pose, view angle and target first, so that it does not depend on that
 * symmetry.
 */
#include "platform/core/headless_runner.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using plat::vec3;

// A camera at the origin looking along +z with a 90-degree view on a square target, so
// the side planes are the 45-degree diagonals.
class CameraGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        plat::scene_object& o = runner.engine().create_object("eye");
        eye = &o.add_component<plat::camera>();
        eye->field_of_view = 90.0f;
        eye->near_clip = 1.0f;
        eye->far_clip = 100.0f;
        // The target's size sets both the aspect ratio and the screen coordinates: 200 by 200 is
        // square and has its centre at (100, 100).
        eye->target_texture = std::make_shared<plat::texture>(200, 200);
    }

    plat::headless_runner runner;
    plat::camera* eye = nullptr;
};

// These values index the result of planes() directly, so their order has to match the order in
// which it stores its planes.
enum side { left, right, bottom, top, near_side, far_side };

TEST_F(CameraGeometry, FrustumPlanesGiveSignedDistancesOfKnownPoints) {
    // Turns an offset along x or y into a perpendicular distance to a 45-degree plane. At z = 50
    // the right plane lies at x = 50, so x = 60 is 10 beyond it and 10 * 0.7071 = 7.07 away,
    // negative because it is outside; the left plane at x = -50 is 110 off along x.
    const float diagonal = std::sqrt(0.5f);
    struct point_case {
        vec3 point;
        side plane;
        float distance;
    };
    const point_case cases[] = {
        {{0, 0, 50}, near_side, 49.0f},        {{0, 0, 50}, far_side, 50.0f},
        {{0, 0, 0.5f}, near_side, -0.5f},      {{0, 0, 150}, far_side, -50.0f},
        {{60, 0, 50}, right, -10 * diagonal},  {{60, 0, 50}, left, 110 * diagonal},
        {{0, -60, 50}, bottom, -10 * diagonal}, {{0, 20, 50}, top, 30 * diagonal},
    };
    const plat::frustum_planes planes = eye->planes();
    for (const point_case& c : cases) {
        EXPECT_NEAR(planes[c.plane].signed_distance(c.point), c.distance, 1e-3f)
            << "plane " << c.plane << " at " << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

TEST_F(CameraGeometry, BoundsAreInTheFrustumUnlessWhollyOutsideOnePlane) {
    struct box_case {
        const char* name;
        plat::bounds box;
        bool inside;
    };
    const box_case cases[] = {
        {"in front", {{0, 0, 50}, {1, 1, 1}}, true},
        {"across the right plane", {{50, 0, 50}, {2, 1, 1}}, true},
        {"across the near plane", {{0, 0, 0}, {2, 2, 2}}, true},
        {"beyond the right plane", {{60, 0, 50}, {2, 2, 2}}, false},
        {"behind the camera", {{0, 0, -10}, {2, 2, 2}}, false},
        {"beyond the far plane", {{0, 0, 120}, {5, 5, 5}}, false},
    };
    for (const box_case& c : cases) {
        EXPECT_EQ(plat::bounds_in_frustum(eye->planes(), c.box), c.inside) << c.name;
    }
}

TEST_F(CameraGeometry, ScreenPointsMakeRaysFromTheNearPlaneThroughTheView) {
    struct ray_case {
        vec3 screen;
        vec3 direction;
    };
    // Screen y grows upwards from the bottom left corner: (0, 0) looks down and left, (100, 200)
    // looks straight up to the top edge.
    const ray_case cases[] = {
        {{100, 100, 0}, {0, 0, 1}},
        {{0, 0, 0}, glm::normalize(vec3(-1, -1, 1))},
        {{200, 100, 0}, glm::normalize(vec3(1, 0, 1))},
        {{100, 200, 0}, glm::normalize(vec3(0, 1, 1))},
    };
    for (const ray_case& c : cases) {
        const plat::ray r = eye->screen_point_to_ray(c.screen);
        EXPECT_NEAR(glm::distance(r.direction, c.direction), 0.0f, 1e-4f) << c.screen.x << ", " << c.screen.y;
        EXPECT_NEAR(r.origin.z, 1.0f, 1e-4f);
        // The near plane is at z = 1, so dividing the direction by its z gives the point where the
        // ray must start, such as (1, 0, 1) for the right edge.
        EXPECT_NEAR(glm::distance(r.origin, c.direction / c.direction.z), 0.0f, 1e-4f);
    }
}

TEST_F(CameraGeometry, WorldToScreenInvertsScreenToRayForAMovedCamera) {
    eye->transform().set_position({12.0f, 30.0f, -40.0f});
    eye->transform().set_rotation(plat::euler_degrees({35.0f, -20.0f, 5.0f}));
    eye->field_of_view = 60.0f;
    eye->target_texture = std::make_shared<plat::texture>(1280, 720);
    plat::random random(7);
    for (int i = 0; i < 200; ++i) {
        const vec3 screen(random.range(0.0f, 1280.0f), random.range(0.0f, 720.0f), 0.0f);
        // The ray starts at depth 1 and travels less than 90 units, so the point stays nearer than
        // the far plane at 100.
        const float along = random.range(0.0f, 90.0f);
        const plat::ray r = eye->screen_point_to_ray(screen);
        const vec3 world = r.point_at(along);
        const vec3 back = eye->world_to_screen_point(world);
        EXPECT_NEAR(back.x, screen.x, 0.02f);
        EXPECT_NEAR(back.y, screen.y, 0.02f);
        // z is the depth along the camera's forward axis.
        EXPECT_NEAR(back.z, glm::dot(world - eye->transform().position(), eye->transform().forward()), 1e-3f);
    }
}

TEST_F(CameraGeometry, ViewportPointsRunFromZeroToOneAcrossTheTarget) {
    // At depth 10 a 90-degree view reaches 10 units to each side, so x = 10 falls on the edge at
    // 1. The third component remains a depth in world units and is not scaled to the 0 to 1 range.
    EXPECT_NEAR(glm::distance(eye->world_to_viewport_point({0, 0, 10}), vec3(0.5f, 0.5f, 10.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(eye->world_to_viewport_point({10, 10, 10}), vec3(1.0f, 1.0f, 10.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(eye->world_to_viewport_point({-5, 0, 5}), vec3(0.0f, 0.5f, 5.0f)), 0.0f, 1e-5f);
}

}  // namespace
