/*
 * Checks how a facing is turned over frames and which way a soldier should face. turn_step moves
 * rotacion towards a heading while girar counts the frames left, rotate_towards limits one
 * rotation to an angle, and wanted_heading picks the heading from the soldier's state. The turn
 * tests pass one giro from call to call, because it carries the progress of the turn. The heading
 * tests start from looking_soldier, whose possible targets lie in different directions, so the
 * heading that comes back tells which one was chosen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "battle/render/crowd/turning.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;

constexpr float pi = std::numbers::pi_v<float>;

void expect_near(vec3 a, vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Turning, ASnapTurnFacesTheHeadingAtOnce) {
    // A girar of -2 asks for a snap: the 15 frames passed below are ignored and rotavel comes out
    // as the whole quarter turn, pi / 2 radians.
    crowd::giro g{{1, 0, 0}, -2, 0.0f};
    const crowd::paso_giro paso = crowd::turn_step(g, {0, 0, 1}, 15);
    expect_near(g.rotacion, {0, 0, 1});
    EXPECT_EQ(g.girar, 0);
    EXPECT_NEAR(g.rotavel, pi / 2, 1e-5f);
    EXPECT_TRUE(paso.redibujar);
    EXPECT_TRUE(paso.ultimo);
}

TEST(Turning, ASmoothTurnIsSpreadEvenlyOverItsFrames) {
    // A girar of -1 asks for a smooth turn. The first step replaces it with the 4 frames given and
    // spends one, leaving 3, and fixes rotavel at pi / 4.
    crowd::giro g{{1, 0, 0}, -1, 0.0f};
    const vec3 meta{-1, 0, 0};  // half a turn: no plane of its own, turns about the vertical
    std::vector<crowd::paso_giro> pasos;
    pasos.push_back(crowd::turn_step(g, meta, 4));
    EXPECT_NEAR(g.rotavel, pi / 4, 1e-5f);
    EXPECT_EQ(g.girar, 3);
    EXPECT_NEAR(crowd::heading_angle(g.rotacion, {1, 0, 0}), pi / 4, 1e-4f);
    while (g.girar > 0) pasos.push_back(crowd::turn_step(g, meta, 4));
    ASSERT_EQ(pasos.size(), 4u);
    expect_near(g.rotacion, meta);
    for (std::size_t i = 0; i < pasos.size(); ++i) {
        EXPECT_TRUE(pasos[i].redibujar);
        EXPECT_EQ(pasos[i].ultimo, i + 1 == pasos.size());
    }
    // With girar at 0 the turn is over, so a further step asks for no redraw.
    EXPECT_FALSE(crowd::turn_step(g, meta, 4).redibujar);
}

TEST(Turning, ATurnWithoutAHeadingKeepsTheFacingAndEndsInOneStep) {
    crowd::giro g{{1, 0, 0}, -1, 0.0f};
    // A zero vector has no direction to turn to, so the 15 frames are not spent.
    const crowd::paso_giro paso = crowd::turn_step(g, {0, 0, 0}, 15);
    expect_near(g.rotacion, {1, 0, 0});
    EXPECT_EQ(g.girar, 0);
    EXPECT_TRUE(paso.ultimo);
}

TEST(Turning, RotateTowardsStopsAtItsLimitOrOnTheHeading) {
    // The headings are pi / 2, about 1.57 radians, apart: a limit of 1 stops short, a limit of 2
    // lands on the heading. The target has length 2 but the result has length 1.
    expect_near(crowd::rotate_towards({1, 0, 0}, {0, 0, 2}, 1.0f),
                {std::cos(1.0f), 0, std::sin(1.0f)});
    expect_near(crowd::rotate_towards({1, 0, 0}, {0, 0, 2}, 2.0f), {0, 0, 1});
}

// A soldier at the origin of its division's ground, 10 m from everything it may look at.
soldado looking_soldier() {
    soldado s;
    // The four targets lie along +x, +z, -x and -z.
    s.variable.destinos2 = {10000, 0, 0};
    s.destinos = {0, 0, 10000};
    s.destinos3 = {-10000, 0, 0};
    s.puntomedio = {0, 0, -10000};
    s.targetdir = {1, 0, 0};
    return s;
}

TEST(Turning, ASoldierWantsTheHeadingOfWhatItIsDoing) {
    static soldado rival;
    rival.variable.posiciones = {7000, 0, 7000};
    struct caso {
        const char* nombre;
        int tiempos, tipomov, fvelreal;
        bool luchando, recolocar, parado, con_rival;
        vec3 esperado;
    };
    const float r = std::sqrt(0.5f);
    // Half of the leg's direction (0,0,1) blended into the old heading (1,0,0) at full
    // speed (fvelreal 30 = 3 x speed 10), a quarter at half speed.
    const vec3 mitad = sim::unit(vec3{0.5f, 0, 0.5f});
    const vec3 cuarto = sim::unit(vec3{0.75f, 0, 0.25f});
    const std::vector<caso> casos = {
        {"plain leg: its final destination", 1, 1, 10, false, false, false, false, {1, 0, 0}},
        {"backing off: its slot", 1, 4, 10, false, false, false, false, {-1, 0, 0}},
        {"backing off while fighting: its rival", 1, 4, 10, true, false, false, true, {r, 0, r}},
        {"re-placed while fighting: its slot", 1, 4, 10, true, true, false, true, {-1, 0, 0}},
        {"steering at full speed blends half", 1, 2, 30, false, false, false, false, mitad},
        {"steering at half speed blends a quarter", 1, 2, 15, false, false, false, false, cuarto},
        {"standing and fighting: its rival", 0, 1, 0, true, false, false, true, {r, 0, r}},
        {"standing free: the enemy's side", 0, 1, 0, false, false, false, false, {0, 0, -1}},
        {"standing stopped: its slot", 0, 1, 0, false, false, true, false, {-1, 0, 0}},
    };
    // Each case takes a fresh soldier, so no flag or rival carries over from the row before.
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        soldado s = looking_soldier();
        s.variable.tiempos = c.tiempos;
        s.variable.tipomov = c.tipomov;
        s.fvelreal = c.fvelreal;
        s.variable.luchando = c.luchando;
        s.recolocar = c.recolocar;
        s.variable.parado = c.parado;
        if (c.con_rival) s.soldrival = &rival;
        expect_near(crowd::wanted_heading(s, 10, {0, 0, 0}, 0.5f), c.esperado);
    }
}

TEST(Turning, TheWantedHeadingStaysOnTheGround) {
    soldado s = looking_soldier();
    s.variable.tiempos = 1;
    s.variable.tipomov = 1;
    // Drawn on a hill 3 m up: the heading still has no height.
    expect_near(crowd::wanted_heading(s, 10, {0, 3000, 0}, 0.5f), {1, 0, 0});
}

}  // namespace
