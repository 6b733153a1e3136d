#pragma once

#include <array>

class soldados;

// Each player slot's share of its life left, and the slot leading the battle: what the
// end of the battle and the players' life bars go by.
namespace sim {

struct vidas {
    int Playerss = 2;
    std::array<int, 4> vidasplayers{};
    std::array<int, 4> vidasplayersinicio{};
    std::array<int, 4> vidastotalplayers{};
    int vidatotal = 0;
    std::array<int, 4> vivos{};  // living soldiers of each slot
};

struct reparto_vida {
    std::array<float, 4> r{};
    int mejor = 0;  // the first slot with the largest share, which the battle keeps as its `playerganador`
};

// r = life left over life at the start; in a four-player battle no more than the slot's
// share of the whole battle's life. A slot without living soldiers, or that had no life
// to lose, has 0.
reparto_vida life_ratios(const vidas& v);

// The battle's life totals as the ratios read them.
vidas lives_of(const soldados& b);

}  // namespace sim
