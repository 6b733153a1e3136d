/*
 * Tests the harness that the other battle tests stand on: how it deploys a configuration, when
 * scripted orders run, how attacks are paired, when hashes are sampled and what it refuses. Most
 * tests start from one small battle of five divisions, 0 to 2 for slot 0 and 3 and 4 for slot 1,
 * and read the simulation's state directly. The expected numbers therefore depend on the order of
 * the lists in small_battle and on the catalogue's counts.
 */
#include "battle/sim/battle_harness.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "support/platform/log_capture.h"

namespace {

using sim::order_kind;

sim::battle_config small_battle() {
    sim::battle_config c;
    c.ejercitos[0] = {{1, 0, 1, {300, 0, 250}}, {1, 1, 3, {290, 0, 270}}, {1, 3, 3, {310, 0, 240}}};
    c.ejercitos[1] = {{3, 0, 1, {300, 0, 350}}, {3, 1, 3, {300, 0, 330}}};
    return c;
}

TEST(BattleHarness, DivisionsTakeTheCatalogueCountTimesTheSlotFactor) {
    sim::battle_config c = small_battle();
    c.multcant2 = 1.5f;
    sim::battle_harness h(c);
    const soldados& b = h.batalla();
    ASSERT_EQ(b.divisioncont, 5);
    // Only slot 1 is scaled by multcant2: its infantry count of 240 becomes 360 at 1.5, while its
    // king stays one soldier. The sums below follow: 1 + 200 + 90 = 291, 1 + 360 = 361, together
    // 652.
    const int esperado[] = {1, 200, 90, 1, 360};
    for (int d = 0; d < 5; ++d) EXPECT_EQ(b.divisioneslista[d].soldados, esperado[d]) << d;
    EXPECT_TRUE(b.divisioneslista[0].soyrey);
    EXPECT_EQ(b.divisioneslista[3].tipobueno, 4);
    EXPECT_EQ(b.playersize, 652);
    EXPECT_EQ(h.live_soldiers(0), 291);
    EXPECT_EQ(h.live_soldiers(1), 361);
    EXPECT_TRUE(b.empezada);
    EXPECT_EQ(b.tiempobucle, 0);
}

TEST(BattleHarness, ScriptedOrdersRunAtTheirTick) {
    sim::battle_harness h(small_battle());
    sim::scripted_order mover;
    mover.tick = 10;
    mover.kind = order_kind::move;
    mover.division = 1;
    mover.punto = {250, 0, 280};
    h.give(mover);
    while (h.batalla().tiempobucle < 10) h.run_tick();
    // With the counter at 10 the order has not run yet, so the division keeps its deployment x;
    // the step that starts at tick 10 applies it.
    EXPECT_EQ(h.batalla().divisioneslista[1].punto.x, 290.0f);
    h.run_tick();
    EXPECT_EQ(h.batalla().divisioneslista[1].punto.x, 250.0f);
    EXPECT_EQ(h.batalla().divisioneslista[1].punto.z, 280.0f);
}

TEST(BattleHarness, AttacksPairEachDivisionWithOneOfTheNextSlot) {
    sim::battle_harness h(small_battle());
    h.attack_each_other(0);
    h.run_tick();
    const soldados& b = h.batalla();
    // Targets wrap around when the next slot has fewer divisions: 0, 1 and 2 of slot 0 take 3, 4
    // and again 3. After the last slot comes slot 0, so 3 and 4 take 0 and 1.
    const int esperado[] = {3, 4, 3, 0, 1};
    for (int d = 0; d < 5; ++d) EXPECT_EQ(b.divisioneslista[d].divisione, esperado[d]) << d;
}

TEST(BattleHarness, HashesAreReportedEvery23Ticks) {
    sim::battle_harness h(small_battle());
    std::vector<int> ticks;
    const sim::battle_result r = h.run(70, [&](int tick, std::uint64_t) { ticks.push_back(tick); });
    // Tick 0 is sampled before anything has moved, and 69 is the last multiple of 23 below 70.
    EXPECT_EQ(ticks, (std::vector<int>{0, 23, 46, 69}));
    EXPECT_EQ(r.ticks, 70);
    // -1 means that no single side was left when the tick limit stopped the run.
    EXPECT_EQ(r.superviviente, -1);
    EXPECT_EQ(r.hash, h.batalla().state_hash());
}

TEST(BattleHarness, ABattleWithOneSideLeftIsFinished) {
    sim::battle_config c = small_battle();
    c.ejercitos[1].clear();
    sim::battle_harness h(c);
    EXPECT_TRUE(h.finished());
    const sim::battle_result r = h.run(100);
    // The end is checked before the first tick, so a battle already decided returns its survivors
    // without advancing.
    EXPECT_EQ(r.ticks, 0);
    EXPECT_EQ(r.superviviente, 0);
    EXPECT_EQ(r.supervivientes[0], 291);
    EXPECT_EQ(r.supervivientes[1], 0);
}

// What the harness cannot run is refused with its reason, never half set up.
TEST(BattleHarness, RefusesBattlesItCannotRun) {
    struct caso {
        const char* nombre;
        sim::battle_config config;
        // A fragment looked for in the refusal, so the rest of the wording may change freely.
        const char* razon;
    };
    std::vector<caso> casos;
    casos.push_back({"one slot", small_battle(), "2 to 4 player slots, not 1"});
    casos.back().config.jugadores = 1;
    casos.push_back({"five slots", small_battle(), "2 to 4 player slots, not 5"});
    casos.back().config.jugadores = 5;
    casos.push_back({"sixteen divisions", small_battle(), "player slot 1 has 16 divisions"});
    // resize keeps the two divisions already there and fills up to 16, one more than a slot may
    // hold; the fifteen at the end of the test show that the limit itself is accepted.
    casos.back().config.ejercitos[1].resize(16, {3, 1, 3, {300, 0, 330}});
    casos.push_back({"point not finite", small_battle(), "division 2 of player slot 0"});
    casos.back().config.ejercitos[0][2].punto.z = std::numeric_limits<float>::infinity();
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::optional<std::string> razon = sim::refusal(c.config);
        ASSERT_TRUE(razon.has_value());
        EXPECT_NE(razon->find(c.razon), std::string::npos) << *razon;
        // The constructor must refuse the same configurations as refusal, which callers can ask
        // first.
        EXPECT_THROW(sim::battle_harness h(c.config), std::invalid_argument);
    }
    sim::battle_config quince = small_battle();
    quince.ejercitos[1].resize(15, {3, 1, 3, {300, 0, 330}});
    EXPECT_FALSE(sim::refusal(quince).has_value());
}

