#pragma once

#include <array>
#include <string>
#include <vector>

class soldados;

// What the results screen shows of a finished battle: a card per division and the
// totals per player slot.
namespace control {

struct division_card {
    int division = -1;
    int slot = 0;
    int n = 0;        // the card's place among its slot's cards
    int vivos = 0;    // live soldiers
    int total = 0;    // soldiers the division began with
    int puntos = 0;   // damage caused, whole
    std::string picture;  // the content key of its picture
};

struct results_figures {
    std::array<int, 4> soldiers{};
    std::array<int, 4> dead{};
    std::array<int, 4> points{};
    std::vector<division_card> cards;
};

results_figures figures_of(const soldados& b);

// "Survivors: S Dead: D Points: P" of one slot.
std::string totals_text(int soldiers, int dead, int points);
// "live/total" on a card.
std::string card_count_text(const division_card& c);
// Where a slot's n-th card hangs in its column: five a row, each in a cell of 200 x 126.
inline constexpr float card_grid_width = 1000.0f;
inline constexpr float card_grid_height = 378.0f;  // the three rows fifteen cards take
struct card_place {
    float x = 0.0f;
    float y = 0.0f;
};
card_place place_of_card(int n);

}  // namespace control
