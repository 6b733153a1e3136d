/*
 * Checks how the drawn point of a soldier trails its simulated position from frame to frame.
 * frame_steps turns the frame time into step sizes, and follow uses them to move p towards b, with
 * b - b2 as the distance covered in the last tick. Each call returns the new point, so every case
 * stands alone and no state runs from one to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/render/crowd/drawn_position.h"

namespace {

using vec3 = soldados::vec3;
using crowd::seguimiento;

constexpr float dt = 0.05f;

// Gives a visible soldier that is not standing; cases that need another condition change the flags
// afterwards.
seguimiento moving(vec3 p, vec3 b, vec3 b2) {
    seguimiento s;
    s.p = p;
    s.b = b;
    s.b2 = b2;
    s.v = 0.05f;  // 50 mm a tick
    s.visible = true;
    return s;
}

TEST(DrawnPosition, EachCaseMovesThePointAsItsRuleSays) {
    const crowd::pasos_frame f = crowd::frame_steps(dt);
    // The share of a tick that fits in this frame: 0.05 / 0.0766666 is about 0.65.
    const float s1 = dt / soldados::multtdconst;
    struct caso {
        const char* nombre;
        seguimiento s;
        vec3 esperado;
    };
    seguimiento recien = moving({0, 0, 0}, {1, 0, 0}, {0.9f, 0, 0});
    recien.recien_visible = true;
    seguimiento oculto = moving({0, 0, 0}, {1, 0, 0}, {1, 0, 0});
    oculto.visible = false;
    // Copied after visible was cleared, so this case differs from oculto only in the two flags set
    // below.
    seguimiento oculto_actualiza = oculto;
    oculto_actualiza.de_pie = true;
    oculto_actualiza.necesita_actualizar = true;
    // The gap of 0.01 is under half the frame time, 0.025, so the point snaps. From 0 the gap is 1
    // and it covers only 3 x 0.05 = 0.15 of it.
    seguimiento de_pie_cerca = moving({0.99f, 0, 0}, {1, 0, 0}, {1, 0, 0});
    de_pie_cerca.de_pie = true;
    seguimiento de_pie_lejos = moving({0, 0, 0}, {1, 0, 0}, {1, 0, 0});
    de_pie_lejos.de_pie = true;
    // g = 0.2 < 6v = 0.3: step k = s1 (g / 6v) m with m = 0.05.
    const float k = s1 * (0.2f / 0.3f) * 0.05f;
    // g = 0.005 <= k (the last tick moved it 0.6): closes by dt of the gap.
    const float cerca = 0.995f + 0.005f * dt;

    // For moving soldiers the gap decides, measured against 6v = 0.3. A gap of 0.2 takes a reduced
    // step of about 0.022, a gap of 0.4 the full s1 x 0.05, about 0.033, and a gap of 1 a tenth
    // more. When b equals b2 there is no tick step to scale, so the point eases as a standing one
    // does.
    const std::vector<caso> casos = {
        {"just visible and off B starts from B2", recien, {0.9f, 0, 0}},
        {"invisible keeps its point", oculto, {0, 0, 0}},
        {"invisible, standing, with an update, jumps to B", oculto_actualiza, {1, 0, 0}},
        {"at B stays", moving({1, 0, 0}, {1, 0, 0}, {0.9f, 0, 0}), {1, 0, 0}},
        {"standing within half the frame time snaps to B", de_pie_cerca, {1, 0, 0}},
        {"standing farther eases by three frame times", de_pie_lejos, {3 * dt, 0, 0}},
        {"moving near B closes by its share of the tick's step",
         moving({0.8f, 0, 0}, {1, 0, 0}, {0.95f, 0, 0}), {0.8f + k, 0, 0}},
        {"moving just short of B closes by dt of the gap",
         moving({0.995f, 0, 0}, {1, 0, 0}, {0.4f, 0, 0}), {cerca, 0, 0}},
        {"moving far behind advances s1 ticks' steps",
         moving({0, 0, 0}, {0.4f, 0, 0}, {0.35f, 0, 0}), {s1 * 0.05f, 0, 0}},
        {"moving very far behind hurries a tenth more",
         moving({0, 0, 0}, {1, 0, 0}, {0.95f, 0, 0}), {s1 * 1.1f * 0.05f, 0, 0}},
        {"moving with a tick that did not move it eases",
         moving({0, 0, 0}, {1, 0, 0}, {1, 0, 0}), {3 * dt, 0, 0}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const vec3 p = crowd::follow(c.s, f);
        EXPECT_NEAR(p.x, c.esperado.x, 1e-5f);
        EXPECT_NEAR(p.y, c.esperado.y, 1e-5f);
        EXPECT_NEAR(p.z, c.esperado.z, 1e-5f);
    }
}

TEST(DrawnPosition, ACatchUpStepNeverCarriesThePointPastB) {
    // A third of a second and a running soldier: s1 m is well beyond the gap of 6v.
    const crowd::pasos_frame f = crowd::frame_steps(1.0f / 3.0f);
    // s1 is about 4.35 and the last tick covered 0.15, so the raw step would be 0.65 against a gap
    // of 0.35. The point must stop exactly on b.
    const vec3 p = crowd::follow(moving({0, 0, 0}, {0.35f, 0, 0}, {0.2f, 0, 0}), f);
    EXPECT_FLOAT_EQ(p.x, 0.35f);
}

TEST(DrawnPosition, TheFrameStepsComeFromTheFrameTime) {
    const crowd::pasos_frame f = crowd::frame_steps(0.1f);
    // The tick length is written out here, whereas the cases above take it from multtdconst; a
    // change to that constant shows up in this test.
    EXPECT_FLOAT_EQ(f.s1, 0.1f / 0.0766666f);
    EXPECT_FLOAT_EQ(f.s2, f.s1 * 1.1f);
    EXPECT_FLOAT_EQ(f.half, 0.05f);
    EXPECT_FLOAT_EQ(f.ease, 0.3f);
}

}  // namespace
