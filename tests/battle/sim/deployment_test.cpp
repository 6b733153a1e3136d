/*
 * Checks how a battle is set up from a list of starting divisions and how its army is then
 * created. The tests share one path: preparar_batalla fills the divisions and side totals, and
 * crearejercito then makes the soldier records that the assertions read. Random draws come from
 * the battle's own generator, so a test that depends on them seeds it between those two steps.
 * Expected results are mostly small numbers worked out by hand from the division list.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "battle/sim/battle_setup.h"
#include "battle/sim/soldados.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"

namespace {

// Stops after preparar_batalla and leaves crearejercito to the caller, so that a seed or a camera
// style can still be set before the soldiers are made.
std::unique_ptr<soldados> prepared(const std::vector<sim::division_inicial>& divisiones,
                                   int jugadores = 2) {
    auto b = std::make_unique<soldados>();
    sim::preparar_batalla(*b, jugadores, divisiones);
    return b;
}

// Turns one uniform draw into an offset of minus a, plus a or zero. For type 9, a is 0.3 and the
// limits are 0.2 and 0.4, so a draw of 0.3 gives +0.3 and a draw of 0.7 gives 0. Types 1, 2 and 4
// use limits near one and two thirds, which makes the three results about equally likely.
float expected_jitter(float u, int tipo) {
    const float a = tipo == 4 ? 0.2f : (tipo == 9 ? 0.3f : 0.1f);
    const bool close_order = tipo == 4 || tipo == 1 || tipo == 2;
    const float t1 = close_order ? 0.33f : 0.2f;
    const float t2 = close_order ? 0.66f : 0.4f;
    if (u < t1) return -a;
    if (u < t2) return a;
    return 0.0f;
}

// A slot's 16th division and a division whose point is not a finite number are left out
// with a log line; the other slot keeps its own division slots.
TEST(Deployment, SetUpLeavesOutDivisionsItCannotPlace) {
    std::vector<sim::division_inicial> divisiones(16, {1, 1, 2, {300, 0, 100}, 0, 2});
    divisiones.push_back({1, 1, 2, {300, 0, std::numeric_limits<float>::quiet_NaN()}, 1, 3});
    divisiones.push_back({1, 1, 2, {300, 0, 500}, 1, 4});
    // The refused divisions write log lines, so logging is off for the set-up and set to info
    // afterwards.
    plat::set_log_level(plat::log_level::off);
    const auto b = prepared(divisiones);
    plat::set_log_level(plat::log_level::info);
    // Fifteen divisions of slot 0 and one of slot 1 remain, so the division of slot 1 lands at
    // index 15, straight after the last accepted one of slot 0.
    ASSERT_EQ(b->divisioncont, 16);
    EXPECT_EQ(b->divisioneslista[14].player, 0);
    EXPECT_EQ(b->divisioneslista[15].player, 1);
    EXPECT_EQ(b->divisioneslista[15].soldados, 4);
    EXPECT_EQ(b->playersize, 15 * 2 + 4);
}

// Every soldier draws its two frame offsets, then (in divisions of more than one) its two
// jitter values, in soldier order; nothing else draws.
TEST(Deployment, RandomDrawsComeInSoldierOrder) {
    const std::vector<sim::division_inicial> divisiones = {
        {1, 4, 1, {300, 0, 100}, 0, 1, true}, {1, 1, 2, {250, 0, 110}, 0, 12},
        {1, 3, 3, {350, 0, 120}, 0, 7},       {2, 4, 1, {300, 0, 500}, 1, 1, true},
        {2, 9, 2, {300, 0, 480}, 1, 3},       {2, 4, 4, {320, 0, 470}, 1, 5},
    };
    auto b = prepared(divisiones);
    // The seed is set right before crearejercito so that the replay generator below starts from
    // the same state.
    b->azar.seed(115);
    b->crearejercito();

    plat::random replay(115);
    int j = 0;
    for (const sim::division_inicial& d : divisiones) {
        for (int k = 0; k < d.soldados; ++k, ++j) {
            const soldados::soldado& s = b->soldiers[j];
            EXPECT_EQ(s.conframe, replay.range(0, 3) + 1) << j;
            EXPECT_EQ(s.conframe2, replay.range(0, 11) + 1) << j;
            if (d.soldados > 1) {
                // Two named draws fix the order, x first and then z; drawing inside a single
                // call's arguments would leave it unspecified.
                const float u = replay.value();
                const float v = replay.value();
                EXPECT_EQ(s.aum.x, expected_jitter(u, d.tipo)) << j;
                EXPECT_EQ(s.aum.z, expected_jitter(v, d.tipo)) << j;
            } else {
                EXPECT_EQ(s.aum, (sim::vec3{})) << j;
            }
        }
    }
    // Comparing the next raw value catches a draw too many or too few that the loop cannot see,
    // such as one made after the last soldier.
    EXPECT_EQ(b->azar.next_u32(), replay.next_u32());
}

TEST(Deployment, SpecialTroopsShareDamageAndLifeByTheirPlaceAmongThem) {
    // Without a catalogue every division takes the default row: damage 100, life 10000.
    auto b = prepared({{1, 7, 2, {100, 0, 100}, 0, 1}, {1, 1, 2, {110, 0, 100}, 0, 2},
                       {1, 7, 2, {120, 0, 100}, 0, 1}, {1, 7, 2, {130, 0, 100}, 0, 1},
                       {1, 5, 2, {140, 0, 100}, 0, 2}, {1, 7, 2, {100, 0, 500}, 1, 1}});
    b->azar.seed(115);
    b->crearejercito();
    struct caso {
        int division;
        int ataque;
        int vida;
    };
    // The divisor is the division's place among those of the same type in its slot. Division 3 is
    // the third of type 7, so it gets 100 / 3 = 33 and 10000 / 3 = 3333, cut to integers. Type 5
    // is counted apart, and slot 1 starts again from one.
    const caso casos[] = {{0, 100, 10000}, {1, 100, 10000}, {2, 50, 5000},
                          {3, 33, 3333},   {4, 100, 10000}, {5, 100, 10000}};
    for (const caso& k : casos) {
        const soldados::tipo_division& d = b->divisioneslista[k.division];
        EXPECT_EQ(b->fijos[k.division].ataque, k.ataque) << k.division;
        for (int i = d.primero; i <= d.ultimo; ++i) {
            EXPECT_EQ(b->soldiers[i].vida, k.vida) << k.division;
            EXPECT_EQ(b->soldiers[i].ataquebueno, k.ataque) << k.division;
        }
        EXPECT_EQ(d.vida, k.vida);
        EXPECT_EQ(d.totalvida, static_cast<float>(k.vida * d.soldados));
    }
    EXPECT_EQ(b->especialescant[0][0], 3);
    EXPECT_EQ(b->especialescant[0][2], 1);
    EXPECT_EQ(b->especialescant[1][0], 1);
    // Large troops are listed in creation order.
    ASSERT_EQ(b->contespeciales, 4);
    // These are soldier indices, not division indices: the type 7 divisions start at soldiers 0,
    // 3, 4 and 7 because division 1 holds soldiers 1 and 2. Type 5 is not listed.
    EXPECT_EQ(b->especiales[0], 0);
    EXPECT_EQ(b->especiales[1], 3);
    EXPECT_EQ(b->especiales[2], 4);
    EXPECT_EQ(b->especiales[3], 7);
}

// The king division carries troop type 4 (the cavalry code) in the battle, yet its life
// in the side totals is the king row's, not the cavalry row's.
TEST(Deployment, KingLifeComesFromTheKingRow) {
    plat::prefs_store prefs;
    const listasoldados catalogo;
    auto b = std::make_unique<soldados>();
    const std::vector<sim::division_inicial> divisiones = {{1, 4, 1, {300, 0, 100}, 0, 1, true},
                                                           {1, 4, 2, {300, 0, 500}, 1, 1}};
    sim::preparar_batalla(*b, 2, divisiones, &catalogo);
    const int rey = catalogo.devolver_soldado(0, 1).vida;
    const int caballeria = catalogo.devolver_soldado(4, 1).vida;
    // With equal lives in both rows the expectations below could not tell which row was used.
    ASSERT_NE(rey, caballeria);
    const int menor = caballeria < rey ? caballeria : rey;
    // Both sides lose a fifth of the smaller side's life, in integer division, and each side has a
    // single soldier.
    EXPECT_EQ(b->vidasplayersinicio[0], rey - menor / 5);
    EXPECT_EQ(b->vidasplayersinicio[1], caballeria - menor / 5);
}

TEST(Deployment, WeaponClassByTroopTypeAndFaction) {
    struct caso {
        int tipo;
        int fraccion;
        int tipoarma;
    };
    // Type 3 gives class 3 for factions 1 and 2 but class 1 for faction 3, so the class depends on
    // the pair and not on the type alone.
    const caso casos[] = {{1, 5, 2}, {6, 1, 0}, {3, 1, 3}, {3, 2, 3},
                          {3, 3, 1}, {4, 8, 1}, {2, 0, 3}};
    std::vector<sim::division_inicial> divisiones;
    for (const caso& k : casos) divisiones.push_back({k.fraccion, k.tipo, 2, {100, 0, 100}, 0, 1});
    divisiones.push_back({1, 1, 2, {100, 0, 500}, 1, 1});
    auto b = prepared(divisiones);
    b->crearejercito();
    for (int i = 0; i < static_cast<int>(std::size(casos)); ++i) {
        EXPECT_EQ(b->fijos[i].tipoarma, casos[i].tipoarma) << i;
    }
}

TEST(Deployment, SoldierRecordsPointAtTheirDivision) {
    auto b = prepared({{1, 4, 1, {300, 0, 100}, 0, 1, true}, {1, 4, 5, {250, 0, 110}, 0, 6},
                       {1, 9, 2, {300, 0, 500}, 1, 2}});
    b->crearejercito();
    // Indexed by player slot: the two slots look at points far off along z in opposite directions.
    const sim::vec3 far_side[2] = {{300000.0f, 0.0f, 1200000.0f}, {300000.0f, 0.0f, -600000.0f}};
    for (int j = 0; j < b->playersize; ++j) {
        const soldados::soldado& s = b->soldiers[j];
        ASSERT_NE(s.variable.fijo, nullptr);
        const soldados::tipo_division& d = b->divisioneslista[s.variable.fijo->division];
        EXPECT_EQ(s.variable.soy, j);
        EXPECT_GE(j, d.primero);
        EXPECT_LE(j, d.ultimo);
        EXPECT_EQ(s.puntomedio, far_side[d.player]);
        // The value cycles from 0 to 3, counted from the division's first soldier. Soldier 6 of a
        // division that starts at 1 gets (6 - 1) % 4 = 1.
        EXPECT_EQ(s.parreal, (j - d.primero) % 4);
        EXPECT_EQ(s.estados, soldados::entrada);
        // The tag a scan reads instead of the record: player slot and cavalry.
        EXPECT_EQ(b->soldier_tags[j] & soldados::tag_player_bits, d.player);
        EXPECT_EQ((b->soldier_tags[j] & soldados::tag_cavalry) != 0, s.variable.fijo->tipo == 4);
    }
}

TEST(Deployment, IntroCameraFollowsTheDivisionNearestTheArmysCentre) {
    // Army of slot 0 centred at (200, 0, 100); style 0 measures from (0, 0, centre z).
    auto b = prepared({{1, 4, 1, {300, 0, 100}, 0, 1, true}, {1, 1, 2, {180, 0, 60}, 0, 2},
                       {1, 1, 2, {120, 0, 140}, 0, 2}, {1, 4, 1, {300, 0, 500}, 1, 1, true}});
    b->tipointro1 = 0;
    b->crearejercito();
    // Division 1 is about 45 from the true centre and division 2 about 89, so 1 wins here. From
    // the style's point (0, 0, 100) they are about 184 and 126 away, which makes divis1 equal to
    // 2.
    EXPECT_EQ(b->divisioncamara[0], 1);
    EXPECT_EQ(b->divis1, 2);
    EXPECT_EQ(b->divisioncamara[1], 3);
    EXPECT_EQ(b->divis2, 3);
}

}  // namespace
