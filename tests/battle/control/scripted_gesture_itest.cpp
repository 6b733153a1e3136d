// Touches injected frame by frame through the platform's input, as a player's finger or
// mouse gives them, become selections and tick-stamped orders that the battle's next
// fixed steps execute.
#include <gtest/gtest.h>

#include <vector>

#include "gesture_rig.h"

namespace {

using control_test::gesture_rig;
using vec3 = sim::vec3;

// Two own divisions side by side in front of the camera and an enemy beyond them.
gesture_rig two_against_one() {
    return gesture_rig({{0, 1, 1, 2, 9, {300, 0, 150}},
                        {0, 1, 1, 2, 9, {285, 0, 150}},
                        {1, 1, 1, 2, 9, {300, 0, 185}}},
                       {{300.0f, 20.0f, 110.0f}, 30.0f, 0.0f});
}

std::vector<const soldados::tipo_mover*> queued(const soldados& b) {
    std::vector<const soldados::tipo_mover*> q;
    for (const soldados::tipo_mover& m : b.movimientos) {
        if (m.activo) q.push_back(&m);
    }
    return q;
}

TEST(ScriptedGesture, TapsSelectAndAPressedDragMovesTheSelectionAtStampedTicks) {
    gesture_rig r = two_against_one();
    soldados& b = *r.b;
    const int a = b.divisioneslista[0].soldado;
    const int c = b.divisioneslista[1].soldado;
    r.tap(r.screen_of_soldier(a));
    r.tap(r.screen_of_soldier(c));
    ASSERT_EQ(b.amigosseleccionados, (std::vector<int>{0, 1}));
    EXPECT_EQ(b.divisioneslista[0].puntosl.size(), 9u) << "one indicator per live soldier";

    // Held still past a quick tap on open ground, then dragged: a move for both.
    const plat::vec2 desde = r.screen_of({292, 0, 165});
    const plat::vec2 hasta = r.screen_of({292, 0, 168});
    r.down(desde);
    r.frames(6);
    r.move(hasta);
    r.frames();
    const vec3 destino = control::to_sim(r.c->mouseOrigin2aux);
    r.up(hasta);
    r.frames();
    const int tick = b.tiempobucle;
    const auto q = queued(b);
    ASSERT_EQ(q.size(), 2u);
    const vec3 media = (b.divisioneslista[0].punto + b.divisioneslista[1].punto) / 2.0f;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(q[k]->tocado, b.divisioneslista[k].soldado);
        EXPECT_FLOAT_EQ(q[k]->tiempo, static_cast<float>(tick + 5 * k));
        EXPECT_TRUE(q[k]->division);
        EXPECT_NEAR(q[k]->touch.x, destino.x + b.divisioneslista[k].punto.x - media.x, 1e-3f);
        EXPECT_NEAR(q[k]->touch.z, destino.z + b.divisioneslista[k].punto.z - media.z, 1e-3f);
    }
    EXPECT_GT(destino.z, 168.0f) << "the destination is pushed ahead of the finger";

    // Five ticks of three fixed steps later both orders have run.
    r.frames(10);
    ASSERT_GE(b.tiempobucle, tick + 5);
    EXPECT_TRUE(queued(b).empty());
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(b.divisioneslista[k].punto.x, q[k]->touch.x, 1e-3f) << k;
        EXPECT_NEAR(b.divisioneslista[k].punto.z, q[k]->touch.z, 1e-3f) << k;
    }
}

}  // namespace
