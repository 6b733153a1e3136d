/*
 * Rays are cast at single boxes, at a height field and at a whole scene, and the hits are compared
 * with distances worked out by hand or by a slower search. The box and ground tests run through
 * tables in which the distance none marks an expected miss. The random ground test has no such
 * table and checks plat::raycast against marched_crossing instead. The scene test changes one
 * engine step by step, so its checks depend on the order they stand in.
 */
#include "platform/core/headless_runner.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/scene_raycast.h"
#include "platform/physics/terrain_raycast.h"
#include "platform/terrain/terrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using plat::ray;
using plat::vec3;

// Marks a miss in the tables. A real distance is not negative, and the value is copied rather than
// computed, so comparing it with == is exact.
constexpr float none = -1.0f;
constexpr float unlimited = std::numeric_limits<float>::infinity();

// Normalizes the direction, so that a distance along the ray is a length in world units. The
// tables can then use handy directions such as {9, 1, 0}.
ray towards(vec3 origin, vec3 direction) { return {origin, glm::normalize(direction)}; }

struct box_case {
    const char* name;
    vec3 position;
    vec3 euler_degrees;
    vec3 scale;
    vec3 center;
    vec3 size;
    ray r;
    float max_distance;
    float distance;  // none for a miss
    vec3 normal;
};

// The expected distances follow from the half sizes. A unit box at z 10 has its near face at 10 -
// 0.5 = 9.5; scaled by 4 the face is at 10 - 2 = 8. A limit equal to the distance still hits, and
// a ray that starts inside the box does not. The slanted ray meets the face x = 9 at (9, 1, 0),
// which is sqrt(81 + 1) away.
TEST(BoxCollider, ARayHitsWhereItEntersTheBoxInItsObjectsFrame) {
    const vec3 unit{1.0f};
    const std::vector<box_case> cases = {
        {"straight on", {0, 0, 10}, {}, unit, {}, unit, towards({0, 0, 0}, {0, 0, 1}), unlimited, 9.5f, {0, 0, -1}},
        {"beside", {0, 0, 10}, {}, unit, {}, unit, towards({0.6f, 0, 0}, {0, 0, 1}), unlimited, none, {}},
        {"beyond the distance", {0, 0, 10}, {}, unit, {}, unit, towards({0, 0, 0}, {0, 0, 1}), 9.4f, none, {}},
        {"at the distance", {0, 0, 10}, {}, unit, {}, unit, towards({0, 0, 0}, {0, 0, 1}), 9.5f, 9.5f, {0, 0, -1}},
        {"from inside", {0, 0, 0}, {}, unit, {}, unit, towards({0, 0, 0}, {0, 0, 1}), unlimited, none, {}},
        {"behind the ray", {0, 0, -10}, {}, unit, {}, unit, towards({0, 0, 0}, {0, 0, 1}), unlimited, none, {}},
        {"down onto a raised centre", {5, 0, 5}, {}, unit, {0, 1, 0}, {1, 2, 1}, towards({5, 10, 5}, {0, -1, 0}),
         300, 8.0f, {0, 1, 0}},
        {"a scaled object", {0, 0, 10}, {}, {4, 4, 4}, {}, unit, towards({0, 0, 0}, {0, 0, 1}), unlimited, 8.0f,
         {0, 0, -1}},
        {"a turned object", {0, 0, 10}, {0, 90, 0}, unit, {}, {4, 1, 1}, towards({0, 0, 0}, {0, 0, 1}), unlimited,
         8.0f, {0, 0, -1}},
        {"a turned object, from the side", {0, 0, 10}, {0, 90, 0}, unit, {}, {4, 1, 1},
         towards({-5, 0, 11}, {1, 0, 0}), unlimited, 4.5f, {-1, 0, 0}},
        {"a slanted ray", {10, 0, 0}, {}, unit, {}, {2, 2, 2}, towards({0, 0, 0}, {9, 1, 0}), unlimited,
         std::sqrt(82.0f), {-1, 0, 0}},
    };
    plat::headless_runner runner;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = runner.engine().create_object(c.name);
        o.transform().set_position(c.position);
        // The quarter turn about y lays the box's 4 units along z, from 8 to 12. The side ray at z
        // 11 hits only because of that: unturned, the box would reach just from 9.5 to 10.5.
        o.transform().set_rotation(plat::euler_degrees(c.euler_degrees));
        o.transform().set_local_scale(c.scale);
        auto& box = plat::add_box_collider(o);
        box.center = c.center;
        box.size = c.size;
        // Asks this box alone, not the scene. The objects of earlier cases are still in the engine
        // and overlap this one, but cannot get in the way.
        const auto hit = box.raycast(c.r, c.max_distance);
        if (c.distance == none) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::length(hit->point - c.r.point_at(c.distance)), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0f, 1e-4f);
        EXPECT_EQ(hit->collider, &box);
    }
}

