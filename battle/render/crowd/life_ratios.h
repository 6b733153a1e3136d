#pragma once

#include <array>

// The players' life bars after a death: each slot's share of its life left, the slot
// leading the battle, and the percentage its HUD shows.
namespace crowd {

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
    int playerganador = 0;  // the first slot with the largest share
};

// r = life left over life at the start; in a four-player battle no more than the slot's
// share of the whole battle's life. A slot without living soldiers, or that had no life
// to lose, has 0.
reparto_vida life_ratios(const vidas& v);

// The whole percentage of `r`; below 1, 1 while the slot still counts as alive, else 0.
int shown_percentage(float r, bool sigue_vivo);

}  // namespace crowd
