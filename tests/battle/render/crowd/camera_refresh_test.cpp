#include <gtest/gtest.h>

#include "battle/render/crowd/camera_refresh.h"

namespace {

TEST(CameraRefresh, StartingAndStoppingRefreshAtOnceWithTheirPeriods) {
    crowd::refresco_camara r;
    // The first frame rests: the resting set-up, a refresh.
    EXPECT_TRUE(crowd::refresh_frame(r, false, 15.0f, 100, 1));
    EXPECT_EQ(r.conframe, 7);
    EXPECT_EQ(r.distaplane, -1);
    EXPECT_FLOAT_EQ(r.mindista, 0.0f);
    EXPECT_FALSE(crowd::refresh_frame(r, false, 15.0f, 100, 2));
    EXPECT_TRUE(crowd::refresh_frame(r, false, 15.0f, 100, 7));

    // The camera starts moving on frame 9: a refresh, then every second frame.
    EXPECT_TRUE(crowd::refresh_frame(r, true, 15.0f, 100, 9));
    EXPECT_EQ(r.conframe, 2);
    EXPECT_EQ(r.distaplane, -5 - 15 / 4);
    EXPECT_FALSE(crowd::refresh_frame(r, true, 15.0f, 100, 11));
    EXPECT_TRUE(crowd::refresh_frame(r, true, 15.0f, 100, 12));

    // It stops on frame 13: a refresh, with the margin low over the field.
    EXPECT_TRUE(crowd::refresh_frame(r, false, 4.0f, 100, 13));
    EXPECT_EQ(r.conframe, 7);
    EXPECT_FLOAT_EQ(r.mindista, -0.2f);
}

TEST(CameraRefresh, NearMarginsFollowTheIntroAndTheHeight) {
    crowd::refresco_camara r;
    crowd::refresh_frame(r, true, 30.0f, 9, 1);
    EXPECT_FLOAT_EQ(r.mindista, -0.3f);
    crowd::refresh_frame(r, false, 7.0f, 9, 2);
    EXPECT_FLOAT_EQ(r.mindista, -0.1f);
    crowd::refresh_frame(r, true, 30.0f, 10, 3);
    EXPECT_FLOAT_EQ(r.mindista, 0.0f);
}

TEST(CameraRefresh, NearDistancesShrinkToHalfWhileMovingAndGrowBackAtRest) {
    crowd::distancias_calidad q;
    q.discercamax = 13;
    q.discercacmax = 23;
    q.discerca = 13.0f;
    q.discercac = 23.0f;
    for (int i = 0; i < 3; ++i) crowd::adjust_near_distances(q, true);
    EXPECT_FLOAT_EQ(q.discerca, 7.0f);
    EXPECT_FLOAT_EQ(q.discercac, 17.0f);
    for (int i = 0; i < 10; ++i) crowd::adjust_near_distances(q, true);
    EXPECT_FLOAT_EQ(q.discerca, 6.0f);   // half of 13, in whole units
    EXPECT_FLOAT_EQ(q.discercac, 11.0f);
    crowd::adjust_near_distances(q, false);
    EXPECT_FLOAT_EQ(q.discerca, 6.5f);
    for (int i = 0; i < 40; ++i) crowd::adjust_near_distances(q, false);
    EXPECT_FLOAT_EQ(q.discerca, 13.0f);
    EXPECT_FLOAT_EQ(q.discercac, 23.0f);
}

}  // namespace