plat::height_field ramp_field() {
    // Rises 1 in 10 along x over 100 x 100, flat along z.
    plat::height_field f;
    // Eleven columns make ten cells of 10 units each, and column i has height i, so the ground at
    // x is x / 10 high.
    f.columns = 11;
    f.rows = 3;
    f.width = 100.0f;
    f.length = 100.0f;
    f.heights.clear();
    for (int j = 0; j < f.rows; ++j) {
        // Row by row, with the columns in the inner loop: the height of column i in row j is at j
        // * columns + i.
        for (int i = 0; i < f.columns; ++i) f.heights.push_back(static_cast<float>(i));
    }
    return f;
}

struct ground_case {
    const char* name;
    ray r;
    float max_distance;
    float distance;
};

// On the ramp the height at x 35 is 3.5, so a ray down from 20 travels 16.5 and one up from -10
// travels 13.5. The diagonal ray has sunk to 30 - s after s units along x, and 30 - s = s / 10
// gives s = 300 / 11; the length is sqrt(3) times that.
TEST(TerrainRaycast, ARayMeetsTheGroundWhereTheBilinearSurfaceCrossesIt) {
    const std::vector<ground_case> cases = {
        {"straight down", towards({35, 20, 50}, {0, -1, 0}), unlimited, 16.5f},
        {"straight down, too short", towards({35, 20, 50}, {0, -1, 0}), 16.0f, none},
        {"straight up from below", towards({35, -10, 50}, {0, 1, 0}), unlimited, 13.5f},
        {"level over the top", towards({-10, 11, 50}, {1, 0, 0}), unlimited, none},
        {"level into the slope", towards({0, 5, 50}, {1, 0, 0}), unlimited, 50.0f},
        {"from outside the field", towards({-50, 4, 50}, {1, 0, 0}), unlimited, 90.0f},
        {"outside and past it", towards({-50, 4, 150}, {1, 0, 0}), unlimited, none},
        {"down a diagonal across cells", towards({0, 30, 0}, {1, -1, 1}), unlimited,
         std::sqrt(3.0f) * 300.0f / 11.0f},
    };
    const plat::height_field f = ramp_field();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = plat::raycast(f, c.r, c.max_distance);
        if (c.distance == none) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.y, f.height_at(hit->point.x, hit->point.z), 1e-3f);
        // The normal faces the side the ray comes from, so for the ray from below it points down.
        EXPECT_LT(glm::dot(hit->normal, c.r.direction), 0.0f);
    }
}

// The first crossing found by small steps along the ray, then halved down to float.
std::optional<float> marched_crossing(const plat::height_field& f, const ray& r, float max_distance) {
    // Height above the ground, or nothing outside the field. Without that gap, a ray passing the
    // field's edge would look like a crossing.
    auto clearance = [&](float t) {
        const vec3 p = r.point_at(t);
        const bool over = p.x >= 0 && p.x <= f.width && p.z >= 0 && p.z <= f.length;
        return over ? std::optional<float>(p.y - f.height_at(p.x, p.z)) : std::nullopt;
    };
    const float step = 0.01f;
    std::optional<float> before;
    for (float t = 0.0f, last = 0.0f; t <= max_distance; last = t, t += step) {
        const auto now = clearance(t);
        // Both samples must lie over the field and on different sides of the ground. Touching the
        // ground counts as below, so a sample of exactly zero is not missed.
        if (now && before && (*now <= 0.0f) != (*before <= 0.0f)) {
            float a = last;
            float b = t;
            // Keeps a on the side the ray came from and b on the other. Forty halvings of a 0.01
            // step go below what a float can tell apart. The field is a rectangle, so a point
            // between two samples over it is over it as well and clearance(mid) has a value.
            for (int i = 0; i < 40; ++i) {
                const float mid = 0.5f * (a + b);
                ((*clearance(mid) <= 0.0f) == (*before <= 0.0f) ? a : b) = mid;
            }
            return b;
        }
        before = now;
    }
    return std::nullopt;
}

