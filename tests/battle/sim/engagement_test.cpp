/*
 * Tests how soldiers take on, change and lose rivals in close combat. Each case builds a small
 * battle, places soldiers by hand in millimetres and calls the engagement methods directly rather
 * than running full ticks. A link has two ends, the soldier's rival and the count of soldiers
 * engaged with that rival, so most tests check both. The shared invariant check then looks for
 * records that disagree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/battle/battle_invariants.h"
#include "support/battle/combat_battle.h"
#include "battle/sim/soldados.h"

namespace {

using battle_test::combat_battle;
using battle_test::place;
using battle_test::soldier;
using soldado = soldados::soldado;
using vec3 = soldados::vec3;

// Positions are in millimetres, so the fights take place 300 m from both axes and the tests can
// use small offsets from one point.
constexpr float x0 = 300000.0f;
constexpr float z0 = 300000.0f;

// Bodies and friends are never taken, whichever rule meets them.
TEST(Engagement, OnlyLiveEnemiesAreEngaged) {
    // Wraps three ways of starting a fight in one signature, so that the same refusal checks run
    // on each.
    struct entrada {
        const char* nombre;
        std::function<void(soldados&, soldado&, soldado&)> intento;
    };
    const std::vector<entrada> entradas = {
        {"ataca", [](soldados& b, soldado& s, soldado& o) { b.ataca(s, o, o.variable.soy, true); }},
        {"pick-up", [](soldados& b, soldado& s, soldado& o) { b.take_rival(s, o); }},
        {"stand-off", [](soldados& b, soldado& s, soldado& o) { b.engage_at_stand_off(s, o); }},
    };
    for (const entrada& e : entradas) {
        for (const bool amigo : {false, true}) {
            SCOPED_TRACE(std::string(e.nombre) + (amigo ? " friend" : " body"));
            auto b = combat_battle({{0, 1}, {amigo ? 0 : 1, 1}});
            soldado& s = b->soldiers[soldier(*b, 0)];
            soldado& o = b->soldiers[soldier(*b, 1)];
            place(*b, soldier(*b, 0), x0, z0);
            // At 800 mm the other soldier is within the stand-off band for infantry, so the
            // refusal cannot be put down to distance.
            place(*b, soldier(*b, 1), x0 + 800.0f, z0);
            if (!amigo) b->matar(o, 1, 0);
            e.intento(*b, s, o);
            EXPECT_FALSE(s.variable.combate);
            EXPECT_EQ(s.rival, -1);
            EXPECT_EQ(o.variable.rivales, 0);
        }
    }
}

// A stopped soldier looks one 36-degree step round from its rival per call: past a body,
// it takes the first live enemy along that direction.
TEST(Engagement, LookAroundTurnsFromTheRivalAndSkipsBodies) {
    // Ten steps of 36 degrees make a full circle, and step 10 looks straight back along the
    // direction of the rival.
    for (int paso = 1; paso <= 10; ++paso) {
        SCOPED_TRACE(paso);
        auto b = combat_battle({{0, 1}, {1, 1}, {1, 1}, {1, 1}});
        const int yo = soldier(*b, 0);
        soldado& s = b->soldiers[yo];
        soldado& rival = b->soldiers[soldier(*b, 1)];
        soldado& cuerpo = b->soldiers[soldier(*b, 2)];
        soldado& nuevo = b->soldiers[soldier(*b, 3)];
        place(*b, yo, x0, z0);
        place(*b, soldier(*b, 1), x0 + 20000.0f, z0);
        // The rival lies along +x; turned by t the look goes along (cos t, -sin t).
        const double t = paso * 36.0 * 3.14159265358979 / 180.0;
        const vec3 dir{static_cast<float>(std::cos(t)), 0.0f, static_cast<float>(-std::sin(t))};
        // The body lies at 800 mm and the living enemy at 2400 mm on the same line, so the look
        // meets the body first. At step 10 the old rival is on this line too, but much farther off
        // at 20 m.
        place(*b, soldier(*b, 2), x0 + dir.x * 800.0f, z0 + dir.z * 800.0f);
        place(*b, soldier(*b, 3), x0 + dir.x * 2400.0f, z0 + dir.z * 2400.0f);
        b->matar(cuerpo, 1, 0);
        // The soldier starts out engaged, so the test can see the old rival's count fall to 0 when
        // the new one is taken.
        b->ataca(s, rival, rival.variable.soy, false);
        s.variable.parado = true;
        // A value of -1 means that no sweep is under way, and the next look is then step 1.
        s.paradoestado = paso == 1 ? -1 : paso;

        b->look_around(s);
        EXPECT_EQ(s.rival, nuevo.variable.soy);
        EXPECT_EQ(nuevo.variable.rivales, 1);
        EXPECT_EQ(rival.variable.rivales, 0);
        EXPECT_TRUE(battle_test::check_invariants(*b).empty());
    }
}

// A standing friend in the way ends the look; a moving one does not.
TEST(Engagement, LookAroundIsEndedByAFriendStandingInTheWay) {
    for (const bool moviendo : {false, true}) {
        SCOPED_TRACE(moviendo);
        auto b = combat_battle({{0, 1}, {0, 1}, {1, 1}, {1, 1}});
        soldado& s = b->soldiers[soldier(*b, 0)];
        soldado& amigo = b->soldiers[soldier(*b, 1)];
        soldado& nuevo = b->soldiers[soldier(*b, 3)];
        place(*b, soldier(*b, 0), x0, z0);
        place(*b, soldier(*b, 2), x0 + 20000.0f, z0);
        // The friend stands between the soldier and the new enemy, on the side away from the
        // present rival.
        place(*b, soldier(*b, 1), x0 - 800.0f, z0);
        place(*b, soldier(*b, 3), x0 - 2400.0f, z0);
        amigo.variable.tiempos = moviendo ? 1 : 0;
        b->ataca(s, b->soldiers[soldier(*b, 2)], soldier(*b, 2), false);
        s.variable.parado = true;
        s.paradoestado = 5;  // 180 degrees round from the rival
        b->look_around(s);
        EXPECT_EQ(s.rival == nuevo.variable.soy, moviendo);
        // A blocked look finds nobody and moves on from step 5 to step 6. When the friend is
        // moving, the enemy behind it is taken and the sweep is reset to -1.
        EXPECT_EQ(s.paradoestado, moviendo ? -1 : 6);
    }
}

TEST(Engagement, LookAroundSweepsTheCircleInTenNormalTicks) {
    auto b = combat_battle({{0, 1}, {1, 1}});
    soldado& s = b->soldiers[soldier(*b, 0)];
    place(*b, soldier(*b, 0), x0, z0);
    place(*b, soldier(*b, 1), x0 + 20000.0f, z0);
    b->ataca(s, b->soldiers[soldier(*b, 1)], soldier(*b, 1), false);
    std::vector<int> pasos;
    for (int k = 0; k < 10; ++k) {
        b->look_around(s);
        pasos.push_back(s.paradoestado);
    }
    // The first call starts from -1, does step 1 and leaves 2 for the next. The tenth does the
    // last step and resets the field, so a new sweep can begin.
    EXPECT_EQ(pasos, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, -1}));
}

TEST(Engagement, StandOffContactEngagesOnlyInsideTheBand) {
    // The band runs from 700 mm, which is included, to an upper edge between 900.5 and 901 mm,
    // roughly 100 mm either side of the stand-off distance.
    struct caso {
        float distancia;
        bool enfrenta;
    };
    // Two infantrymen stand off at 800 mm.
    for (const caso c :
         {caso{699.0f, false}, caso{700.0f, true}, caso{900.5f, true}, caso{901.0f, false}}) {
        SCOPED_TRACE(c.distancia);
        auto b = combat_battle({{0, 1}, {1, 1}});
        soldado& s = b->soldiers[soldier(*b, 0)];
        soldado& e = b->soldiers[soldier(*b, 1)];
        place(*b, soldier(*b, 0), x0, z0);
        place(*b, soldier(*b, 1), x0 + c.distancia, z0);
        // The soldier arrives on the move, so the test can see that contact halts it and clears
        // its speed.
        s.variable.tiempos = 1;
        s.fvelreal = 40;
        b->tiempo = 50;
        EXPECT_EQ(b->engage_at_stand_off(s, e), c.enfrenta);
        if (!c.enfrenta) {
            EXPECT_FALSE(s.variable.combate);
            continue;
        }
        EXPECT_EQ(s.rival, e.variable.soy);
        EXPECT_EQ(e.rival, s.variable.soy);
        EXPECT_EQ(s.variable.tiempos, 0);
        EXPECT_EQ(s.fvelreal, 0);
        // The attack time is 20 past the current time of 50. Only the soldier that made contact
        // gets one; its rival turns on it but keeps -1.
        EXPECT_EQ(s.tiempoataque, 70);
        EXPECT_EQ(e.tiempoataque, -1);
        EXPECT_TRUE(battle_test::check_invariants(*b).empty());
    }
}

// A melee soldier starting to fight makes its rival turn on it, unless the rival already
// fights someone at least as near.
TEST(Engagement, CounterEngagementUnlessTheRivalsOwnRivalIsNearer) {
    struct caso {
        float otro;  // distance of the rival's own rival from it; the soldier is 600 mm away
        bool se_vuelve;
    };
    // A tie leaves the rival where it is: at 600 mm its own rival is exactly as near as the
    // soldier, so it turns only in the 700 mm case.
    for (const caso c : {caso{700.0f, true}, caso{600.0f, false}}) {
        SCOPED_TRACE(c.otro);
        auto b = combat_battle({{0, 1}, {0, 1}, {1, 1}});
        soldado& s = b->soldiers[soldier(*b, 0)];
        soldado& otro = b->soldiers[soldier(*b, 1)];
        soldado& rival = b->soldiers[soldier(*b, 2)];
        place(*b, soldier(*b, 0), x0, z0);
        place(*b, soldier(*b, 2), x0 + 600.0f, z0);
        place(*b, soldier(*b, 1), x0 + 600.0f + c.otro, z0);
        // The rival is tied to another soldier before the test soldier engages it, so turning
        // round has a link to break.
        b->ataca(rival, otro, otro.variable.soy, false);
        b->ataca(s, rival, rival.variable.soy, false);
        b->fight(s);
        ASSERT_TRUE(s.variable.luchando);
        EXPECT_EQ(rival.soldrival == &s, c.se_vuelve);
        // When the rival turns, its count moves from the other soldier to this one; the sum of the
        // two stays at 1.
        EXPECT_EQ(s.variable.rivales, c.se_vuelve ? 1 : 0);
        EXPECT_EQ(otro.variable.rivales, c.se_vuelve ? 0 : 1);
        EXPECT_TRUE(battle_test::check_invariants(*b).empty());
    }
}

// Rival counters stay equal to the live soldiers engaged with each soldier through
// engagements, changes of rival, counter-engagement, blows and deaths.
TEST(Engagement, RivalCountersFollowEngagementsAndDeaths) {
    auto b = combat_battle({{0, 1, 3}, {1, 1, 2}, {1, 3}});
    const int a0 = soldier(*b, 0, 0);
    const int e0 = soldier(*b, 1, 0);
    const int e1 = soldier(*b, 1, 1);
    const int arquero = soldier(*b, 2);
    for (int k = 0; k < 3; ++k) place(*b, a0 + k, x0 + 300.0f * k, z0);
    place(*b, e0, x0 + 300.0f, z0 + 700.0f);
    place(*b, e1, x0 + 900.0f, z0 + 700.0f);
    place(*b, arquero, x0, z0 + 6000.0f);
    auto& s = b->soldiers;
    // The archer stands 6000 mm from its target, so its division's range is raised to 8000 to let
    // it shoot.
    b->fijos[2].distancia = 8000;
    // A low life lets this soldier die well within the tick limit, which brings a death into the
    // checks.
    s[e0].vida = 200;
    b->ataca(s[a0], s[e0], e0, true);
    b->ataca(s[a0 + 1], s[e0], e0, true);
    b->ataca(s[a0 + 2], s[e1], e1, true);
    b->ataca(s[arquero], s[a0], a0, true);
    b->take_rival(s[a0 + 1], s[e1]);
    // Taking the same rival a second time must not raise that rival's count again.
    b->take_rival(s[a0 + 1], s[e1]);
    ASSERT_TRUE(battle_test::check_invariants(*b).empty());
    for (int t = 0; t < 400 && s[e0].variable.vivo; ++t) {
        for (int i = 0; i < static_cast<int>(s.size()); ++i) {
            const bool lucha =
                s[i].variable.vivo && b->in_reach(s[i]) && s[i].soldrival->variable.vivo;
            if (lucha) b->fight(s[i]);
        }
        ++b->tiempo;
        // Checking after every tick stops the test at the first tick that breaks a counter, not at
        // the end of the fight.
        const auto fallos = battle_test::check_invariants(*b);
        ASSERT_TRUE(fallos.empty()) << fallos.front();
    }
    // Shows that the loop ended through a death and not by reaching 400 ticks, so the counters
    // were really checked across one.
    EXPECT_FALSE(s[e0].variable.vivo);
}

}  // namespace
