#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/sim/battle_harness.h"
#include "battle/support/golden_file.h"
#include "platform/core/random.h"

namespace {

using sim::order_kind;
using sim::scripted_order;

constexpr int tick_limit = 3000;
constexpr char golden_name[] = "mixed_battle_hashes.txt";

// Every troop type on both sides; division indexes 0-7 are slot 0's, 8-16 slot 1's.
sim::battle_config mixed_armies() {
    sim::battle_config c;
    c.ejercitos[0] = {{1, 0, 1, {300, 0, 235}}, {1, 1, 3, {260, 0, 262}}, {1, 3, 3, {300, 0, 245}},
                      {1, 4, 2, {350, 0, 258}}, {1, 6, 4, {330, 0, 262}}, {1, 9, 3, {290, 0, 255}},
                      {1, 5, 3, {320, 0, 245}}, {1, 7, 2, {280, 0, 240}}};
    c.ejercitos[1] = {{3, 0, 1, {300, 0, 365}}, {3, 1, 3, {300, 0, 338}}, {3, 2, 3, {250, 0, 340}},
                      {3, 3, 3, {300, 0, 355}}, {3, 4, 2, {245, 0, 350}}, {3, 6, 4, {350, 0, 340}},
                      {3, 9, 3, {330, 0, 350}}, {3, 5, 3, {270, 0, 356}}, {1, 7, 2, {320, 0, 362}}};
    return c;
}

scripted_order move(int tick, int division, float x, float z) {
    scripted_order o;
    o.tick = tick;
    o.kind = order_kind::move;
    o.division = division;
    o.punto = {x, 0, z};
    return o;
}

scripted_order attack(int tick, int division, int objetivo) {
    scripted_order o;
    o.tick = tick;
    o.kind = order_kind::attack;
    o.division = division;
    o.objetivo = objetivo;
    return o;
}

scripted_order formation(int tick, int division, int codigo) {
    scripted_order o;
    o.tick = tick;
    o.kind = order_kind::formation;
    o.division = division;
    o.formacion = codigo;
    return o;
}

// Moves, formation changes, attacks and re-engagements at fixed ticks.
void script(sim::battle_harness& h) {
    const std::vector<scripted_order> ordenes = {
        move(3, 1, 260, 285),  move(3, 3, 350, 285),   move(3, 4, 330, 285),
        move(3, 9, 300, 315),  move(3, 10, 250, 315),  move(3, 12, 245, 315),
        move(3, 13, 350, 315), formation(60, 1, 5),    formation(60, 10, 4),
        attack(400, 3, 11),    move(400, 2, 300, 220), formation(400, 11, 2),
        attack(600, 12, 6),    attack(600, 14, 1),     attack(600, 7, 10),
        formation(900, 4, 3),  formation(900, 13, 6),  move(1000, 16, 300, 300),
    };
    h.give(ordenes);
    h.attack_each_other(150);
    h.attack_each_other(1300);
    h.attack_each_other(2200);
}

battle_test::hash_series run_mixed_battle() {
    sim::battle_harness h(mixed_armies());
    script(h);
    battle_test::hash_series serie;
    h.run(tick_limit, [&](int tick, std::uint64_t hash) { serie.emplace_back(tick, hash); });
    return serie;
}

// The hashes of the scripted battle are pinned: a change in float evaluation, rounding,
// iteration order or random draws shows here, on every compiler and optimisation level.
TEST(BattleDeterminism, MixedBattleMatchesItsGoldenHashes) {
    const battle_test::hash_series serie = run_mixed_battle();
    ASSERT_GT(serie.size(), 20u);
    const std::string path = battle_test::golden_path(golden_name);
    if (battle_test::updating_golden()) {
        ASSERT_TRUE(battle_test::write_golden(path, serie)) << path;
        GTEST_SKIP() << "golden hashes rewritten: " << path;
    }
    const battle_test::hash_series pinned = battle_test::read_golden(path);
    ASSERT_FALSE(pinned.empty()) << "no golden hashes in " << path
                                 << "; run once with ORMGARD_UPDATE_GOLDEN=1";
    for (std::size_t k = 0; k < serie.size() && k < pinned.size(); ++k) {
        ASSERT_EQ(serie[k], pinned[k])
            << "first difference at tick " << serie[k].first
            << "; when the battle's behaviour was changed on purpose, rewrite " << path
            << " with ORMGARD_UPDATE_GOLDEN=1";
    }
    EXPECT_EQ(serie.size(), pinned.size());
}

// Orders queued early for a later tick and draws from the app's generator between fixed
// steps leave the battle alone until the first of those orders runs.
TEST(BattleDeterminism, WaitingOrdersAndAppDrawsChangeNothingBeforeTheyRun) {
    constexpr int primera_extra = 1500;
    constexpr int fin = 1800;

    sim::battle_harness base(mixed_armies());
    script(base);
    battle_test::hash_series esperado;
    while (base.batalla().tiempobucle < fin) {
        base.run_tick();
        if (base.batalla().tiempobucle % 23 == 0)
            esperado.emplace_back(base.batalla().tiempobucle, base.batalla().state_hash_without_orders());
    }

    sim::battle_harness h(mixed_armies());
    script(h);
    soldados& b = h.batalla();
    plat::random& app = plat::random::app();
    int pasos = 0;
    const auto entre_pasos = [&] {
        ++pasos;
        for (int k = 0; k < pasos % 5; ++k) app.next_u32();
        app.range(0, 100);
        app.value();
        if (pasos == 40) {
            b.marcarmover({200, 0, 400}, b.divisioneslista[9].soldado, {3, 0, 0},
                          static_cast<float>(primera_extra), true, 1);
            b.marcarmover({0, 3, 0}, b.divisioneslista[2].soldado, {0, 0, 0},
                          static_cast<float>(primera_extra + 50), true, 0);
        }
        if (pasos == 500) {
            b.marcarmover({0, 0, 0}, b.divisioneslista[4].soldado,
                          {-2, 0, static_cast<float>(b.divisioneslista[15].soldado)},
                          static_cast<float>(primera_extra + 100), true, 0);
        }
    };
    battle_test::hash_series obtenido;
    while (b.tiempobucle < fin) {
        h.run_tick(entre_pasos);
        if (b.tiempobucle % 23 == 0) obtenido.emplace_back(b.tiempobucle, b.state_hash_without_orders());
    }

    ASSERT_EQ(obtenido.size(), esperado.size());
    bool difiere_despues = false;
    for (std::size_t k = 0; k < obtenido.size(); ++k) {
        if (obtenido[k].first <= primera_extra) {
            ASSERT_EQ(obtenido[k], esperado[k]) << "tick " << obtenido[k].first;
        } else if (obtenido[k] != esperado[k]) {
            difiere_despues = true;
        }
    }
    EXPECT_TRUE(difiere_despues) << "the extra orders changed nothing once they ran";
}

}  // namespace
