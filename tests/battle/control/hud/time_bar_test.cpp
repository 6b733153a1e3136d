#include <gtest/gtest.h>

#include "support/control/hud_fixture.h"

namespace {

using control_test::hud_scene;

float bar_x(const hud_scene& s) { return s.hud->barratiempo->anchored_position().x; }

// The time bar stands at the battle's elapsed share of its 900 seconds times -1556 at
// every grid refresh tick: it slides out of its track as the battle runs.
TEST(TimeBar, SlidesWithTheElapsedTimeAtEachGridRefresh) {
    hud_scene s;
    s.start();
    s.flujo->cargada = true;  // the battle as loading leaves it, without the intro
    s.dibujo->todocargado = true;
    s.dibujo->tiempoinicio = s.engine().time().real_time_since_startup();
    s.batalla->empezada = true;
    EXPECT_EQ(bar_x(s), 0.0f);

    // 9 seconds: a grid refresh every 23 ticks of three 0.02-second steps, 1.38 seconds.
    s.frames(static_cast<int>(9.0 / hud_scene::frame_seconds));
    const float transcurrido = s.manager->elapsed();
    const float refresco = 23.0f * 3.0f * s.engine().time().fixed_delta_time();
    EXPECT_LE(bar_x(s), -1556.0f * (transcurrido - refresco) / 900.0f);
    EXPECT_GE(bar_x(s), -1556.0f * transcurrido / 900.0f);
    EXPECT_LT(bar_x(s), -10.0f);
}

}  // namespace
