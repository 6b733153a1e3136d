/*
 * Runs the machine player's three nearest-division searches against small battles whose layout
 * fixes the answer. A table of cases goes through search(), which picks the method for each case,
 * and the remaining tests call the searches directly after altering the battle or the camera's
 * session. Answers are indexes into the battle's division list, so they depend on the order in
 * which the forces are handed to battle_of; adding or moving a force shifts the expected numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/control/camera/camara.h"
#include "support/control/control_fixture.h"

namespace {

using control_test::battle_of;
using control_test::recording_sink;
using vec3 = sim::vec3;

enum class busqueda { enemigo, ranged_enemigo, amigo };

struct caso {
    const char* nombre;
    busqueda que;
    vec3 desde;
    int player;
    int divb;  // amigo only
    int esperada;
};

int search(const control::computer_opponent& c, const caso& k) {
    switch (k.que) {
        case busqueda::enemigo: return c.buscarenemigo(k.desde, k.player);
        case busqueda::ranged_enemigo: return c.buscaraenemigo(k.desde, k.player);
        case busqueda::amigo: return c.buscaramigo(k.desde, k.divb, k.player);
    }
    // -2 stands apart from the -1 that means nothing was found, so a kind without a branch above
    // cannot pass as an empty search.
    return -2;
}

// Slot 0: its king (division 0), infantry, archers. Slot 1: infantry, archers, wizards,
// a dragon, and infantry whose leader is drawn far from its destination point.
std::unique_ptr<soldados> searched_battle() {
    auto b = battle_of({{0, 4, {100, 0, 100}, 1, true},
                        {0, 1, {100, 0, 300}},
                        {0, 3, {300, 0, 100}},
                        {1, 1, {500, 0, 500}},
                        {1, 3, {500, 0, 300}},
                        {1, 5, {300, 0, 500}},
                        {1, 7, {520, 0, 330}},
                        {1, 1, {400, 0, 400}}});
    // The leader goes to (150, 150) while the other position stays on the destination point (400,
    // 400). From (160, 160) the leader is 14 away and the point 339.
    control_test::draw_leaders(*b, 7, {150, 0, 150}, {400, 0, 400});
    return b;
}

// divb leaves one division out of a friend search, and -1 leaves out none. From (500, 310) with
// divb 4, the archers 10 away are passed over, as are the infantry and the dragon, so the wizards
// of division 5, 276 away, are the answer. From (500, 500) slot 1 has divisions 1 and 2 both
// placed 447 away, and the higher index is expected.
std::vector<caso> search_cases() {
    return {
        {"the nearest enemy by its leader", busqueda::enemigo, {500, 0, 480}, 0, -1, 3},
        {"division 0 is never found, however near", busqueda::enemigo, {110, 0, 100}, 1, -1, 2},
        {"a leader drawn away from its point counts where it is drawn", busqueda::enemigo,
         {160, 0, 160}, 0, -1, 7},
        {"own divisions are not enemies", busqueda::enemigo, {500, 0, 500}, 1, -1, 2},
        {"nothing within 10 000 units", busqueda::enemigo, {20000, 0, 20000}, 0, -1, -1},
        {"a ranged enemy: a dragon counts", busqueda::ranged_enemigo, {500, 0, 480}, 0, -1, 6},
        {"a ranged enemy past nearer infantry", busqueda::ranged_enemigo, {105, 0, 300}, 1, -1,
         2},
        {"a friend measured to its point, dragons aside", busqueda::amigo, {500, 0, 310}, 1, 4,
         5},
        {"a friend may be the one at the point", busqueda::amigo, {500, 0, 300}, 1, -1, 4},
        {"no archer or wizard friend", busqueda::amigo, {100, 0, 300}, 0, 2, -1},
    };
}

TEST(OpponentSearch, EachSearchFindsTheNearestDivisionItMayTake) {
    const std::vector<caso> casos = search_cases();
    auto b = searched_battle();
    recording_sink sink;
    auto c = control_test::machine_for(*b, sink);
    for (const caso& k : casos) EXPECT_EQ(search(*c->o, k), k.esperada) << k.nombre;
}

// Drawing lays soldiers in view on the terrain and leaves the others; the machine's
// choices must not follow the camera.
TEST(OpponentSearch, DrawnHeightsNeverChangeWhatItFinds) {
    auto b = searched_battle();
    // Neighbouring soldiers get very different heights, soldier 10 at 370 and soldier 11 at 7, so
    // a distance that counted y could change which division is nearest.
    for (std::size_t i = 0; i < b->soldiers.size(); ++i)
        b->soldiers[i].posicionesimpbuena.y = static_cast<float>((i * 37) % 400);
    recording_sink sink;
    auto c = control_test::machine_for(*b, sink);
    for (const caso& k : search_cases()) EXPECT_EQ(search(*c->o, k), k.esperada) << k.nombre;
}

TEST(OpponentSearch, DivisionsWithoutSoldiersAreSkipped) {
    auto b = searched_battle();
    recording_sink sink;
    auto c = control_test::machine_for(*b, sink);
    control_test::empty_division(*b, 6);
    // With the dragon gone, archers 4 at 180 come before wizards 5 at 201.
    EXPECT_EQ(c->o->buscaraenemigo({500, 0, 480}, 0), 4);
    control_test::empty_division(*b, 3);
    // Division 7 has its point 135 away but its leader is drawn 488 away, so archers 4 at 190 win.
    EXPECT_EQ(c->o->buscarenemigo({500, 0, 490}, 0), 4);
}

TEST(OpponentSearch, OnATieTheHigherIndexWins) {
    auto b = battle_of({{0, 4, {300, 0, 100}, 1, true},
                        {1, 3, {290, 0, 300}},
                        {1, 3, {310, 0, 300}},
                        {1, 3, {300, 0, 400}}});
    recording_sink sink;
    auto c = control_test::machine_for(*b, sink);
    // Divisions 1 and 2 stand 10 to either side, so a scan in index order that replaced its best
    // only on a strictly smaller distance would answer 1.
    EXPECT_EQ(c->o->buscarenemigo({300, 0, 300}, 0), 2);
    EXPECT_EQ(c->o->buscaraenemigo({300, 0, 300}, 0), 2);
    EXPECT_EQ(c->o->buscaramigo({300, 0, 300}, 3, 1), 2);
}

TEST(OpponentSearch, NeverReadsPastTheBattlesDivisionSlots) {
    auto b = battle_of({{0, 4, {300, 0, 100}, 1, true}, {1, 1, {300, 0, 500}}});
    recording_sink sink;
    auto c = control_test::machine_for(*b, sink);
    c->sesion.Playerss = 4;  // a camera set for more slots than the battle holds
    EXPECT_EQ(c->o->buscarenemigo({300, 0, 480}, 0), 1);
}

}  // namespace
