/*
 * Tests the camera's touch gestures at two levels. The first tests call the rules directly, with
 * plain numbers for releases, pans, two-finger readings and angles. The later ones drive a whole
 * camera through gesture_rig, which puts fingers down, moves and lifts them, and they look at the
 * camera and the selection afterwards. Frames have to run between those steps, because the camera
 * reads the touches frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "battle/control/camera/gesture_rules.h"
#include "support/control/gesture_rig.h"

namespace {

using control::release_kind;
using control_test::gesture_rig;
using plat::vec2;
using plat::vec3;

struct caso_suelta {
    const char* nombre;
    float segundos;
    bool isrotar;
    bool moverte;
    release_kind esperada;
};

TEST(CameraGestures, AReleaseIsAQuickTapAHeldReleaseOrNeither) {
    // Both limits are strict, so 0.2 s itself is neither kind. A pan or a twist rules out a tap or
    // a hold whatever the time.
    const std::vector<caso_suelta> casos = {
        {"released after 0.1 s", 0.1f, false, false, release_kind::quick_tap},
        {"held for 0.25 s", 0.25f, false, false, release_kind::held},
        {"exactly 0.2 s", 0.2f, false, false, release_kind::neither},
        {"a quick pan", 0.1f, false, true, release_kind::neither},
        {"a long twist", 0.5f, true, false, release_kind::neither},
    };
    for (const caso_suelta& c : casos) {
        EXPECT_EQ(control::classify_release(c.segundos, c.isrotar, c.moverte), c.esperada) << c.nombre;
    }
}

struct caso_pan {
    const char* nombre;
    vec3 move2;
    vec2 delta;
    float posyc;
    float factordy;
    vec3 camara;
    // Empty when the step is refused and the target stays where it was.
    std::optional<vec3> esperado;
};

// Axes along the world's: forward +z, right +x; one world unit per pixel across.
TEST(CameraGestures, APanMovesTheTargetAgainstTheFingerAndNeverFurtherOffTheField) {
    const vec3 centro{300, 0, 300};
    // A step is pixels times height / 120 + 0.04. At height 12 that factor is 0.14, so 10 pixels
    // move the target 1.4, from 300 to 298.6; at height 40 they move it 3.7333. A step that ends
    // outside 0 to 600 is refused unless it leads back: 599.5 + 1.4 is dropped, yet 605 - 1.4 is
    // kept although 603.6 is still outside.
    const std::vector<caso_pan> casos = {
        {"right drags the view left", centro, {10, 0}, 12, 1, centro, vec3{298.6f, 0, 300}},
        {"up drags it back", centro, {0, 10}, 12, 1, centro, vec3{300, 0, 298.6f}},
        {"the screen's height counts factordy times", centro, {0, 10}, 12, 2, centro, vec3{300, 0, 297.2f}},
        {"higher pans faster", centro, {10, 0}, 40, 1, centro, vec3{296.26667f, 0, 300}},
        {"past the far edge, away from the field", {599.5f, 0, 300}, {-10, 0}, 12, 1, {599, 0, 300},
         std::nullopt},
        {"past the far edge, back toward the field", {605, 0, 300}, {10, 0}, 12, 1, {610, 0, 300},
         vec3{603.6f, 0, 300}},
        {"below zero on z drops the whole step", {300, 0, 0.5f}, {10, 10}, 12, 1, {300, 0, 0.5f},
         std::nullopt},
    };
    for (const caso_pan& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::optional<vec3> r = control::pan_target(
            {c.move2, c.delta, c.posyc, 1.0f, c.factordy, {0, 0, 1}, {1, 0, 0}, c.camara, 600});
        ASSERT_EQ(r.has_value(), c.esperado.has_value());
        // Both sides are empty here, so there is no target to compare.
        if (!r) continue;
        EXPECT_NEAR(r->x, c.esperado->x, 1e-4f);
        EXPECT_NEAR(r->z, c.esperado->z, 1e-4f);
    }
}

// Finger b turns `grados` about finger a, at a distance that goes from 200 to `hasta`.
struct caso_dedos {
    const char* nombre;
    float grados_antes;
    float grados;
    float hasta;
    // These two flags choose how far the pinch must outweigh the twist: the first frame asks for
    // 11 pixels a degree, and a frame following a zoom for only 2.
    bool primermovimiento;
    bool mismomovimiento;
    bool zoom;
    float pinch;  // height per frame, after the ratio
    float giro;   // yaw target, degrees
};

// The earlier position travels only as the delta, so the rules recover it as position minus
// delta_position.
plat::touch finger(vec2 ahora, vec2 antes) {
    plat::touch t;
    t.position = ahora;
    t.delta_position = ahora - antes;
    t.phase = plat::touch_phase::moved;
    return t;
}

// Degrees run from +x towards +y, the same sense in which camara::Angle measures.
vec2 around(vec2 centro, float radio, float grados) {
    const float a = glm::radians(grados);
    return centro + radio * vec2{std::cos(a), std::sin(a)};
}

TEST(CameraGestures, TwoFingersZoomOnlyWhenThePinchOutweighsTheTwist) {
    const float giro10 = 10.0f * 1.5707964f;
    // The distance starts at 200 in each case. In the first frame 290 is 90 pixels over 10
    // degrees, 9 a degree, and stays a twist, while 320 gives 12 and zooms. With neither flag set
    // even 39 a degree is refused. A zoom reports a fifth of the pinch, so 120 pixels give 24 and
    // 30 give 6.
    const std::vector<caso_dedos> casos = {
        {"a twist in the first frame", 0, 10, 290, true, false, false, 0, giro10},
        {"a pinch past 11 pixels a degree in the first frame", 0, 10, 320, true, false, true, 24, giro10},
        {"a twist after a frame without zoom", 0, 10, 590, false, false, false, 0, giro10},
        {"after a zoom 2 pixels a degree do", 0, 10, 230, false, true, true, 6, giro10},
        {"a pinch of 50 pixels", 0, 0, 250, false, false, true, 10, 0},
        {"half a pixel never zooms", 0, 0, 200.5f, false, true, false, 0, 0},
        {"the twist through 0 degrees turns the short way", 350, 10, 200, false, false, false, 0,
         20.0f * 1.5707964f},
    };
    const vec2 a{500, 300};
    for (const caso_dedos& c : casos) {
        SCOPED_TRACE(c.nombre);
        // This finger stays still, so the whole change in distance and angle comes from the other
        // one.
        const plat::touch ta = finger(a, a);
        const plat::touch tb = finger(around(a, c.hasta, c.grados), around(a, 200, c.grados_antes));
        const control::two_finger_reading r =
            control::read_two_fingers(ta, tb, c.primermovimiento, c.mismomovimiento);
        EXPECT_EQ(r.zoomed, c.zoom);
        EXPECT_NEAR(r.pinchDistanceDelta, c.pinch, 1e-3f);
        EXPECT_NEAR(r.turnAngleDelta, c.giro, 2e-3f);
    }
}

TEST(CameraGestures, AngleIsMeasuredFromPlusXRoundToThreeHundredAndSixty) {
    const vec2 o{10, 10};
    EXPECT_NEAR(camara::Angle(o, o + vec2{5, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(camara::Angle(o, o + vec2{0, 5}), 90.0f, 1e-4f);
    EXPECT_NEAR(camara::Angle(o, o + vec2{-5, 0}), 180.0f, 1e-4f);
    EXPECT_NEAR(camara::Angle(o, o + vec2{0, -5}), 270.0f, 1e-4f);
    // Two equal points have no direction, and the angle is then exactly 0.
    EXPECT_EQ(camara::Angle(o, o), 0.0f);
}

// Own infantry standing in the playable square just inside its low edge, and the camera
// high and far enough that a ground pick reaches 8.8 units around the touch.
gesture_rig edge_battle() {
    return gesture_rig({{1, 1, 2, {36, 0, 150}, 0, 9}, {1, 1, 2, {300, 0, 400}, 1, 4}},
                       {{36.0f, 40.0f, 60.0f}, 30.0f, 0.0f});
}

TEST(CameraGestures, ATouchOnTheFieldsBorderBandOnlyPans) {
    struct caso {
        float x;
        bool selecciona;
    };
    // The infantry stands around x 36, within the 8.8 units of either touch, so only the border
    // band can explain why 29 selects nothing and 31 does.
    for (const caso c : {caso{29.0f, false}, caso{31.0f, true}}) {
        SCOPED_TRACE(c.x);
        gesture_rig r = edge_battle();
        r.tap(r.screen_of({c.x, 0, 150}));
        EXPECT_EQ(r.flujo->amigosseleccionados.empty(), !c.selecciona);
    }
}

TEST(CameraGestures, ATouchWhoseRayMissesTheGroundNeverSelectsNorOrders) {
    gesture_rig r({{1, 1, 2, {300, 0, 150}, 0, 9}}, {{300.0f, 20.0f, 110.0f}, 30.0f, 0.0f});
    // With a division selected, a wrongly accepted touch on the sky would have someone to order.
    r.tap(r.screen_of_soldier(r.b->divisioneslista[0].soldado));
    ASSERT_EQ(r.flujo->amigosseleccionados, (std::vector<int>{0}));
    // The top edge of the screen looks at the horizon, far beyond the field.
    const vec2 cielo{640, 719};
    r.down(cielo);
    r.frames();
    // The finger has not moved, yet the touch already counts as a pan, which keeps its release
    // from being a tap or a hold.
    EXPECT_TRUE(r.c->moverte);
    r.up(cielo);
    r.frames();
    for (const soldados::tipo_mover& m : r.b->movimientos) EXPECT_FALSE(m.activo);
    EXPECT_FALSE(r.c->accionhecha);
    EXPECT_EQ(r.flujo->amigosseleccionados, (std::vector<int>{0}));
}

TEST(CameraGestures, AFingerMovedPastAThirtiethOfTheScreenPansTheCameraOverTheGround) {
    gesture_rig r({{1, 1, 2, {300, 0, 150}, 0, 9}}, {{300.0f, 20.0f, 110.0f}, 30.0f, 0.0f});
    const vec2 p = r.screen_of_soldier(r.b->divisioneslista[0].soldado);
    r.down(p);
    r.frames();
    r.move(p + vec2{100, 0});
    r.frames();
    EXPECT_TRUE(r.c->moverte);
    EXPECT_TRUE(r.c->startMoving);
    // The camera eases towards its target, so it gets 20 frames to arrive. The expected shift is
    // 93.75 * 0.20667, about 19.4 units, which puts it near x 280.6.
    r.frames(20);
    const vec3 camara = r.cam->transform().position();
    // 100 pixels at one world unit per 1.28 pixels, 20 / 120 + 0.04 of it per unit of height.
    EXPECT_NEAR(camara.x, 300.0f - 100.0f * 1200.0f / 1280.0f * (20.0f / 120.0f + 0.04f), 0.05f);
    EXPECT_FLOAT_EQ(camara.y, 20.0f);
    r.up(p + vec2{100, 0});
    r.frames();
    EXPECT_TRUE(r.flujo->amigosseleccionados.empty()) << "a pan never selects";
    EXPECT_FALSE(r.c->startMoving);
}

TEST(CameraGestures, APinchChangesTheHeightWithinItsLimitsAndThePitchFollows) {
    struct caso {
        const char* nombre;
        float altura;
        float pinch;          // pixels the fingers spread
        float objetivo;       // the height target after the frame
    };
    // The target is the height less a fifth of the spread, kept within 1 and 40: 20 - 10 gives 10,
    // 5 - 10 stops at 1 and 38 + 10 stops at 40.
    const std::vector<caso> casos = {
        {"spreading 50 pixels lowers the target by 10", 20, 50, 10},
        {"never below 1", 5, 50, 1},
        {"closing raises it, never above 40", 38, -50, 40},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        gesture_rig r({{1, 1, 2, {300, 0, 150}, 0, 9}}, {{300.0f, c.altura, 110.0f}, 30.0f, 0.0f});
        const vec2 a{540, 300};
        const vec2 b{740, 300};
        r.down(a, 0);
        r.down(b, 1);
        // A frame with both fingers resting starts the two-finger gesture, so that the move after
        // it is measured from these positions.
        r.frames();
        ASSERT_TRUE(r.c->isrotar);
        r.move(b + vec2{c.pinch, 0}, 1);
        r.frames();
        EXPECT_FLOAT_EQ(r.c->posyc2, c.objetivo);
        // Each frame covers a quarter of the way to the target: from 20 towards 10 the height
        // reaches 17.5, and the pitch becomes 17.5 / 3.9 + 26, about 30.5 degrees.
        const float altura = c.altura + (c.objetivo - c.altura) * 0.25f;
        EXPECT_FLOAT_EQ(r.c->posyc, altura);
        EXPECT_FLOAT_EQ(r.c->posyc, altura);
        EXPECT_FLOAT_EQ(r.c->posrxc, std::min(altura / 3.9f + 26.0f, 36.0f));
        EXPECT_NEAR(r.cam->transform().position().y, altura, 1e-3f) << "over flat ground";
    }
}

TEST(CameraGestures, ATwistTurnsTheCameraAboutTheGroundUnderTheScreenCentre) {
    // Pitched as the camera pitches itself at this height.
    gesture_rig r({{1, 1, 2, {300, 0, 150}, 0, 9}},
                  {{300.0f, 20.0f, 110.0f}, 20.0f / 3.9f + 26.0f, 0.0f});
    const vec2 a{640, 360};
    r.down(a, 0);
    r.down(around(a, 200, 0), 1);
    r.frames();
    // Read while the fingers still rest, since the turn below has to go round this very point.
    const vec3 centro = r.c->orbitPosition;
    const float radio = glm::distance(r.cam->transform().position(), centro);
    r.move(around(a, 200, 10), 1);
    r.frames();
    // The fingers turn 10 degrees one way and the yaw goes the other, to a target of -15.7
    // degrees. One frame covers a quarter of that, about -3.9.
    EXPECT_NEAR(r.c->posrc2, -10.0f * 1.5707964f, 1e-3f);
    EXPECT_NEAR(r.c->posrc, -10.0f * 1.5707964f * 0.25f, 1e-3f);
    const vec3 p = r.cam->transform().position();
    // Only x and z are compared, because the height has its own check.
    EXPECT_NEAR(glm::distance(vec2(p.x, p.z), vec2(centro.x, centro.z)),
                glm::distance(vec2(300, 110), vec2(centro.x, centro.z)), 0.05f)
        << "it keeps its distance from the centre over the ground (radius " << radio << ")";
    EXPECT_FLOAT_EQ(p.y, r.c->posyc);
    EXPECT_NEAR(plat::to_euler_degrees(r.cam->transform().rotation()).y, r.c->posrc, 1e-3f);
}

TEST(CameraGestures, ATouchAControlTookIsLeftAloneUntilItIsReleased) {
    gesture_rig r({{1, 1, 2, {300, 0, 150}, 0, 9}}, {{300.0f, 20.0f, 110.0f}, 30.0f, 0.0f});
    const vec2 p = r.screen_of_soldier(r.b->divisioneslista[0].soldado);
    r.flujo->accionando = true;  // as a HUD button's handler does when the touch lands on it
    r.down(p);
    r.frames(6);
    // This would be far enough for a pan, so a camera that stays put shows that the touch was
    // ignored.
    r.move(p + vec2{200, 0});
    r.frames(4);
    EXPECT_FLOAT_EQ(r.cam->transform().position().x, 300.0f);
    EXPECT_FALSE(r.c->isPanning);
    r.up(p + vec2{200, 0});
    r.frames();
    // The release clears accionando without anyone resetting it; if it stayed set, the tap below
    // would be ignored as well.
    EXPECT_FALSE(r.flujo->accionando);
    EXPECT_TRUE(r.flujo->amigosseleccionados.empty());
    r.tap(p);
    EXPECT_EQ(r.flujo->amigosseleccionados, (std::vector<int>{0})) << "the next touch is the camera's";
}

}  // namespace
