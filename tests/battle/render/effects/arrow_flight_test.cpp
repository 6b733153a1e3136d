/*
 * Checks an arrow's flight on matrices alone. start_flight turns a start matrix, an aim point and
 * a body point into a vuelo_flecha, and each call of fly advances it by a time step until it
 * returns false. The 40-unit shot takes the timed arc and then lies on the ground, while the
 * 6-unit one flies straight and ends by distance.
 */
#include <gtest/gtest.h>

#include "battle/render/effects/arrow_flight.h"

namespace {

plat::mat4 from(plat::vec3 s) {
    plat::mat4 m(1.0f);
    // Column 3 of the matrix holds the position; the rotation stays the identity.
    m[3] = plat::vec4(s, 1.0f);
    return m;
}

plat::vec3 at(const plat::mat4& m) { return plat::vec3(m[3]); }

TEST(ArrowFlight, ALongShotArcsATenthOfItsLengthAndLandsOnItsAimPoint) {
    const plat::vec3 s{0.0f, 1.0f, 0.0f};
    const plat::vec3 t{0.0f, 1.0f, 40.0f};
    crowd::vuelo_flecha v = crowd::start_flight(from(s), t, t + plat::vec3(0, 0.5f, 0), 0);
    ASSERT_TRUE(v.largo);
    // A tenth of 40 is 4, added at mid-flight to the line's height of 1.
    EXPECT_FLOAT_EQ(crowd::arc_point(s, t, v.altura_arco, 0.5f).y, 5.0f);
    // Eight steps of 1/16 make half a second, half the flight.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(crowd::fly(v, 0.0625f));
    EXPECT_NEAR(at(v.matriz).y, 5.0f, 1e-4f);
    EXPECT_NEAR(at(v.matriz).z, 20.0f, 1e-4f);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(crowd::fly(v, 0.0625f));
    EXPECT_NEAR(glm::distance(at(v.matriz), t), 0.0f, 1e-4f);
    // It lies where it landed for two seconds, then goes.
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(crowd::fly(v, 0.125f));
    EXPECT_NEAR(glm::distance(at(v.matriz), t), 0.0f, 1e-4f);
    EXPECT_FALSE(crowd::fly(v, 0.125f));
}

TEST(ArrowFlight, AShortShotFliesStraightAtTheBodyUntilItStopsGettingCloser) {
    const plat::vec3 s{0.0f, 1.0f, 0.0f};
    const plat::vec3 cuerpo{0.0f, 1.0f, 6.0f};
    // The aim point is off to the side and lower, so x staying 0 and y staying 1 show that the
    // body is the target.
    crowd::vuelo_flecha v = crowd::start_flight(from(s), cuerpo + plat::vec3(0.5f, -0.5f, 0), cuerpo, 0);
    ASSERT_FALSE(v.largo);
    int frames = 0;
    while (crowd::fly(v, 0.05f)) {
        ++frames;
        EXPECT_NEAR(at(v.matriz).x, 0.0f, 1e-5f);
        EXPECT_NEAR(at(v.matriz).y, 1.0f, 1e-5f);
    }
    // 30 units a second: 1.5 a frame, at the body after 4 frames, past it on the 5th.
    EXPECT_EQ(frames, 4);
    // The fifth step returns false and leaves the arrow where the fourth put it, at 4 x 1.5 = 6.
    EXPECT_NEAR(at(v.matriz).z, 6.0f, 1e-4f);
}

TEST(ArrowFlight, AnArrowPointsItsHeadAlongItsFlight) {
    const plat::vec3 hacia = glm::normalize(plat::vec3(1.0f, -0.5f, 2.0f));
    const plat::mat4 m = crowd::arrow_matrix(plat::vec3(3.0f), hacia);
    // The mesh's head is at -x, half a unit from its middle at scale 0.5.
    const plat::vec3 cabeza = plat::vec3(m * plat::vec4(-1.0f, 0.0f, 0.0f, 1.0f)) - plat::vec3(3.0f);
    EXPECT_NEAR(glm::dot(glm::normalize(cabeza), hacia), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(cabeza), 0.5f, 1e-5f);
}

}  // namespace