TEST(TerrainRaycast, TheCellWalkFindsWhatAPlainMarchFindsOnRandomGround) {
    plat::random rng(20240611);
    int hits = 0;
    for (int field_index = 0; field_index < 10; ++field_index) {
        plat::height_field f;
        f.columns = rng.range(2, 10);
        f.rows = rng.range(2, 10);
        f.width = rng.range(20.0f, 80.0f);
        f.length = rng.range(20.0f, 80.0f);
        f.heights.clear();
        for (int k = 0; k < f.columns * f.rows; ++k) f.heights.push_back(rng.range(0.0f, 15.0f));
        for (int n = 0; n < 40; ++n) {
            // Starts up to a fifth of the field's size outside its edges, so some rays have to
            // come in over the border. The lowest start, 16, is above the highest ground, 15.
            const vec3 origin{rng.range(-0.2f, 1.2f) * f.width, rng.range(16.0f, 40.0f),
                              rng.range(-0.2f, 1.2f) * f.length};
            // The y part stays at -0.15 or below before normalizing, so the rays all go down and
            // none runs level.
            const vec3 direction{rng.range(-1.0f, 1.0f), rng.range(-1.0f, -0.15f), rng.range(-1.0f, 1.0f)};
            const ray r = towards(origin, direction);
            const float max_distance = rng.range(20.0f, 150.0f);
            const auto walked = plat::raycast(f, r, max_distance);
            const auto marched = marched_crossing(f, r, max_distance);
            SCOPED_TRACE(testing::Message() << "field " << field_index << ", ray " << n);
            ASSERT_EQ(walked.has_value(), marched.has_value());
            if (walked) {
                ++hits;
                EXPECT_NEAR(walked->distance, *marched, 1e-3f);
            }
        }
    }
    EXPECT_GT(hits, 80);  // the rays must mostly reach the ground to prove anything
}

TEST(SceneRaycast, TheNearestSolidColliderOrTerrainWinsAndTriggersAndRemovedBoxesAreLeftOut) {
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
    auto& ground = e.create_object("ground").add_component<plat::terrain>();
    ASSERT_TRUE(ground.set_size(100, 100));
    auto& house = e.create_object("house");
    house.transform().set_position({50, 0, 50});
    plat::add_box_collider(house).size = {10, 10, 10};
    auto& marker = e.create_object("marker");
    marker.transform().set_position({50, 8, 50});
    plat::add_box_collider(marker).is_trigger = true;

    const ray down = towards({50, 20, 50}, {0, -1, 0});
    auto hit = plat::raycast(e, down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, house.get_component<plat::box_collider>());
    // The house is 10 high around y 0, so its top is at 5 and the ray travels 20 - 5 = 15. The
    // marker's top at 8.5 would be nearer, at 11.5, but triggers do not count in a scene cast.
    EXPECT_NEAR(hit->distance, 15.0f, 1e-4f);
    // The trigger still answers a ray cast at it alone.
    EXPECT_TRUE(marker.get_component<plat::box_collider>()->raycast(down, 300));

    plat::remove_box_collider(house);
    hit = plat::raycast(e, down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ground);
    EXPECT_NEAR(hit->distance, 20.0f, 1e-4f);
    // The component can still be fetched after removal, but it no longer answers even a ray cast
    // at it directly.
    EXPECT_FALSE(house.get_component<plat::box_collider>()->raycast(down, 300));

    // Added again, it is the same collider with the default box.
    auto& again = plat::add_box_collider(house);
    EXPECT_EQ(&again, house.get_component<plat::box_collider>());
    EXPECT_EQ(again.size, vec3(1.0f));
    // The default box is one unit high, so its top is at 0.5 and the distance is 19.5. The limit
    // of 19 below therefore stops short of the house and of the ground at 20.
    EXPECT_NEAR(plat::raycast(e, down)->distance, 19.5f, 1e-4f);
    EXPECT_FALSE(plat::raycast(e, down, 19.0f));

    house.set_active(false);
    EXPECT_EQ(plat::raycast(e, down)->collider, &ground);
}

}  // namespace
