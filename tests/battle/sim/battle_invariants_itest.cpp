/*
 * Runs battles from seeded random numbers and checks the simulation's bookkeeping after deployment
 * and after each tick, which catches a broken invariant at the tick that broke it. The random
 * battles use legal armies and orders only; the hostile test feeds marcarmover values that no
 * honest client sends, then checks that the queue empties and still serves a good order. Expected
 * outcomes are deliberately loose, since no exact result is pinned here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/sim/battle_harness.h"
#include "support/battle/battle_invariants.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {

using sim::order_kind;
using sim::scripted_order;

// Type 0, the king, is absent because random_armies places him itself as the first division.
constexpr int troop_types[] = {1, 2, 3, 4, 5, 6, 9, 7};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Armies of random factions, troop types, formations and places, facing each other across
// the field's middle (four armies come from the four sides).
sim::battle_config random_armies(plat::random& r, int jugadores, int divisiones) {
    sim::battle_config c;
    c.jugadores = jugadores;
    c.multcant = 0.4f;
    c.multcant2 = 0.4f;
    for (int p = 0; p < jugadores; ++p) {
        // The upper bound of an integer range is excluded: this gives factions 1 to 8, and
        // range(0, 8) below covers the eight entries of troop_types.
        const int fraccion = r.range(1, 9);
        for (int d = 0; d < divisiones; ++d) {
            const float a = r.range(230.0f, 370.0f);
            const float b = r.range(20.0f, 70.0f);
            // One side for each slot: below and above the middle on z for slots 0 and 1, on x for
            // slots 2 and 3. b is at least 20, so opposing armies start at least 40 apart.
            const sim::vec3 lados[4] = {
                {a, 0, 300 - b}, {a, 0, 300 + b}, {300 - b, 0, a}, {300 + b, 0, a}};
            const int tipo = d == 0 ? 0 : troop_types[r.range(0, 8)];
            // Type 7 is taken from faction 1 whatever the slot's faction, because not every
            // faction has one.
            c.ejercitos[p].push_back(
                {tipo == 7 ? 1 : fraccion, tipo, d == 0 ? 1 : r.range(2, 7), lados[p]});
        }
    }
    return c;
}

// Random legal orders: moves inside the field, attacks on other slots' divisions,
// formation changes.
void random_orders(plat::random& r, sim::battle_harness& h, int ultimo_tick) {
    const soldados& b = h.batalla();
    for (int n = 0; n < 60; ++n) {
        scripted_order o;
        o.tick = r.range(0, ultimo_tick);
        o.division = r.range(0, b.divisioncont);
        // Four equally likely classes, with 2 and 3 both falling to the last branch, so about half
        // the orders are attacks.
        const int clase = r.range(0, 4);
        if (clase == 0) {
            o.kind = order_kind::move;
            o.punto = {r.range(40.0f, 560.0f), 0, r.range(40.0f, 560.0f)};
        } else if (clase == 1) {
            o.kind = order_kind::formation;
            o.formacion = r.range(2, 7);
        } else {
            o.kind = order_kind::attack;
            // Draws again until the target belongs to another slot; this ends because at least two
            // slots have divisions.
            do {
                o.objetivo = r.range(0, b.divisioncont);
            } while (b.divisioneslista[o.objetivo].player == b.divisioneslista[o.division].player);
        }
        h.give(o);
    }
    h.attack_each_other(r.range(0, 200));
}

void run_checking_every_tick(sim::battle_harness& h, int ticks) {
    // Checked before the first tick too, so a fault of deployment is not blamed on the tick that
    // follows.
    const std::vector<std::string> al_desplegar = battle_test::check_invariants(h.batalla());
    ASSERT_TRUE(al_desplegar.empty()) << joined(al_desplegar);
    for (int t = 0; t < ticks && !h.finished(); ++t) {
        h.run_tick();
        const std::vector<std::string> fallos = battle_test::check_invariants(h.batalla());
        ASSERT_TRUE(fallos.empty()) << joined(fallos);
    }
}

class RandomBattle : public ::testing::TestWithParam<int> {};

TEST_P(RandomBattle, BookkeepingHoldsAfterEveryTick) {
    const int semilla = GetParam();
    // One generator makes both the armies and the orders, so the seed alone reproduces a failing
    // battle. An added or reordered draw changes all that follows it.
    plat::random r(semilla);
    // Seed 3 gives four slots of six divisions; seeds 1 and 2 give two slots of ten.
    const int jugadores = semilla % 3 == 0 ? 4 : 2;
    sim::battle_harness h(random_armies(r, jugadores, jugadores == 4 ? 6 : 10));
    random_orders(r, h, 1200);
    run_checking_every_tick(h, 1500);
    int vivos = 0;
    for (int p = 0; p < jugadores; ++p) vivos += h.live_soldiers(p);
    // Invariants hold trivially in a battle where nothing happens, so at least one soldier must
    // have died.
    EXPECT_LT(vivos, h.batalla().playersize) << "nobody fought";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBattle, ::testing::Values(1, 2, 3));

// Orders from outside (peers, a broken client) are refused or ignored with a log line;
// none crashes the tick or holds the queue.
TEST(HostileOrders, NeverCrashAndTheQueueKeepsDraining) {
    plat::set_log_level(plat::log_level::off);
    plat::random r(7);
    sim::battle_harness h(random_armies(r, 2, 6));
    soldados& b = h.batalla();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // With six divisions a slot, 1 and 2 are slot 0's and 7 is slot 1's. The soldier index, not
    // the division index, is what marcarmover takes.
    const int propio = b.divisioneslista[1].soldado;
    const int otro_propio = b.divisioneslista[2].primero;
    const int enemigo = b.divisioneslista[7].soldado;
    const int n = b.playersize;
    const float t = 5.0f;
    struct orden {
        sim::vec3 punto;
        int tocado;
        sim::vec3 origen;
        float tiempo;
    };
    // In turn: soldier indexes outside the army, points and origins that are not finite, times
    // that are not finite or already past, -2 orders whose target is missing or on the same side,
    // odd values in the point's y, and points far off the field.
    const orden hostiles[] = {
        {{300, 0, 300}, -1, {3, 0, 0}, t},
        {{300, 0, 300}, n, {3, 0, 0}, t},
        {{300, 0, 300}, std::numeric_limits<int>::max(), {3, 0, 0}, t},
        {{300, 0, 300}, std::numeric_limits<int>::min(), {3, 0, 0}, t},
        {{nan, 0, 300}, propio, {3, 0, 0}, t},
        {{300, inf, 300}, propio, {3, 0, 0}, t},
        {{300, 0, -inf}, propio, {3, 0, 0}, t},
        {{300, 0, 300}, propio, {nan, 0, 0}, t},
        {{300, 0, 300}, propio, {3, 0, 0}, nan},
        {{300, 0, 300}, propio, {3, 0, 0}, inf},
        {{300, 0, 300}, propio, {3, 0, 0}, -inf},
        {{300, 0, 300}, propio, {3, 0, 0}, 0.0f},
        {{300, 0, 300}, propio, {3, 0, 0}, -40.0f},
        {{300, 0, 300}, propio, {-2, 0, -5}, t},
        {{300, 0, 300}, propio, {-2, 0, 1e9f}, t},
        {{300, 0, 300}, propio, {-2, 0, nan}, t},
        {{300, 0, 300}, propio, {-2, 0, static_cast<float>(n)}, t},
        {{300, 0, 300}, propio, {-2, 0, static_cast<float>(propio)}, t},
        {{300, 0, 300}, propio, {-2, 0, static_cast<float>(otro_propio)}, t},
        {{300, 7, 300}, propio, {3, 0, 0}, t},
        {{300, -3, 300}, propio, {3, 0, 0}, t},
        {{300, 1e30f, 300}, propio, {3, 0, 0}, t},
        {{-1, -1, -1}, propio, {4, 4, 4}, t},
        {{-1e6f, 0, 1e6f}, propio, {3, 0, 0}, t},
        {{3e38f, 0, -3e38f}, enemigo, {3, 0, 0}, t},
    };
    for (const orden& o : hostiles) b.marcarmover(o.punto, o.tocado, o.origen, o.tiempo, true, 0);
    for (const orden& o : hostiles) b.marcarmover(o.punto, o.tocado, o.origen, o.tiempo, false, 0);
    // 101 orders for one tick: the queue holds 100, the last is dropped.
    for (int k = 0; k < 101; ++k) {
        // Each order has its own x, so no two of them are the same order.
        b.marcarmover({200.0f + k, 0, 250}, propio, {3, 0, 0}, 40.0f, true, 0);
    }
    // Sixty ticks go past both due times, 5 and 40, so nothing may still be waiting afterwards.
    run_checking_every_tick(h, 60);
    for (const soldados::tipo_mover& m : b.movimientos) EXPECT_FALSE(m.activo);

    // A good order after the flood shows that the queue still takes and runs orders; due two ticks
    // ahead, it has run well within the five ticks that follow.
    b.marcarmover({250, 0, 220}, propio, {3, 0, 0}, static_cast<float>(b.tiempobucle + 2), true, 0);
    run_checking_every_tick(h, 5);
    const soldados::tipo_division& d = b.divisioneslista[1];
    EXPECT_EQ(d.punto.x, 250.0f);
    EXPECT_EQ(d.punto.z, 220.0f);
    // A fatal failure in run_checking_every_tick leaves only that helper, so control still gets
    // here and later tests have their log lines back.
    plat::set_log_level(plat::log_level::info);
}

}  // namespace
