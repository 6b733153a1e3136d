/*
 * Walks a single soldier towards a point, an enemy or a tree and checks where it stops, how fast
 * it still goes and what it passed on the way. Most tests share one path: duel_field sets up two
 * facing soldiers, order_move gives the order, and run_until ticks the battle, with its invariants
 * checked after each tick, until a condition holds. The charge test instead fills in the soldier's
 * movement state by hand and calls move_step once. Orders are given in world units and read back
 * as positions a thousand times larger, so 310 becomes 310000.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "battle/sim/battle_setup.h"
#include "support/battle/battle_invariants.h"

namespace {

using vec3 = soldados::vec3;

// Player 0's soldier 0 (of troop type `tipo`) at `propio`, player 1's infantryman 1 at
// `enemigo` (world units), placed on the field and standing on their spots.
std::unique_ptr<soldados> duel_field(vec3 propio, vec3 enemigo, int tipo = 1) {
    auto b = std::make_unique<soldados>();
    const std::vector<sim::division_inicial> divisiones = {{1, tipo, 2, propio, 0, 1},
                                                           {1, 1, 2, enemigo, 1, 1}};
    sim::preparar_batalla(*b, 2, divisiones);
    sim::desplegar_batalla(*b);
    b->empezada = true;
    // Puts position, leg end and destination on the same point and clears tiempos, so that nobody
    // is still walking to its place when the test gives its order. The footprint is left and
    // entered again because the position has just changed and the contact grid must follow it.
    for (soldados::soldado& s : b->soldiers) {
        s.variable.posiciones = s.destinos3;
        s.variable.destinos2 = s.destinos3;
        s.destinos = s.destinos3;
        s.variable.tiempos = 0;
        b->leave_footprint(s.variable);
        b->enter_footprint(s.variable);
    }
    return b;
}

// One tick is three fixed steps, so a limit of 2000 ticks allows 6000 steps. A broken invariant is
// reported without ending the run, which lets later ticks show what follows from it.
void tick(soldados& b) {
    for (int i = 0; i < 3; ++i) b.fixed_step();
    const std::vector<std::string> fallos = battle_test::check_invariants(b, 3);
    for (const std::string& f : fallos) ADD_FAILURE() << "tick " << b.tiempobucle << ": " << f;
}

// Ticks until `hecho` holds, at most `limite` ticks; false when it never did.
bool run_until(soldados& b, int limite, const std::function<bool()>& hecho) {
    // The condition is tested once after each tick and not before the first, so callers can also
    // use it to sample values tick by tick.
    for (int t = 0; t < limite; ++t) {
        tick(b);
        if (hecho()) return true;
    }
    return false;
}

// The origin's x of 3 keeps this apart from an attack, which carries -2 there, and callers leave
// the point's y at 0, where a formation change carries its code.
void order_move(soldados& b, int soldado, vec3 punto) {
    b.movesoldiers(punto, {3.0f, 0.0f, 0.0f}, 0, soldado, true);
}

bool moving(const soldados& b, int i) { return b.soldiers[i].variable.tiempos != 0; }

TEST(MovingStep, SoldierWalkingALegArrivesOnItsSpot) {
    auto b = duel_field({300, 0, 150}, {300, 0, 450});
    const soldados::soldado& s = b->soldiers[0];
    order_move(*b, 0, {310, 0, 160});
    // The start has to be awaited first: the soldier is still standing just after the order, and
    // the wait for its stop would otherwise succeed at once.
    ASSERT_TRUE(run_until(*b, 50, [&] { return moving(*b, 0); }));
    ASSERT_TRUE(run_until(*b, 2000, [&] { return !moving(*b, 0); }));
    EXPECT_EQ(s.variable.posiciones, (vec3{310000.0f, 0.0f, 160000.0f}));
    EXPECT_EQ(s.destinos3, s.variable.posiciones);
    EXPECT_EQ(s.fvelreal, 0);
    // Its footprint followed it into its last cell.
    EXPECT_EQ(soldados::contact_cell(s.variable.posiciones3.x), soldados::contact_cell(310000.0f));
    EXPECT_EQ(soldados::contact_cell(s.variable.posiciones3.z), soldados::contact_cell(160000.0f));
}

TEST(MovingStep, StraightBackOrderTurnsRoundInsideTheField) {
    auto b = duel_field({300, 0, 150}, {100, 0, 450});
    const soldados::soldado& s = b->soldiers[0];
    order_move(*b, 0, {300, 0, 250});
    // The way back is ordered in mid-walk, with real speed and more than 5000 past the start at
    // 150000, since a soldier still standing would have nothing to turn round from.
    ASSERT_TRUE(run_until(*b, 400, [&] {
        return moving(*b, 0) && s.fvelreal > 0 && s.variable.posiciones.z > 155000.0f;
    }));
    const float z_al_ordenar = s.variable.posiciones.z;
    order_move(*b, 0, {300, 0, 150});
    // Starts at the position held when the order is given, so the difference checked at the end is
    // the overshoot alone and cannot be negative.
    float z_maximo = z_al_ordenar;
    const bool llego = run_until(*b, 3000, [&] {
        const vec3 fin = s.variable.destinos2;
        // These are the limits to which ordered destinations are clamped. Checking the leg's end
        // on every tick also covers the intermediate points of the turn, not just the last
        // destination.
        EXPECT_GE(std::min(fin.x, fin.z), 32000.0f);
        EXPECT_LE(std::max(fin.x, fin.z), 577500.0f);
        z_maximo = std::max(z_maximo, s.variable.posiciones.z);
        return !moving(*b, 0) && s.tiempomover == -1;
    });
    EXPECT_TRUE(llego);
    EXPECT_EQ(s.variable.posiciones, (vec3{300000.0f, 0.0f, 150000.0f}));
    // It turns round instead of walking on the way it was going.
    EXPECT_LT(z_maximo - z_al_ordenar, 20000.0f);
}

TEST(MovingStep, ContactScanStopsASoldierAtStandOffBeforeAnEnemy) {
    auto b = duel_field({300, 0, 150}, {300, 0, 160});
    const soldados::soldado& s = b->soldiers[0];
    const soldados::soldado& enemigo = b->soldiers[1];
    // The enemy stands at z 160, halfway between the start at 150 and the ordered point at 170, so
    // the straight way leads through it.
    order_move(*b, 0, {300, 0, 170});
    ASSERT_TRUE(run_until(*b, 50, [&] { return moving(*b, 0); }));
    float mas_cerca = 1e9f;
    const bool paro = run_until(*b, 2000, [&] {
        const float d = sim::distance(s.variable.posiciones, enemigo.variable.posiciones);
        // The final distance alone would not show a soldier that came too close and was then
        // pushed back, so the minimum over all ticks is kept too.
        mas_cerca = std::min(mas_cerca, d);
        return !moving(*b, 0);
    });
    ASSERT_TRUE(paro);
    EXPECT_EQ(s.rival, 1);
    const float d = sim::distance(s.variable.posiciones, enemigo.variable.posiciones);
    EXPECT_GE(d, 700.0f);
    EXPECT_LE(d, 900.0f);
    EXPECT_GE(mas_cerca, 700.0f);
}

TEST(MovingStep, ChargerBroughtToAHaltStaysWhereItIs) {
    auto b = duel_field({300, 0, 150}, {100, 0, 450}, 4);
    soldados::soldado& s = b->soldiers[0];
    // A copy, because s refers to the live soldier and its position could change in move_step.
    const vec3 p = s.variable.posiciones;
    // Trampling has taken all its wanted speed while the charge point is still far off.
    s.variable.tiempos = 1;
    s.variable.carga = true;
    s.variable.destinos2 = p + vec3{0.0f, 0.0f, 15000.0f};
    s.destinos = s.variable.destinos2;
    s.salidas = p;
    s.normal = {0.0f, 0.0f, 1.0f};
    s.sumavelocidad = 1;
    // Wanted speed 0 with a real speed of 5 is the case under test: a single step must drop the
    // real speed and the charge without moving the soldier towards the point 15000 ahead.
    s.fvel = 0;
    s.fvelreal = 5;
    b->move_step(s);
    EXPECT_EQ(s.fvelreal, 0);
    EXPECT_FALSE(s.variable.carga);
    EXPECT_EQ(s.variable.posiciones, p);
}

TEST(MovingStep, SteersRoundATreeThatItNeverTakesForASoldier) {
    auto b = duel_field({300, 0, 150}, {100, 0, 450});
    // The tree is 0.3 off the line x = 300 that the soldier would walk, close enough to be in its
    // way.
    b->enter_trees({{300.3f, 0, 160}});
    ASSERT_EQ(b->arboles.size(), 1u);
    // Copied before the walk, so that the tree's state afterwards can be compared with it.
    const soldados::soldadovar arbol = b->arboles[0];
    const soldados::soldado& s = b->soldiers[0];
    order_move(*b, 0, {300, 0, 170});
    ASSERT_TRUE(run_until(*b, 50, [&] { return moving(*b, 0); }));
    float mas_cerca = 1e9f;
    const bool llego = run_until(*b, 3000, [&] {
        mas_cerca = std::min(mas_cerca, sim::distance(s.variable.posiciones, arbol.posiciones));
        return !moving(*b, 0);
    });
    EXPECT_TRUE(llego);
    // Getting past the tree at z 160000 is what counts; the test does not ask for the exact point
    // at 170000.
    EXPECT_GT(s.variable.posiciones.z, 165000.0f);
    EXPECT_GT(mas_cerca, 350.0f);
    const soldados::soldadovar& ahora = b->arboles[0];
    EXPECT_EQ(ahora.posiciones, arbol.posiciones);
    EXPECT_EQ(ahora.destinos2, arbol.destinos2);
    EXPECT_EQ(ahora.tiempos, arbol.tiempos);
    EXPECT_EQ(ahora.rivales, 0);
    EXPECT_EQ(s.rival, -1);
}

}  // namespace
