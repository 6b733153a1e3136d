/*
 * Runs single turns of the computer opponent, ordenador, on a small fixed battle and checks what
 * its king does. Two tests capture the orders in a recording sink and compare them in sequence;
 * the last passes them through offline_orders into the battle and checks the divisions themselves.
 * The opponent's random draw is scripted, so the outcome depends only on the positions and flags
 * each test sets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/control/camera/camara.h"
#include "battle/control/orders/order_sink.h"
#include "support/control/control_fixture.h"

namespace {

using control_test::battle_of;
using control_test::recording_sink;
using control_test::scripted_draws;
using sim::order_kind;
using vec3 = sim::vec3;

constexpr int acts = 99;

// Slot 0: its king far off, and the division that may threaten slot 1's king. Slot 1: its
// king, the guards it may withdraw to (the second seen at index 3, the first at 4) and the
// escort (5, the first examined). The guards and the escort keep the attack targets they
// have, so the turn gives orders for the king alone.
constexpr int amenaza = 1;
constexpr int rey = 2;
constexpr int segunda = 3;
constexpr int primera = 4;
constexpr int escolta = 5;
constexpr vec3 en_rey{300, 0, 500};
constexpr vec3 en_segunda{200, 0, 520};
constexpr vec3 en_primera{400, 0, 520};
constexpr vec3 en_escolta{300, 0, 540};

// The threat is slot `de`'s, in a battle of four slots when that is above 1.
std::unique_ptr<soldados> guarded_king(vec3 en_amenaza, int de = 0) {
    // A division's index is its place in this list, so the entries and the index constants above
    // must change together.
    auto b = battle_of({{0, 4, {50, 0, 50}, 1, true},
                        {de, 1, en_amenaza},
                        {1, 4, en_rey, 1, true},
                        {1, 1, en_segunda},
                        {1, 1, en_primera},
                        {1, 1, en_escolta}},
                       de > 1 ? 4 : 2);
    // 0 is a real target here: the index of slot 0's king.
    for (const int d : {segunda, primera, escolta}) b->divisioneslista[d].divisione = 0;
    return b;
}

struct paso {
    order_kind kind;
    int division;  // the ordered division
    // For an attack this is the point the king withdraws to, not the enemy's position, and the
    // guard and the escort carry the same one.
    vec3 punto;
};

struct caso {
    const char* nombre;
    vec3 en_amenaza;
    // False stands for an online battle.
    bool jugar;
    std::vector<paso> ordenes;
    // The division the king is attached to after the turn: the escort, or the guard it withdrew
    // to.
    int divreypro_despues;
    int de = 0;  // the slot of the division near the king
};

TEST(OpponentKing, FollowsItsEscortAndWithdrawsFromAThreatBehindTheFartherGuard) {
    // The threat at (420, 450) is 130 from the king, inside the 150 limit, about 73 from the first
    // guard and 231 from the second, so the king goes to the second. (180, 450) mirrors it and
    // sends the king to the first.
    const std::vector<caso> casos = {
        {"unthreatened, it follows the escort", {300, 0, 200}, true,
         {{order_kind::move, rey, en_escolta}}, escolta},
        {"an enemy exactly 150 away is no threat", {300, 0, 350}, true,
         {{order_kind::move, rey, en_escolta}}, escolta},
        {"a threat nearer the first guard: to the second, which turns on it with the escort", {420, 0, 450}, true,
         {{order_kind::move, rey, en_segunda},
          {order_kind::attack, segunda, en_segunda},
          {order_kind::attack, escolta, en_segunda}},
         segunda},
        {"a threat nearer the second guard: to the first", {180, 0, 450}, true,
         {{order_kind::move, rey, en_primera},
          {order_kind::attack, primera, en_primera},
          {order_kind::attack, escolta, en_primera}},
         primera},
        {"online a threat brings no answer", {420, 0, 450}, false, {}, escolta},
        {"another slot's division threatens as the player's does", {420, 0, 450}, true,
         {{order_kind::move, rey, en_segunda},
          {order_kind::attack, segunda, en_segunda},
          {order_kind::attack, escolta, en_segunda}},
         segunda, 3},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto b = guarded_king(c.en_amenaza, c.de);
        recording_sink sink;
        scripted_draws azar;
        azar.enteros = {acts};
        auto cam = control_test::machine_for(*b, sink, &azar);
        cam->sesion.jugar = c.jugar;
        // Taken from the battle so that the two agree in the last case, the only one built for
        // four slots.
        cam->sesion.Playerss = b->Playerss;
        cam->o->ordenador();
        // The sizes must match before the loop indexes the sent orders by the expected ones.
        ASSERT_EQ(sink.enviadas.size(), c.ordenes.size());
        for (std::size_t k = 0; k < c.ordenes.size(); ++k) {
            const paso& p = c.ordenes[k];
            const sim::typed_order& o = sink.enviadas[k].orden;
            const soldados::tipo_division& d = b->divisioneslista[p.division];
            EXPECT_EQ(o.kind, p.kind) << k;
            // A move names the division by its soldado, an attack by its soldado2.
            EXPECT_EQ(o.tocado, p.kind == order_kind::move ? d.soldado : d.soldado2) << k;
            EXPECT_EQ(o.punto, p.punto) << k;
            if (p.kind == order_kind::attack) {
                EXPECT_EQ(o.objetivo, b->divisioneslista[amenaza].soldado) << k;
            }
        }
        EXPECT_EQ(cam->o->divreypro, c.divreypro_despues);
    }
}

TEST(OpponentKing, StaysPutWhileItsEscortIsNotSeenThisTurn) {
    auto b = guarded_king({300, 0, 200});
    // Being in combat is what keeps the escort from being seen this turn.
    b->soldiers[b->divisioneslista[escolta].soldado].variable.combate = true;
    recording_sink sink;
    scripted_draws azar;
    azar.enteros = {acts};
    auto cam = control_test::machine_for(*b, sink, &azar);
    // The king is already attached to the escort, so the lack of a move does not come from having
    // nothing to follow.
    cam->o->divreypro = escolta;
    cam->o->ordenador();
    EXPECT_TRUE(sink.enviadas.empty());
}

TEST(OpponentKing, OfflineTheGuardAndEscortTurnOnTheThreatAtOnce) {
    auto b = guarded_king({420, 0, 450});
    control::offline_orders ordenes(*b);
    scripted_draws azar;
    azar.enteros = {acts};
    auto cam = control_test::machine_for(*b, ordenes, &azar);
    cam->o->ordenador();
    // Orders take effect on the tick after the one they are given in, so the clock is advanced by
    // hand before the due orders run.
    ++b->tiempobucle;
    b->run_due_orders();
    EXPECT_EQ(b->divisioneslista[rey].punto, en_segunda);
    EXPECT_EQ(b->divisioneslista[segunda].divisione, amenaza);
    EXPECT_EQ(b->divisioneslista[escolta].divisione, amenaza);
    // The guard the king did not choose keeps its earlier target.
    EXPECT_EQ(b->divisioneslista[primera].divisione, 0);
    EXPECT_EQ(cam->o->divreypro, segunda);
}

}  // namespace
