#pragma once

#include <initializer_list>
#include <memory>

#include "battle/sim/soldados.h"

namespace battle_test {

// One division of a combat test battle.
struct luchador {
    int player = 0;
    int tipo = 1;      // troop type code
    int cantidad = 1;  // soldiers
    bool rey = false;
};

// A deployed battle of the given divisions (player slot 0 first), default catalogue rows,
// each division far from the others. Tests then stand soldiers where they want them.
std::unique_ptr<soldados> combat_battle(std::initializer_list<luchador> divisiones,
                                        int jugadores = 2);

// The soldier index of the k-th soldier of a division.
int soldier(const soldados& b, int division, int k = 0);

// Stands a soldier at (x, z) mm on its own slot: leg, destinations and slot there, its
// footprint and its target grid cell following.
void place(soldados& b, int soldado, float x, float z);

}  // namespace battle_test
