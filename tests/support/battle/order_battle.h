#pragma once

#include <memory>

#include "battle/sim/soldados.h"

namespace battle_test {

// A small battle, deployed and placed, for the order and formation tests:
//   division 0: player 0, 40 infantry, square, at (300, 0, 150)
//   division 1: player 0, 12 archers, wide, at (250, 0, 150)
//   division 2: player 1, 16 infantry, square, at (300, 0, 450)
//   division 3: player 1, 9 cavalry, square, at (350, 0, 450)
std::unique_ptr<soldados> order_battle();

// A soldier dies as far as orders and formations care: no life, not alive, one fewer in
// its division, its body still on the ground.
void kill(soldados& b, int soldado);

// The soldier index of the k-th soldier of a division.
int soldier_of(const soldados& b, int division, int k);

}  // namespace battle_test
