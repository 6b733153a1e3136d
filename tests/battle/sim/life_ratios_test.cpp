/*
 * Feeds hand-made life totals to sim::life_ratios and checks each slot's share and the index of
 * the leading slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/sim/life_ratios.h"

namespace {

struct caso {
    std::string nombre;
    sim::vidas v;
    std::array<float, 4> r;
    int ganador;
};

sim::vidas two(int a, int a0, int b, int b0) {
    sim::vidas v;
    v.vidasplayers = {a, b, 0, 0};
    v.vidasplayersinicio = {a0, b0, 0, 0};
    v.vivos = {10, 10, 0, 0};
    return v;
}

TEST(LifeRatios, EachSlotSharesItsLifeLeftAndTheFirstBestLeads) {
    // Each slot takes the smaller of two shares: slot 1 has 900 / 1000 = 0.9 of its own life but
    // 400 / 1000 = 0.4 of the battle's, so it gets 0.4 and slot 3 leads with 0.8.
    sim::vidas cuatro;
    cuatro.Playerss = 4;
    cuatro.vidasplayers = {500, 900, 300, 800};
    cuatro.vidasplayersinicio = {1000, 1000, 1000, 1000};
    cuatro.vidastotalplayers = {500, 400, 300, 800};
    cuatro.vidatotal = 1000;
    cuatro.vivos = {5, 9, 3, 8};
    sim::vidas sin_soldados = two(300, 1000, 600, 1000);
    // With living soldiers slot 1 would have 0.6 and lead; with none it drops to 0 and slot 0
    // leads with 0.3.
    sin_soldados.vivos[1] = 0;
    const std::vector<caso> casos = {
        {"two armies", two(500, 1000, 250, 1000), {0.5f, 0.25f, 0, 0}, 0},
        {"a tie keeps the earlier slot", two(400, 800, 500, 1000), {0.5f, 0.5f, 0, 0}, 0},
        {"four players take the smaller of their own share and the battle's", cuatro, {0.5f, 0.4f, 0.3f, 0.8f}, 3},
        {"a slot without living soldiers has nothing left", sin_soldados, {0.3f, 0.0f, 0, 0}, 0},
        {"an army that had no life counts as empty, never a division by zero", two(0, 0, 100, 200), {0.0f, 0.5f, 0, 0}, 1},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const sim::reparto_vida out = sim::life_ratios(c.v);
        for (int p = 0; p < 4; ++p) EXPECT_FLOAT_EQ(out.r[p], c.r[p]) << "slot " << p;
        EXPECT_EQ(out.mejor, c.ganador);
    }
}

}  // namespace
