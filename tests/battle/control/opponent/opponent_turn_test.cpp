/*
 * Plays single turns of the computer opponent with ordenador and compares the orders that reach
 * the recording sink with those its rules call for. rule_battle turns a table row into a battle,
 * scripted_draws supplies the random numbers, and expect_order reads the order back against the
 * divisions it concerns. The scripts hold just the draws a turn should take, and most tests
 * require them to be empty afterwards, so the number of draws is checked along with the orders.
 * Adding a draw to a rule therefore means changing the scripts here too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/control/camera/camara.h"
#include "support/control/control_fixture.h"

namespace {

using control_test::battle_of;
using control_test::enviada;
using control_test::recording_sink;
using control_test::scripted_draws;
using sim::order_kind;
using vec3 = sim::vec3;

constexpr int acts = 99;  // a first draw of 81 or more acts

struct enemigo {
    int tipo;
    vec3 en;
};

struct esperada {
    order_kind kind;
    vec3 punto;
    // Counted without the king, so 0 is division 1 of the battle.
    int objetivo = -1;  // the enemy's index in the case's list, attacks only
};

struct caso_regla {
    const char* nombre;
    int tipo;                     // the computer division's troop type
    vec3 punto;                   // its destination P
    std::optional<vec3> referencia;  // its reference soldier R, when not drawn at P
    std::vector<enemigo> enemigos;
    std::optional<esperada> orden;
    bool sorteo_sin_uso = false;  // the rule draws a float it does not use
};

// Slot 0's king far off at index 0, the enemies at 1.., the computer division last.
std::unique_ptr<soldados> rule_battle(const caso_regla& c) {
    // The king stands at (50, 50), more than 350 from the computer divisions at (300, 300), and as
    // division 0 it is not a target for the searches.
    std::vector<control_test::fuerza> fuerzas = {{0, 4, {50, 0, 50}, 1, true}};
    for (const enemigo& e : c.enemigos) fuerzas.push_back({0, e.tipo, e.en});
    fuerzas.push_back({1, c.tipo, c.punto});
    std::unique_ptr<soldados> b;
    // The forces are passed as a braced list, whose length has to be written out, hence one call
    // for each size. The last branch passes four forces, so a case may list two enemies at most;
    // with a third, the computer division would be the one left out.
    switch (fuerzas.size()) {
        case 2: b = battle_of({fuerzas[0], fuerzas[1]}); break;
        case 3: b = battle_of({fuerzas[0], fuerzas[1], fuerzas[2]}); break;
        default: b = battle_of({fuerzas[0], fuerzas[1], fuerzas[2], fuerzas[3]}); break;
    }
    // The king takes index 0 and the enemies 1 to n, which leaves n + 1 for the computer division.
    const int d = static_cast<int>(c.enemigos.size()) + 1;
    if (c.referencia) {
        // The leader stays on the point P and the reference soldier goes to R, so a rule that
        // measures from one and steps from the other can be told apart.
        control_test::draw_leaders(*b, d, c.punto, *c.referencia);
    }
    return b;
}

void expect_order(const soldados& b, const enviada& e, const esperada& x, int division,
                  const char* nombre) {
    SCOPED_TRACE(nombre);
    const soldados::tipo_division& d = b.divisioneslista[division];
    EXPECT_EQ(e.orden.kind, x.kind);
    EXPECT_FLOAT_EQ(e.orden.punto.x, x.punto.x);
    EXPECT_FLOAT_EQ(e.orden.punto.z, x.punto.z);
    EXPECT_EQ(e.playermid, 1);
    EXPECT_EQ(e.tiempo, -1) << "the opponent's orders run at once";
    // An attack is given through the division's soldado2 and names the enemy's leader as its
    // target, while a move is given through soldado. The + 1 steps over the king.
    if (x.kind == order_kind::attack) {
        EXPECT_EQ(e.orden.tocado, d.soldado2);
        EXPECT_EQ(e.orden.objetivo, b.divisioneslista[x.objetivo + 1].soldado);
    } else {
        EXPECT_EQ(e.orden.tocado, d.soldado);
        EXPECT_EQ(e.orden.origen, (vec3{3, 0, 0}));
    }
}

TEST(OpponentTurn, EachTroopClassFollowsItsRule) {
    // The step is a fixed length toward the enemy, taken from the division's point. With archers
    // at P 300, soldiers at 320 and an enemy at 460, the distance is 140, over the 100 at which
    // they attack, and the step of 30 from P ends at 330. Infantry passes over the enemy 30 away
    // for the archers at (380, 380), 113 away and so within 120; that is beyond its attack range
    // of 100, and 50 along the diagonal adds 35.355 to both x and z.
    const std::vector<caso_regla> casos = {
        {"archers 100 from the enemy attack it", 3, {300, 0, 300}, {}, {{1, {300, 0, 400}}},
         esperada{order_kind::attack, {300, 0, 400}, 0}},
        {"archers 130 from the enemy close in 30 from their point", 3, {300, 0, 300}, {},
         {{1, {300, 0, 430}}}, esperada{order_kind::move, {300, 0, 330}}},
        {"archers measure from their soldiers, step from their point", 3, {300, 0, 300},
         vec3{300, 0, 320}, {{1, {300, 0, 460}}}, esperada{order_kind::move, {300, 0, 330}}},
        {"spearmen attack a ranged enemy within 120", 6, {300, 0, 300}, {},
         {{1, {300, 0, 340}}, {3, {300, 0, 410}}}, esperada{order_kind::attack, {300, 0, 410}, 1}},
        {"spearmen 40 from the enemy, no ranged near, hold", 6, {300, 0, 300}, {},
         {{1, {300, 0, 340}}, {3, {300, 0, 450}}}, std::nullopt},
        {"spearmen close in 40 on a far enemy", 6, {300, 0, 300}, {},
         {{1, {300, 0, 500}}, {3, {300, 0, 560}}}, esperada{order_kind::move, {300, 0, 340}}},
        {"infantry within 100 of its point attacks", 1, {300, 0, 300}, {}, {{1, {300, 0, 390}}},
         esperada{order_kind::attack, {300, 0, 390}, 0}, true},
        {"infantry beyond 100 closes in 50", 1, {300, 0, 300}, {}, {{1, {300, 0, 420}}},
         esperada{order_kind::move, {300, 0, 350}}, true},
        {"infantry goes for a ranged enemy within 120 before a nearer one", 1, {300, 0, 300}, {},
         {{1, {300, 0, 330}}, {3, {380, 0, 380}}},
         esperada{order_kind::move, {335.35535f, 0, 335.35535f}}, true},
        {"cavalry is infantry to the rules", 4, {300, 0, 300}, {}, {{1, {300, 0, 420}}},
         esperada{order_kind::move, {300, 0, 350}}, true},
        {"no enemy in sight, no order", 3, {300, 0, 300}, {}, {{1, {20000, 0, 20000}}},
         std::nullopt},
    };
    for (const caso_regla& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto b = rule_battle(c);
        recording_sink sink;
        scripted_draws azar;
        // One integer is enough while movertodos is left on, as no second draw is made for the
        // division.
        azar.enteros = {acts};
        // The 7 must leave no trace in the order: the expected points are worked out without it.
        if (c.sorteo_sin_uso) azar.reales = {7.0f};
        auto cam = control_test::machine_for(*b, sink, &azar);
        cam->o->ordenador();
        // Checked for the cases without an order as well, so a division that holds has still taken
        // its turn's first draw.
        EXPECT_TRUE(azar.enteros.empty() && azar.reales.empty()) << "draws left unused";
        const int d = static_cast<int>(c.enemigos.size()) + 1;
        if (!c.orden) {
            EXPECT_TRUE(sink.enviadas.empty());
            continue;
        }
        ASSERT_EQ(sink.enviadas.size(), 1u);
        expect_order(*b, sink.enviadas[0], *c.orden, d, c.nombre);
    }
}

// The enemy is 120 away, so a turn that acts sends one move. The expected order is left empty
// because the tests below count orders or change the conditions around them.
const caso_regla infantry_closing_in = {
    "infantry", 1, {300, 0, 300}, {}, {{1, {300, 0, 420}}}, {}, true};

TEST(OpponentTurn, TheFirstDrawDecidesWhetherTheTurnActs) {
    struct caso {
        int sorteo;
        std::size_t ordenes;
    };
    // 80 and 81 are the two sides of the threshold.
    for (const caso c : {caso{1, 0}, caso{80, 0}, caso{81, 1}}) {
        SCOPED_TRACE(c.sorteo);
        auto b = rule_battle(infantry_closing_in);
        recording_sink sink;
        scripted_draws azar;
        azar.enteros = {c.sorteo};
        // A turn that does not act has to stop before the infantry rule draws its float, so none
        // is scripted for it.
        if (c.ordenes > 0) azar.reales = {0.0f};
        auto cam = control_test::machine_for(*b, sink, &azar);
        cam->o->ordenador();
        EXPECT_EQ(sink.enviadas.size(), c.ordenes);
        EXPECT_TRUE(azar.enteros.empty() && azar.reales.empty());
    }
}

TEST(OpponentTurn, ABusyLeaderHoldsItsDivisionBackOutsideHardMode) {
    struct caso {
        const char* nombre;
        bool combate;
        int tiempos;
        bool dificil;
        bool objetivo;  // the division already has an attack target
        std::size_t ordenes;
    };
    // Hard mode lifts the two holds that come from the leader, fighting and moving, but not the
    // one for an attack target already set: the last row is in hard mode and still sends nothing.
    const caso casos[] = {
        {"free", false, 0, false, false, 1},
        {"engaged", true, 0, false, false, 0},
        {"on the move", false, 1, false, false, 0},
        {"engaged in hard mode", true, 0, true, false, 1},
        {"on the move in hard mode", false, 1, true, false, 1},
        {"with an attack target", false, 0, true, true, 0},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto b = rule_battle(infantry_closing_in);
        // Division 2 is the computer's, after the king and the one enemy.
        soldados::tipo_division& d = b->divisioneslista[2];
        b->soldiers[d.soldado].variable.combate = c.combate;
        b->soldiers[d.soldado].variable.tiempos = c.tiempos;
        // divisione holds the index of the division under attack, here the enemy at 1.
        if (c.objetivo) d.divisione = 1;
        recording_sink sink;
        scripted_draws azar;
        azar.enteros = {acts};
        // A division held back is skipped before its rule runs, so it draws no float.
        if (c.ordenes > 0) azar.reales = {0.0f};
        auto cam = control_test::machine_for(*b, sink, &azar);
        cam->o->mododificil = c.dificil;
        cam->o->ordenador();
        EXPECT_EQ(sink.enviadas.size(), c.ordenes);
        EXPECT_TRUE(azar.enteros.empty() && azar.reales.empty());
    }
}

TEST(OpponentTurn, WithoutMoveAllASecondDrawFiltersEachAction) {
    for (const int segundo : {90, 91}) {
        SCOPED_TRACE(segundo);
        auto b = rule_battle(infantry_closing_in);
        recording_sink sink;
        scripted_draws azar;
        // The first number lets the turn act and the second is drawn for the division: 90 drops
        // its action, 91 lets it through.
        azar.enteros = {acts, segundo};
        azar.reales = {0.0f};
        auto cam = control_test::machine_for(*b, sink, &azar);
        cam->o->movertodos = false;
        cam->o->ordenador();
        EXPECT_EQ(sink.enviadas.size(), segundo < 91 ? 0u : 1u);
        // Just the integers have to be used up; whether a filtered action has already drawn its
        // float is left open.
        EXPECT_TRUE(azar.enteros.empty());
    }
}

TEST(OpponentTurn, PlaysTheSlotItCommands) {
    // Slot 0 played by the machine: its infantry closes in on slot 1, whose king is a
    // target like any other division.
    auto b = battle_of({{0, 4, {300, 0, 100}, 1, true},
                        {0, 1, {300, 0, 300}},
                        {1, 4, {300, 0, 420}, 1, true}});
    recording_sink sink;
    scripted_draws azar;
    azar.enteros = {acts};
    azar.reales = {0.0f};
    auto cam = control_test::machine_for(*b, sink, &azar);
    // The other tests expect orders from slot 1. Here the target is the king of slot 1, which
    // stands at index 2 and can be found, unlike a king at index 0. It is 120 away, so the
    // infantry steps 50, from z 300 to 350. The single order also shows that slot 0's own king is
    // given none.
    cam->o->playerenemigo = 0;
    cam->o->ordenador();
    ASSERT_EQ(sink.enviadas.size(), 1u);
    EXPECT_EQ(sink.enviadas[0].orden.tocado, b->divisioneslista[1].soldado);
    EXPECT_EQ(sink.enviadas[0].playermid, 0);
    EXPECT_FLOAT_EQ(sink.enviadas[0].orden.punto.z, 350.0f);
}

}  // namespace
