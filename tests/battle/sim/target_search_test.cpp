#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/sim/target_cells.h"
#include "support/battle/battle_invariants.h"
#include "support/battle/combat_battle.h"
#include "battle/sim/soldados.h"

namespace {

using battle_test::combat_battle;
using battle_test::place;
using battle_test::soldier;
using soldado = soldados::soldado;
using muertoobjetivo = soldados::muertoobjetivo;

constexpr float x0 = 400000.0f;
constexpr float z0 = 400000.0f;

const soldados::soldadovar* cell_at(const soldados& b, float x, float z) {
    return b.posiciones[sim::target_cell(x)][sim::target_cell(z)];
}

// Runs search ticks over the whole soldier array until `hasta` holds, at most `veces`.
template <class F>
void run_search_ticks(soldados& b, int veces, F hasta) {
    for (int k = 0; k < veces && !hasta(); ++k) {
        b.contsupersegden = 2;
        b.iniciosupersegden = 0;
        b.finalsupersegden = b.playersize;
        b.accion();
    }
}

TEST(TargetGrid, CellGoesToTheSoldierWithFewerAttackersAndTheFirstOnATie) {
    auto b = combat_battle({{0, 1}, {0, 1}, {0, 1}});
    soldado& a = b->soldiers[soldier(*b, 0)];
    soldado& c = b->soldiers[soldier(*b, 1)];
    soldado& d = b->soldiers[soldier(*b, 2)];
    place(*b, soldier(*b, 0), x0 + 100.0f, z0 + 100.0f);
    place(*b, soldier(*b, 1), x0 + 900.0f, z0 + 900.0f);
    EXPECT_EQ(cell_at(*b, x0, z0), &a.variable);  // a tie: the first entered stays
    a.variable.rivales = 2;
    c.variable.rivales = 1;
    b->refresh_target_grid(c);
    EXPECT_EQ(cell_at(*b, x0, z0), &c.variable);

    // Leaving the usable range: out of the grid, the old key kept.
    place(*b, soldier(*b, 2), x0 + 5000.0f, z0);
    const soldados::vec3 clave = d.variable.posiciones2;
    d.variable.posiciones = {1500.0f, 0.0f, z0};
    b->refresh_target_grid(d);
    EXPECT_EQ(cell_at(*b, x0 + 5000.0f, z0), nullptr);
    EXPECT_EQ(cell_at(*b, 1500.0f, z0), nullptr);
    EXPECT_EQ(d.variable.posiciones2, clave);

    // The usable cells are 1 to 299 on both axes: the last row and column take soldiers,
    // cell 0 and the cells past the grid take none, and no row's neighbour is touched.
    struct borde {
        float x, z;
        bool dentro;
    };
    const borde bordes[] = {{599000.0f, z0, true},   {x0, 599000.0f, true},  {x0, 600500.0f, false},
                            {600500.0f, z0, false},  {x0, 1500.0f, false},   {1500.0f, 1500.0f, false}};
    for (const borde& k : bordes) {
        SCOPED_TRACE(std::to_string(k.x) + " " + std::to_string(k.z));
        d.variable.posiciones = {k.x, 0.0f, k.z};
        b->refresh_target_grid(d);
        const int cx = sim::target_cell(k.x);
        const int cz = sim::target_cell(k.z);
        if (k.dentro) {
            EXPECT_EQ(cell_at(*b, k.x, k.z), &d.variable);
        } else if (cx < soldados::limitpos) {
            for (int z = 0; z < soldados::limitpos; ++z) EXPECT_NE(b->posiciones[cx][z], &d.variable) << z;
        }
        if (cx + 1 < soldados::limitpos) {
            EXPECT_EQ(b->posiciones[cx + 1][0], nullptr) << "past the end of a row";
        }
        if (cz >= soldados::limitpos) {
            EXPECT_EQ(d.variable.posiciones2.z, 599000.0f) << "the old key is kept";
        }
    }
}

// Division 0 attacks division 1, whose aimed soldier dies: normal ticks note it, the next
// grid refresh hands the division the target's soldier nearest to the fallen one.
TEST(DeadTarget, HandedOverToTheNearestLiveSoldierAtTheNextRefresh) {
    auto b = combat_battle({{0, 1}, {1, 1, 3}});
    const int e0 = soldier(*b, 1, 0);
    place(*b, soldier(*b, 0), x0, z0);
    place(*b, e0, x0 + 20000.0f, z0);
    place(*b, e0 + 1, x0 + 30000.0f, z0);
    place(*b, e0 + 2, x0 + 22000.0f, z0 + 1000.0f);
    soldados::tipo_division& atacante = b->divisioneslista[0];
    soldados::tipo_division& objetivo = b->divisioneslista[1];
    atacante.divisione = 1;
    atacante.solddestino = e0;
    b->matar(b->soldiers[e0], 1, 0);

    b->tick_actual = soldados::tipo_tick::normal;
    b->hand_over_dead_targets(atacante);
    b->tick_actual = soldados::tipo_tick::formacion;
    b->hand_over_dead_targets(atacante);
    EXPECT_EQ(objetivo.divisionemuertos, (std::vector<muertoobjetivo>{{0, e0, -1}}));

    b->tick_actual = soldados::tipo_tick::refresco;
    b->note_dead_target_nearest(b->soldiers[e0 + 1]);
    b->note_dead_target_nearest(b->soldiers[e0 + 2]);
    b->hand_over_dead_targets(objetivo);
    EXPECT_EQ(atacante.solddestino, e0 + 2);
    EXPECT_TRUE(objetivo.divisionemuertos.empty());
}

// The same hand-over as the ticks run it: the target dies after the search tick has
// engaged it, normal ticks note it, and the grid refresh at tick 23 hands the attacking
// division the target division's live soldier nearest the fallen one (here the second of
// three in walk order, so neither the first nor the last one met would do).
TEST(DeadTarget, TheTicksHandOverTheNearestLiveSoldier) {
    auto b = combat_battle({{0, 1}, {1, 1, 4}});
    const int e0 = soldier(*b, 1, 0);
    place(*b, soldier(*b, 0), x0, z0);
    place(*b, e0, x0 + 40000.0f, z0);
    place(*b, e0 + 1, x0 + 45000.0f, z0);
    place(*b, e0 + 2, x0 + 42000.0f, z0);
    place(*b, e0 + 3, x0 + 48000.0f, z0);
    soldados::tipo_division& atacante = b->divisioneslista[0];
    atacante.divisione = 1;
    atacante.solddestino = e0;
    b->empezada = true;
    while (b->tiempobucle < 2) b->fixed_step();
    b->matar(b->soldiers[e0], 1, 0);
    while (b->tiempobucle < 23) b->fixed_step();
    EXPECT_EQ(atacante.solddestino, e0);
    while (b->tiempobucle < 24) b->fixed_step();
    EXPECT_EQ(atacante.solddestino, e0 + 2);
    EXPECT_TRUE(b->divisioneslista[1].divisionemuertos.empty());
}

struct caso_busqueda {
    const char* nombre;
    int tipo;
    float distancia;
    int atacantes;  // soldiers already engaged with the enemy
    bool encuentra;
};

TEST(Search, WindowTakesTheEnemiesItsTroopTypeMay) {
    const std::vector<caso_busqueda> casos = {
        {"infantry", 1, 3500.0f, 0, true},
        {"spearmen near", 6, 1500.0f, 0, true},
        {"spearmen beyond 1600 mm", 6, 1700.0f, 0, false},
        {"archers and a busy enemy", 3, 3500.0f, 3, false},
        {"archers and a busy enemy close by", 3, 2500.0f, 3, true},
        {"archers and an enemy with two attackers", 3, 3500.0f, 2, true},
    };
    for (const caso_busqueda& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto b = combat_battle({{0, c.tipo}, {1, 1}});
        soldado& s = b->soldiers[soldier(*b, 0)];
        soldado& e = b->soldiers[soldier(*b, 1)];
        place(*b, soldier(*b, 0), x0 + 1000.0f, z0 + 1000.0f);
        place(*b, soldier(*b, 1), x0 + 1000.0f + c.distancia, z0 + 1000.0f);
        e.variable.rivales = c.atacantes;
        b->refresh_target_grid(e);
        run_search_ticks(*b, 24, [&] { return s.variable.combate; });
        EXPECT_EQ(s.rival == e.variable.soy, c.encuentra);
    }
}

// A standing archer division that finds no enemy in its window takes the next live soldier
// of its target division from `ultenemigo`, walking back when none follows.
TEST(Search, ArchersWorkAlongTheTargetDivisionFromUltenemigo) {
    struct caso {
        const char* nombre;
        std::vector<int> muertos;  // soldiers k of the target division that are dead
        int desde;
        int elegido;  // k of the soldier taken, -1 none
    };
    const std::vector<caso> casos = {
        {"skips the fallen", {0, 1}, 0, 2},
        {"walks back from the end", {2, 3}, 3, 1},
        {"keeps a live one with few attackers", {}, 1, 1},
        {"nobody left", {0, 1, 2, 3}, 2, -1},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto b = combat_battle({{0, 3}, {1, 1, 4}});
        const int arquero = soldier(*b, 0);
        const int e0 = soldier(*b, 1, 0);
        place(*b, arquero, x0, z0);
        for (int k = 0; k < 4; ++k) place(*b, e0 + k, x0 + 80000.0f + 1000.0f * k, z0);
        for (int k : c.muertos) b->matar(b->soldiers[e0 + k], 3, 0);
        soldados::tipo_division& d = b->divisioneslista[0];
        d.divisione = 1;
        d.solddestino = e0 + c.desde;
        d.ultenemigo = e0 + c.desde;
        run_search_ticks(*b, 1, [] { return false; });
        const soldado& s = b->soldiers[arquero];
        if (c.elegido < 0) {
            EXPECT_FALSE(s.variable.combate);
            continue;
        }
        EXPECT_EQ(s.rival, e0 + c.elegido);
        EXPECT_EQ(d.ultenemigo, e0 + c.elegido);
        EXPECT_EQ(d.solddestino, e0 + c.elegido);
        EXPECT_TRUE(battle_test::check_invariants(*b).empty());
    }
}

}  // namespace
