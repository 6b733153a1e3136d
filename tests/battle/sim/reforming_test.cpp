/*
 * Re-forms division 0 of a fresh battle and checks the slots its live soldiers hold, the list of
 * free slots and the point the formation is laid out around. The parameterised test depends on its
 * order: kill soldiers, recompute the occupied limits, re-form, free the bodies' slots, then
 * re-form into another shape, with a slot check after each of the last three. The anchor tests set
 * the division's point and centre by hand and read the resulting destinations or point.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "support/battle/order_battle.h"
#include "battle/sim/soldados.h"

namespace {

using battle_test::kill;
using battle_test::order_battle;
using battle_test::soldier_of;
using vec3 = soldados::vec3;

// The formation code travels in the y of the target vector. x and z repeat the division's own
// point, so the order asks for a new shape and not for a move.
void reform(soldados& b, int division, int code) {
    const soldados::tipo_division& d = b.divisioneslista[division];
    b.movesoldiers({d.punto.x, static_cast<float>(code), d.punto.z}, {0.0f, 0.0f, 0.0f}, 0,
                   d.soldado, true);
}

// Every live soldier holds its own slot inside the formation, and the free slots are
// exactly the others.
void expect_slots_consistent(const soldados& b, int division, const char* when) {
    const soldados::tipo_division& d = b.divisioneslista[division];
    std::set<std::pair<int, int>> ocupadas;
    for (int i = d.primero; i <= d.ultimo; ++i) {
        const soldados::soldado& s = b.soldiers[i];
        // The dead are left out because the fila and columna they still carry may name a slot that
        // a live soldier has been given since.
        if (!s.variable.vivo) continue;
        EXPECT_GE(s.fila, 0) << when;
        EXPECT_LT(s.fila, d.filas) << when;
        EXPECT_GE(s.columna, 0) << when;
        EXPECT_LT(s.columna, d.columnas) << when;
        EXPECT_TRUE(ocupadas.insert({s.fila, s.columna}).second)
            << when << ": slot " << s.fila << "," << s.columna << " given twice";
    }
    std::set<std::pair<int, int>> libres;
    for (const soldados::casilla& c : d.casillaslibres) {
        EXPECT_TRUE(libres.insert({c.fila, c.columna}).second) << when << ": free twice";
        EXPECT_FALSE(ocupadas.contains({c.fila, c.columna})) << when << ": free but held";
    }
}

struct caso_reforma {
    int muertos_cada;  // kill every n-th soldier (0: kill the first 15)
    int codigo;
};

class Reforming : public ::testing::TestWithParam<caso_reforma> {};

TEST_P(Reforming, GivesEveryLiveSoldierItsOwnSlotAfterLosses) {
    const caso_reforma c = GetParam();
    auto b = order_battle();
    soldados::tipo_division& d = b->divisioneslista[0];
    for (int k = 0; k < 40; ++k) {
        // The zero test comes first, which also keeps k % 0 from being evaluated. Of the 40
        // soldiers visited, 2 kills 20 (k = 0, 2, ... 38), 3 kills 14 and 0 kills 15.
        const bool muere = c.muertos_cada == 0 ? k < 15 : k % c.muertos_cada == 0;
        if (muere) kill(*b, soldier_of(*b, 0, k));
    }
    // The occupied part shrinks and is centred, as the tick leaves it after losses.
    b->posbaselimitesact(d);
    reform(*b, 0, c.codigo);
    EXPECT_EQ(d.tipo, c.codigo);
    expect_slots_consistent(*b, 0, "after re-forming");
    // Two disjoint sets could still miss a slot between them; this sum rules that out.
    EXPECT_EQ(static_cast<int>(d.casillaslibres.size()) + d.soldados, d.filas * d.columnas);

    // The bodies leave afterwards; their old slots may belong to live soldiers by now.
    for (int i = d.primero; i <= d.ultimo; ++i) {
        if (!b->soldiers[i].variable.vivo) b->free_body_slot(b->soldiers[i]);
    }
    expect_slots_consistent(*b, 0, "after the bodies left");

    // Picks a code other than the first one, so the second order is a real change of shape: 2 goes
    // to 4, the others go to 2.
    reform(*b, 0, c.codigo == 2 ? 4 : 2);
    expect_slots_consistent(*b, 0, "after a second change");
}

INSTANTIATE_TEST_SUITE_P(Losses, Reforming,
                         ::testing::Values(caso_reforma{2, 3}, caso_reforma{2, 4},
                                           caso_reforma{2, 5}, caso_reforma{2, 6},
                                           caso_reforma{2, 2}, caso_reforma{3, 3},
                                           caso_reforma{0, 3}, caso_reforma{0, 5}));

TEST(ReformingAnchor, ArrivedDivisionReformsOnItsPointAndMovingOneOnItsCentre) {
    for (bool llegada : {true, false}) {
        auto b = order_battle();
        soldados::tipo_division& d = b->divisioneslista[0];
        const vec3 punto = d.punto;
        const float lejos = llegada ? 4.5f : 40.0f;
        // puntomedio is in thousandths of the units of punto, hence the factor 1000.
        d.puntomedio = {(punto.x + lejos) * 1000.0f, 0.0f, punto.z * 1000.0f};
        reform(*b, 0, 3);
        for (int k = 0; k < 40; ++k) {
            const soldados::soldado& s = b->soldiers[soldier_of(*b, 0, k)];
            EXPECT_TRUE(s.recolocar);
            EXPECT_EQ(s.destinos, s.variable.destinos2);
            // For the moving division the gap is (punto.x - puntomedio.x) * 1000 = -40 * 1000:
            // destinos lies around the centre, destinos3 around the point.
            EXPECT_EQ(s.destinos3.x - s.destinos.x, llegada ? 0.0f : -40000.0f) << k;
            EXPECT_EQ(s.destinos3.z, s.destinos.z) << k;
        }
        EXPECT_EQ(d.punto, punto);
    }
}

TEST(ReformingAnchor, FormationNearTheEdgeIsKeptInsideTheField) {
    auto b = order_battle();
    soldados::tipo_division& d = b->divisioneslista[0];
    d.punto = {590.0f, 0.0f, 20.0f};
    d.puntomedio = {590000.0f, 0.0f, 20000.0f};
    reform(*b, 0, 3);  // 3 rows of 14: half extents 7 and 1.5
    // The half extents stay within the limits: x 590 is pulled back to 571 and z 20 pushed up to
    // 31.5.
    EXPECT_EQ(d.punto.x, 578.0f - 7.0f);
    EXPECT_EQ(d.punto.z, 1.5f + 30.0f);
}

}  // namespace
