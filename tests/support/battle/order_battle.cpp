/*
 * Sets up a fixed battle of four divisions and gives tests a way to kill and find soldiers in it.
 */
#include "support/battle/order_battle.h"

#include <vector>

#include "battle/sim/battle_setup.h"

namespace battle_test {

std::unique_ptr<soldados> order_battle() {
    auto b = std::make_unique<soldados>();
    const std::vector<sim::division_inicial> divisiones = {
        {1, 1, 2, {300, 0, 150}, 0, 40}, {1, 3, 3, {250, 0, 150}, 0, 12},
        {1, 1, 2, {300, 0, 450}, 1, 16}, {1, 4, 2, {350, 0, 450}, 1, 9}};
    sim::preparar_batalla(*b, 2, divisiones);
    sim::desplegar_batalla(*b);
    return b;
}

// Call it once per live soldier, since each call lowers the division's count. The per-player count
// and the grids stay as they were.
void kill(soldados& b, int soldado) {
    soldados::soldado& s = b.soldiers[soldado];
    s.vida = 0;
    s.variable.vivo = false;
    s.tiempomuerto = b.tiempo;
    --b.divisioneslista[s.variable.fijo->division].soldados;
}

int soldier_of(const soldados& b, int division, int k) {
    return b.divisioneslista[division].primero + k;
}

}  // namespace battle_test
