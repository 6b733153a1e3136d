/*
 * Guards the battle's determinism in two ways. The golden tests build a fixed battle, queue a
 * fixed script, run it and compare the sampled hashes with files on disk, using the digests to
 * name the field that differs. The last test runs two equal battles in step and disturbs one of
 * them with early orders and draws from the app's generator. Armies and scripts are part of the
 * pinned result, so editing a position, tick or order here means rewriting the golden files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/sim/battle_harness.h"
#include "battle/sim/state_dump.h"
#include "support/battle/golden_file.h"
#include "platform/core/random.h"

namespace {

using sim::order_kind;
using sim::scripted_order;

constexpr int tick_limit = 3000;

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
    // Division numbers follow the order of the lists in mixed_armies: attack(400, 3, 11) sends
    // slot 0's fourth division against slot 1's fourth. Inserting a division there shifts the
    // later numbers and changes who is ordered.
    const std::vector<scripted_order> ordenes = {
        move(3, 1, 260, 285),  move(3, 3, 350, 285),   move(3, 4, 330, 285),
        move(3, 9, 300, 315),  move(3, 10, 250, 315),  move(3, 12, 245, 315),
        move(3, 13, 350, 315), formation(60, 1, 5),    formation(60, 10, 4),
        attack(400, 3, 11),    move(400, 2, 300, 220), formation(400, 11, 2),
        attack(600, 12, 6),    attack(600, 14, 1),     attack(600, 7, 10),
        formation(900, 4, 3),  formation(900, 13, 6),  move(1000, 16, 300, 300),
    };
    h.give(ordenes);
    // Later rounds give targets again to divisions that the moves and formation changes above have
    // pulled away.
    h.attack_each_other(150);
    h.attack_each_other(1300);
    h.attack_each_other(2200);
}

// Four armies of every troop type on the four sides of the field, ordered about and set
// on one another.
sim::battle_config four_armies() {
    sim::battle_config c;
    c.jugadores = 4;
    c.multcant = 0.3f;
    c.multcant2 = 0.3f;
    const int fracciones[4] = {1, 3, 5, 7};
    const int tipos[] = {1, 3, 4, 6, 9, 5, 2};
    for (int p = 0; p < 4; ++p) {
        // Slots 0 and 1 face each other along z, slots 2 and 3 along x; atras points from the
        // middle of the field towards the slot's own side.
        const bool a_lo_largo_de_z = p >= 2;
        const float atras = p == 0 || p == 2 ? -1.0f : 1.0f;
        // For slot 0, punto(0, 25) is z = 300 - (45 + 25) = 230, so the king stands 25 behind his
        // line at z 255. For slot 3 the same call gives x 370 and z 300.
        const auto punto = [&](float lateral, float profundo) {
            const float fondo = 300.0f + atras * (45.0f + profundo);
            return a_lo_largo_de_z ? sim::vec3{fondo, 0, 300.0f + lateral}
                                   : sim::vec3{300.0f + lateral, 0, fondo};
        };
        c.ejercitos[p].push_back({fracciones[p], 0, 1, punto(0, 25)});
        // Seven divisions spaced 10 apart, from -30 to 30. Adding p rotates types and formations,
        // so each slot's line starts with another type; the formation stays within 2..6.
        for (int k = 0; k < 7; ++k) {
            c.ejercitos[p].push_back({fracciones[p], tipos[(k + p) % 7], 2 + (k + p) % 5,
                                      punto(-30.0f + 10.0f * static_cast<float>(k), 0)});
        }
    }
    return c;
}

void four_army_script(sim::battle_harness& h) {
    // Each slot has a king and seven divisions, so slot p owns indexes 8p to 8p + 7: attack(200,
    // 2, 26) sets slot 0 on slot 3, and division 17 belongs to slot 2.
    const std::vector<scripted_order> ordenes = {
        move(3, 1, 290, 240),   move(3, 9, 290, 360),   formation(80, 17, 4),
        attack(200, 2, 26),     attack(200, 18, 10),    move(400, 27, 310, 300),
        formation(500, 3, 6),   attack(700, 12, 20),    move(900, 25, 280, 280),
    };
    h.give(ordenes);
    h.attack_each_other(120);
    h.attack_each_other(1000);
}

struct pinned_run {
    battle_test::hash_series hashes;
    battle_test::digest_series digests;
};

pinned_run run_to_pin(const sim::battle_config& config, void (*script_of)(sim::battle_harness&),
                      int limit) {
    // The script must be queued before run, since its first orders are due at tick 3.
    sim::battle_harness h(config);
    script_of(h);
    pinned_run run;
    // The callback comes every 23 ticks, so hash and digest at the same index describe the same
    // moment; expect_pinned relies on that pairing.
    h.run(limit, [&](int tick, std::uint64_t hash) {
        run.hashes.emplace_back(tick, hash);
        run.digests.emplace_back(tick, sim::digest_of(h.batalla()));
    });
    return run;
}

// The battle's hashes are pinned: a change in float evaluation, rounding, iteration order
// or random draws shows here, on every compiler and optimisation level. A difference is
// reported with the first tick, record and field that part from the pinned battle.
void expect_pinned(const std::string& nombre, const pinned_run& run) {
    // A battle that ends too soon would pin next to nothing. With a sample every 23 ticks from
    // tick 0, 21 samples means reaching tick 460.
    ASSERT_GT(run.hashes.size(), 20u);
    const std::string hashes_path = battle_test::golden_path(nombre + "_hashes.txt");
    const std::string digests_path = battle_test::golden_path(nombre + "_digests.txt");
    // Update mode writes both files from the same run, so that hashes and digests stay in step,
    // and ends as skipped: nothing was compared, so it must not count as a pass.
    if (battle_test::updating_golden()) {
        ASSERT_TRUE(battle_test::write_golden(hashes_path, run.hashes)) << hashes_path;
        ASSERT_TRUE(battle_test::write_digests(digests_path, run.digests)) << digests_path;
        GTEST_SKIP() << "golden hashes rewritten: " << hashes_path;
    }
    const battle_test::hash_series pinned = battle_test::read_golden(hashes_path);
    ASSERT_FALSE(pinned.empty()) << "no golden hashes in " << hashes_path
                                 << "; run once with ORMGARD_UPDATE_GOLDEN=1";
    const battle_test::digest_series digests = battle_test::read_digests(digests_path);
    // Goes only as far as the shorter series, so a real difference is reported before a mere
    // difference in length, which is checked after the loop.
    for (std::size_t k = 0; k < run.hashes.size() && k < pinned.size(); ++k) {
        if (run.hashes[k] == pinned[k]) continue;
        std::string donde = "no pinned digests for this tick";
        // Digests only improve the message. A missing, short or shifted digest file leaves the
        // default text and does not hide the failing hash.
        if (k < digests.size() && k < run.digests.size() &&
            digests[k].first == run.digests[k].first) {
            donde = sim::describe_difference(digests[k].second, run.digests[k].second);
        }
        FAIL() << "first difference at tick " << run.hashes[k].first << ": " << donde
               << "; when the battle's behaviour was changed on purpose, rewrite " << hashes_path
               << " with ORMGARD_UPDATE_GOLDEN=1";
    }
    EXPECT_EQ(run.hashes.size(), pinned.size());
}

TEST(BattleDeterminism, MixedBattleMatchesItsGoldenHashes) {
    expect_pinned("mixed_battle", run_to_pin(mixed_armies(), script, tick_limit));
}

TEST(BattleDeterminism, FourArmyBattleMatchesItsGoldenHashes) {
    expect_pinned("four_army_battle", run_to_pin(four_armies(), four_army_script, 2000));
}

// Orders queued early for a later tick and draws from the app's generator between fixed
// steps leave the battle alone until the first of those orders runs. The two battles run
// side by side, so a difference is named field by field.
TEST(BattleDeterminism, WaitingOrdersAndAppDrawsChangeNothingBeforeTheyRun) {
    // The extra orders are due at 1500, 1550 and 1600, all before fin, so their effect has time to
    // show.
    constexpr int primera_extra = 1500;
    constexpr int fin = 1800;

    sim::battle_harness base(mixed_armies());
    script(base);
    sim::battle_harness h(mixed_armies());
    script(h);
    soldados& b = h.batalla();
    plat::random& app = plat::random::app();
    int pasos = 0;
    const auto entre_pasos = [&] {
        ++pasos;
        // The number of draws changes from step to step, from 0 to 4 plus the two below, so a
        // battle that leaned on the app's generator would not stay in step by luck.
        for (int k = 0; k < pasos % 5; ++k) app.next_u32();
        app.range(0, 100);
        app.value();
        // Queued more than a thousand ticks early. The last argument is the slot owning the
        // ordered division: 1 for division 9, 0 for division 2.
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
    bool difiere_despues = false;
    while (b.tiempobucle < fin) {
        base.run_tick();
        h.run_tick(entre_pasos);
        ASSERT_EQ(b.tiempobucle, base.batalla().tiempobucle);
        if (b.tiempobucle % 23 != 0) continue;
        // The full hash includes waiting orders and would differ as soon as the extras are queued,
        // so the comparison leaves the queue out.
        const bool igual =
            b.state_hash_without_orders() == base.batalla().state_hash_without_orders();
        // Tick 1500 itself still counts as before: an order runs in the step that starts at its
        // tick, so its effect is first seen at 1501. In practice the samples fall at 1495 and then
        // 1518.
        if (b.tiempobucle <= primera_extra) {
            ASSERT_TRUE(igual) << "tick " << b.tiempobucle << ": "
                               << sim::first_difference(base.batalla(), b);
        } else if (!igual) {
            difiere_despues = true;
        }
    }
    // Without this the test would also pass if the extra orders had been dropped and never run.
    EXPECT_TRUE(difiere_despues) << "the extra orders changed nothing once they ran";
}

}  // namespace
