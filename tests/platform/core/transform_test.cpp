/*
 * Checks how object transforms combine through their parents, and the math helpers for rotations
 * and matrices. Results are compared with vectors worked out by hand, or with glm, within a
 * tolerance that allows for rounding. The expected values fix the convention: forward is +z, a yaw
 * of 90 degrees turns it to +x, and a pitch of 90 degrees turns it straight down. Setters take
 * effect at once, so no frames are run.
 */
#include "platform/core/engine.h"
#include "platform/core/math.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace {

void expect_near(plat::vec3 got, plat::vec3 want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Quaternions q and -q are the same rotation.
void expect_same_rotation(plat::quat got, plat::quat want) {
    // For unit quaternions the dot product is 1 or -1 when the rotations match, and abs accepts
    // both.
    EXPECT_NEAR(std::abs(glm::dot(got, want)), 1.0f, 1e-5f);
}

TEST(Transform, WorldPlacementComposesThroughTheParents) {
    plat::engine e;
    plat::scene_object& parent = e.create_object("parent");
    parent.transform().set_local_position({10.0f, 0.0f, 0.0f});
    parent.transform().set_local_rotation(plat::euler_degrees({0.0f, 90.0f, 0.0f}));
    parent.transform().set_local_scale({2.0f, 2.0f, 2.0f});
    plat::scene_object& child = parent.create_child("child");
    child.transform().set_local_position({0.0f, 1.0f, 1.0f});

    // Scale comes first, then rotation, then translation: (0, 1, 1) doubles to (0, 2, 2), the yaw
    // turns it to (2, 2, 0), and the parent's position moves it to (12, 2, 0).
    expect_near(child.transform().position(), {12.0f, 2.0f, 0.0f});
    expect_near(child.transform().forward(), {1.0f, 0.0f, 0.0f});
    expect_near(child.transform().lossy_scale(), {2.0f, 2.0f, 2.0f});

    child.transform().set_position({10.0f, 4.0f, 0.0f});
    // The way back: the world offset from the parent is (0, 4, 0), which the yaw leaves alone and
    // the scale halves.
    expect_near(child.transform().local_position(), {0.0f, 2.0f, 0.0f});
    // Sets the world rotation, so the local one has to undo the parent's yaw.
    child.transform().set_rotation(plat::identity_rotation());
    expect_near(child.transform().forward(), {0.0f, 0.0f, 1.0f});
    expect_near(child.transform().inverse_transform_point(child.transform().transform_point({1, 2, 3})),
                {1.0f, 2.0f, 3.0f});
}

TEST(Transform, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    plat::engine e;
    plat::scene_object& a = e.create_object("a");
    a.transform().set_position({5.0f, 0.0f, 0.0f});
    plat::scene_object& b = e.create_object("b");
    b.transform().set_position({0.0f, 0.0f, 3.0f});
    b.transform().set_local_rotation(plat::euler_degrees({0.0f, 45.0f, 0.0f}));
    plat::scene_object& moved = a.create_child("moved");
    moved.transform().set_local_position({1.0f, 0.0f, 0.0f});

    // true keeps the world placement, (5, 0, 0) + (1, 0, 0), and recomputes the local one against
    // the turned b.
    ASSERT_TRUE(moved.set_parent(&b, true));
    expect_near(moved.transform().position(), {6.0f, 0.0f, 0.0f});
    expect_same_rotation(moved.transform().rotation(), plat::identity_rotation());

    // false keeps the local position instead. a is neither turned nor scaled, so the world
    // position is a's plus whatever local position the move to b left.
    ASSERT_TRUE(moved.set_parent(&a, false));
    expect_near(moved.transform().position(), plat::vec3(5.0f, 0.0f, 0.0f) + moved.transform().local_position());
    ASSERT_TRUE(moved.set_parent(nullptr));
    EXPECT_EQ(moved.parent(), nullptr);
    EXPECT_EQ(e.find_object("moved"), &moved);
}

TEST(Math, LookRotationTurnsForwardOntoTheDirectionWithUpKeptUp) {
    const std::vector<plat::vec3> directions = {
        {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {3, 4, -2}, {-1, -1, 0.5f}};
    for (const plat::vec3 d : directions) {
        const plat::quat q = plat::look_rotation(d);
        expect_near(q * plat::world_forward, glm::normalize(d));
        EXPECT_NEAR((q * plat::world_right).y, 0.0f, 1e-5f) << "no roll against world up";
        EXPECT_GT((q * plat::world_up).y, 0.0f);
    }
    // A zero vector has no direction to turn to, so the answer is no rotation.
    expect_same_rotation(plat::look_rotation({0, 0, 0}), plat::identity_rotation());
    // Looking along world up leaves no up direction to settle the roll, so just the forward axis
    // and unit length are checked. A NaN would fail both.
    const plat::quat straight_up = plat::look_rotation({0, 5, 0});
    expect_near(straight_up * plat::world_forward, {0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(glm::length(straight_up), 1.0f, 1e-5f);
}

TEST(Math, TrsIsTranslationTimesRotationTimesScale) {
    const plat::vec3 p{1.0f, -2.0f, 3.0f};
    const plat::quat r = plat::euler_degrees({10.0f, 20.0f, 30.0f});
    const plat::vec3 s{2.0f, 0.5f, 4.0f};
    const plat::mat4 want = glm::translate(plat::identity_matrix(), p) * glm::mat4_cast(r) *
                            glm::scale(plat::identity_matrix(), s);
    const plat::mat4 got = plat::trs(p, r, s);
    for (int c = 0; c < 4; ++c) {
        // glm indexes a matrix by column first, then row.
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(got[c][row], want[c][row], 1e-5f);
    }
}

TEST(Math, EulerAnglesRoundTripInOneConvention) {
    // The pitches stay within 90 degrees either way, where the same three numbers can be expected
    // back.
    const std::vector<plat::vec3> angles = {
        {0, 0, 0}, {30, 0, 0}, {0, -120, 0}, {0, 0, 45}, {20, 150, -70}, {-89, 10, 5}};
    for (const plat::vec3 a : angles) {
        expect_near(plat::to_euler_degrees(plat::euler_degrees(a)), a, 2e-3f);
    }
    expect_near(plat::euler_degrees({0, 90, 0}) * plat::world_forward, {1.0f, 0.0f, 0.0f});
    expect_near(plat::euler_degrees({90, 0, 0}) * plat::world_forward, {0.0f, -1.0f, 0.0f});
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so different angles describe
    // one rotation. The check therefore compares rotations, not angles.
    const plat::quat gimbal = plat::euler_degrees({90, 40, 25});
    expect_same_rotation(plat::euler_degrees(plat::to_euler_degrees(gimbal)), gimbal);
}

}  // namespace