// A scripted order the encoder refuses is logged and left out; it never turns into
// another kind of order.
TEST(BattleHarness, ScriptedOrdersTheEncoderRefusesAreLeftOut) {
    sim::battle_harness h(small_battle());
    sim::scripted_order forma;
    forma.kind = order_kind::formation;
    forma.division = 1;
    forma.formacion = 7;
    sim::scripted_order ataque;
    ataque.kind = order_kind::attack;
    ataque.division = 2;
    // The battle has divisions 0 to 4, so 9 names none.
    ataque.objetivo = 9;
    const sim::scripted_order ordenes[] = {forma, ataque};
    h.give(ordenes);
    // give only stores the orders; they are encoded when their tick runs, so the capture has to be
    // in place before run_tick.
    const test_support::log_capture log;
    h.run_tick();
    EXPECT_TRUE(log.contains("formation code 7"));
    EXPECT_TRUE(log.contains("does not exist"));
    for (const soldados::tipo_mover& m : h.batalla().movimientos) EXPECT_FALSE(m.activo);
    // Both divisions are as deployed: formation 3 and no target.
    EXPECT_EQ(h.batalla().divisioneslista[1].tipo, 3);
    EXPECT_EQ(h.batalla().divisioneslista[2].divisione, -1);
}

// Waiting orders enter the full hash in the order they will run, whatever slots hold
// them; the hash without orders leaves them out altogether.
TEST(BattleHarness, WaitingOrdersHashByRunningOrderNotBySlot) {
    sim::battle_harness a(small_battle());
    sim::battle_harness b(small_battle());
    const std::uint64_t sin_orden = a.batalla().state_hash_without_orders();
    const std::uint64_t vacio = a.batalla().state_hash();
    for (sim::battle_harness* h : {&a, &b}) {
        // The order queued first is due last, so queueing order and due time disagree.
        h->batalla().marcarmover({200, 0, 200}, 1, {3, 0, 0}, 500.0f, true, 0);
        h->batalla().marcarmover({210, 0, 200}, 1, {3, 0, 0}, 400.0f, true, 0);
    }
    EXPECT_EQ(a.batalla().state_hash_without_orders(), sin_orden);
    EXPECT_NE(a.batalla().state_hash(), vacio);

    // Another peer may hold the same two orders in other slots.
    soldados& otro = b.batalla();
    // An order and its secuenciamovs entry share an index and have to move together; swapping one
    // array alone would change the running order, as the last check does on purpose.
    std::swap(otro.movimientos[0], otro.movimientos[7]);
    std::swap(otro.secuenciamovs[0], otro.secuenciamovs[7]);
    std::swap(otro.movimientos[1], otro.movimientos[3]);
    std::swap(otro.secuenciamovs[1], otro.secuenciamovs[3]);
    EXPECT_EQ(otro.state_hash(), a.batalla().state_hash());

    // Running them the other way round is another state.
    std::swap(otro.secuenciamovs[7], otro.secuenciamovs[3]);
    EXPECT_NE(otro.state_hash(), a.batalla().state_hash());
}

}  // namespace
