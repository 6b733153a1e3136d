#include <gtest/gtest.h>

#include <vector>

#include "battle/sim/battle_harness.h"
#include "battle/sim/detmath.h"
#include "support/battle/order_battle.h"
#include "battle/sim/soldados.h"

namespace {

using battle_test::kill;
using battle_test::order_battle;
using battle_test::soldier_of;
using vec3 = soldados::vec3;

constexpr vec3 origen_move{3.0f, 0.0f, 0.0f};

vec3 attack_on(int soldado) { return {-2.0f, 0.0f, static_cast<float>(soldado)}; }

struct caso_redondeo {
    const char* name;
    int division;
    int columna;
    float punto_x;
    float aum_x;
    float posbase_x;
    float destinos3_x;
};

// Slot offsets round half to even; destinations round to a whole millimetre, then to a
// multiple of 100, then stay inside the field.
TEST(OrderExecution, MoveRoundsSlotsHalfToEvenAndClampsToTheField) {
    const caso_redondeo casos[] = {
        {"tie below to even", 0, 3, 112.25f, 0.0f, 0.0f, 112200.0f},
        {"tie above to even", 0, 3, 112.35f, 0.0f, 0.0f, 112400.0f},
        {"whole millimetre first", 0, 3, 112.3495f, 0.0f, 0.0f, 112400.0f},
        {"jitter tie down", 0, 3, 100.0f, 0.0625f, 62.0f, 100100.0f},
        {"jitter tie up", 0, 3, 100.0f, 0.1875f, 188.0f, 100200.0f},
        {"negative jitter tie", 0, 3, 100.0f, -0.0625f, -62.0f, 99900.0f},
        {"cavalry spacing", 3, 0, 100.0f, 0.0625f, -1438.0f, 98600.0f},
        {"clamped low", 0, 3, 10.0f, 0.0f, 0.0f, 32000.0f},
        {"clamped high", 0, 3, 590.0f, 0.0f, 0.0f, 577500.0f},
    };
    for (const caso_redondeo& c : casos) {
        auto b = order_battle();
        const soldados::tipo_division& d = b->divisioneslista[c.division];
        soldados::soldado& a = b->soldiers[soldier_of(*b, c.division, 1)];
        a.columna = c.columna;
        a.fila = d.filas / 2 + 1;
        a.aum = {c.aum_x, 0.0f, 0.0625f};
        b->movesoldiers({c.punto_x, 0.0f, 300.0f}, origen_move, 0, soldier_of(*b, c.division, 0),
                        true);
        const float spacing = c.division == 3 ? 1.5f : 1.0f;
        const float posbase_z = sim::round_half_even((spacing + 0.0625f) * 1000.0f);
        EXPECT_EQ(a.posbase.x, c.posbase_x) << c.name;
        EXPECT_EQ(a.posbase.z, posbase_z) << c.name;
        EXPECT_EQ(a.destinos3.x, c.destinos3_x) << c.name;
        EXPECT_EQ(a.destinos3.z, soldados::RoundToNearestHalfb(300000.0f + posbase_z)) << c.name;
        EXPECT_EQ(a.destinos4.x, c.destinos3_x / 1000.0f) << c.name;
    }
}

TEST(OrderExecution, PlacingOrdersPutSoldiersBehindTheirSlotsInTheContactGrid) {
    auto b = order_battle();
    for (const soldados::soldado& s : b->soldiers) {
        const float atras = s.variable.fijo->player == 0 ? -15000.0f : 15000.0f;
        EXPECT_EQ(s.variable.posiciones.z, s.destinos3.z + atras);
        EXPECT_EQ(s.variable.posiciones.x, s.destinos3.x);
        EXPECT_EQ(s.variable.posiciones3, s.variable.posiciones);
        const int h = sim::footprint_half(s.variable.fijo->tipo);
        const int slot = b->posiciones2pos(s.variable).at(h, h);
        ASSERT_GE(slot, 0);
        const auto* celda = b->posiciones2[soldados::contact_cell(s.variable.posiciones.x)]
                                          [soldados::contact_cell(s.variable.posiciones.z)];
        ASSERT_NE(celda, nullptr);
        EXPECT_EQ((*celda)[slot], s.variable.soy);
    }
}

TEST(OrderExecution, FormationChangeWithoutDivisionFlagOnlyRecordsTheCode) {
    auto b = order_battle();
    const soldados::tipo_division antes = b->divisioneslista[0];
    const vec3 destino_antes = b->soldiers[soldier_of(*b, 0, 5)].destinos3;
    b->movesoldiers({300.0f, 3.0f, 150.0f}, {0.0f, 0.0f, 0.0f}, 0, soldier_of(*b, 0, 0), false);
    const soldados::tipo_division& d = b->divisioneslista[0];
    EXPECT_EQ(d.tipo, 3);
    EXPECT_EQ(d.anteriortipo, antes.tipo);
    EXPECT_TRUE(d.recolocar);
    EXPECT_TRUE(d.moverrecolocar);
    EXPECT_EQ(d.filas, antes.filas);
    EXPECT_EQ(b->soldiers[soldier_of(*b, 0, 5)].destinos3, destino_antes);
}

TEST(OrderExecution, FormationChangeAndAttackRunAtTheirTicks) {
    auto b = order_battle();
    b->empezada = true;
    const int aimed = soldier_of(*b, 2, 4);
    b->marcarmover({300.0f, 3.0f, 150.0f}, soldier_of(*b, 0, 0), {0.0f, 0.0f, 0.0f}, 5.0f, true, 0);
    b->marcarmover({300.0f, 0.0f, 450.0f}, soldier_of(*b, 1, 0), attack_on(aimed), 8.0f, true, 0);
    int visto_formacion = -1;
    int visto_ataque = -1;
    while (b->tiempobucle < 12) {
        const int t = b->tiempobucle;
        const int tiempo = b->tiempo;  // the clock the order runs at, before the third
        b->fixed_step();
        if (visto_formacion < 0 && b->divisioneslista[0].tipo == 3) {
            visto_formacion = t;
            EXPECT_EQ(b->divisioneslista[0].filas, 3);
            EXPECT_EQ(b->divisioneslista[0].columnas, 14);
        }
        if (visto_ataque < 0 && b->divisioneslista[1].divisione == 2) {
            visto_ataque = t;
            EXPECT_EQ(b->divisioneslista[1].solddestino, aimed);
            // 12 archers leave together: a window of 12 / 20 = 0 ticks.
            for (int k = 0; k < 12; ++k) {
                EXPECT_EQ(b->soldiers[soldier_of(*b, 1, k)].tiempomover, tiempo + 3) << k;
            }
        }
    }
    EXPECT_EQ(visto_formacion, 5);
    EXPECT_EQ(visto_ataque, 8);
}

// Archers spread over the target's live soldiers in index order from its first live one,
// wrapping round; the other troops all go for the aimed soldier.
TEST(OrderExecution, ArchersSpreadOverTheLiveTargetsAndWrapAround) {
    auto b = order_battle();
    std::vector<int> vivos;
    for (int k = 0; k < 16; ++k) {
        if (k % 3 == 1) {
            vivos.push_back(soldier_of(*b, 2, k));
        } else {
            kill(*b, soldier_of(*b, 2, k));
        }
    }
    ASSERT_EQ(vivos.size(), 5u);
    const int apuntado = vivos[2];
    b->movesoldiers({300.0f, 0.0f, 450.0f}, attack_on(apuntado), 0, soldier_of(*b, 1, 0), true);
    b->movesoldiers({300.0f, 0.0f, 450.0f}, attack_on(apuntado), 0, soldier_of(*b, 0, 0), true);

    const soldados::tipo_division& arqueros = b->divisioneslista[1];
    EXPECT_EQ(arqueros.divisione, 2);
    EXPECT_EQ(arqueros.solddestino, apuntado);
    for (int k = 0; k < 12; ++k) {
        const soldados::soldado& a = b->soldiers[soldier_of(*b, 1, k)];
        EXPECT_EQ(a.rival, vivos[static_cast<std::size_t>(k) % vivos.size()]) << k;
        EXPECT_EQ(a.cf, 0);
        EXPECT_GE(a.tiempomover, b->tiempo + 3);
    }
    EXPECT_EQ(arqueros.ultenemigo, vivos[11 % 5]);
    for (int k = 0; k < 40; ++k) {
        EXPECT_EQ(b->soldiers[soldier_of(*b, 0, k)].rival, apuntado) << k;
    }
    // Two or three archers on each live target, all 40 infantry on the aimed one.
    for (std::size_t v = 0; v < vivos.size(); ++v) {
        const int archers = v < 2 ? 3 : 2;
        EXPECT_EQ(b->soldiers[vivos[v]].variable.rivales, archers + (vivos[v] == apuntado ? 40 : 0))
            << v;
    }
}

TEST(OrderExecution, AttackOnADeadSoldierAimsAtItsDivisionsLeader) {
    auto b = order_battle();
    const int leader = b->divisioneslista[2].soldado;
    const int muerto = soldier_of(*b, 2, 2);
    ASSERT_NE(muerto, leader);
    kill(*b, muerto);
    b->movesoldiers({300.0f, 0.0f, 450.0f}, attack_on(muerto), 0, soldier_of(*b, 0, 0), true);
    EXPECT_EQ(b->divisioneslista[0].solddestino, leader);
    EXPECT_EQ(b->divisioneslista[0].ultenemigo, leader);
}

// The division must not stay aimed at the dead for the rest of the battle.
TEST(OrderExecution, AttackOnAnEmptiedDivisionClearsTheTarget) {
    auto b = order_battle();
    for (int k = 0; k < 9; ++k) kill(*b, soldier_of(*b, 3, k));
    soldados::tipo_division& d = b->divisioneslista[1];
    d.divisione = 2;
    d.solddestino = soldier_of(*b, 2, 0);
    const int tiempomover = b->soldiers[soldier_of(*b, 1, 0)].tiempomover;
    b->movesoldiers({350.0f, 0.0f, 450.0f}, attack_on(soldier_of(*b, 3, 4)), 0,
                    soldier_of(*b, 1, 0), true);
    EXPECT_EQ(d.divisione, -1);
    EXPECT_EQ(d.solddestino, -1);
    EXPECT_EQ(b->soldiers[soldier_of(*b, 1, 0)].tiempomover, tiempomover);
}

// Why an attack on an emptied division clears the target instead of keeping it: orders
// travel for 30 ticks or more online, so one can arrive after its target's last soldier
// fell. Kept, the target would steer the division's search to the dead for the rest of the
// battle (nothing clears it again: only a death empties a division), and the division
// would stand idle with an enemy in front of it that it engages on its own otherwise.
TEST(OrderExecution, LateAttackOnAnEmptiedDivisionLeavesTheDivisionFreeToFight) {
    sim::battle_config c;
    c.ejercitos[0] = {{1, 0, 1, {300, 0, 150}}, {1, 1, 2, {300, 0, 250}}};
    // Two kings: the first falls before the order arrives, the second stands 12 m ahead
    // of the infantry; a king division never searches, so it starts no fight itself.
    c.ejercitos[1] = {{1, 0, 1, {100, 0, 550}}, {1, 0, 1, {300, 0, 262}}};
    sim::battle_harness h(c);
    soldados& b = h.batalla();
    const int caido = b.divisioneslista[2].soldado;
    b.matar(b.soldiers[caido], 1, 0);
    b.movesoldiers({100, 0, 550}, attack_on(caido), 0, b.divisioneslista[1].soldado, true);
    for (int t = 0; t < 700; ++t) h.run_tick();

    const soldados::tipo_division& infanteria = b.divisioneslista[1];
    const int rey = b.divisioneslista[3].soldado;
    int contra_el_rey = 0;
    for (int i = infanteria.primero; i <= infanteria.ultimo; ++i) {
        contra_el_rey += b.soldiers[i].variable.combate && b.soldiers[i].rival == rey;
    }
    EXPECT_EQ(infanteria.divisione, -1);
    EXPECT_GT(contra_el_rey, 0);
}

// Walks over a division start at its first live soldier and stay inside its run and
// inside the soldier array, even when the run's recorded end lies beyond it.
TEST(OrderExecution, MoveStaysInsideTheDivisionRunAndTheSoldierArray) {
    auto b = order_battle();
    for (int k = 0; k < 4; ++k) kill(*b, soldier_of(*b, 1, k));
    for (int k = 0; k < 3; ++k) kill(*b, soldier_of(*b, 3, k));
    b->divisioneslista[3].ultimo = static_cast<int>(b->soldiers.size()) + 10;
    const vec3 vecino = b->soldiers[soldier_of(*b, 2, 0)].destinos3;

    b->movesoldiers({200.0f, 0.0f, 200.0f}, origen_move, 0, soldier_of(*b, 1, 6), true);
    b->movesoldiers({400.0f, 0.0f, 400.0f}, origen_move, 0, soldier_of(*b, 3, 8), true);

    EXPECT_EQ(b->soldiers[soldier_of(*b, 2, 0)].destinos3, vecino);
    for (int k = 4; k < 12; ++k) {
        const float x = b->soldiers[soldier_of(*b, 1, k)].destinos3.x;
        EXPECT_NEAR(x, 200000.0f, 8000.0f) << k;
    }
    for (int k = 3; k < 9; ++k) {
        const float x = b->soldiers[soldier_of(*b, 3, k)].destinos3.x;
        EXPECT_NEAR(x, 400000.0f, 3000.0f) << k;
    }
}

}  // namespace
