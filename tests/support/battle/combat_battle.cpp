/*
 * Builds a deployed battle from a short list of divisions and lets a test move single soldiers
 * while keeping the grids in step.
 */
#include "support/battle/combat_battle.h"

#include <vector>

#include "battle/sim/battle_setup.h"

namespace battle_test {

using vec3 = soldados::vec3;

std::unique_ptr<soldados> combat_battle(std::initializer_list<luchador> divisiones, int jugadores) {
    auto b = std::make_unique<soldados>();
    std::vector<sim::division_inicial> iniciales;
    float z = 60.0f;
    for (const luchador& l : divisiones) {
        // The player sets x and the place in the list sets z: a second division of player 1 stands
        // at (140, 0, 110).
        const vec3 punto{100.0f + 40.0f * static_cast<float>(l.player), 0.0f, z};
        iniciales.push_back({1, l.tipo, l.rey ? 1 : 2, punto, l.player, l.cantidad, l.rey});
        z += 50.0f;
    }
    sim::preparar_batalla(*b, jugadores, iniciales);
    sim::desplegar_batalla(*b);
    return b;
}

int soldier(const soldados& b, int division, int k) {
    return b.divisioneslista[division].primero + k;
}

void place(soldados& b, int soldado, float x, float z) {
    soldados::soldado& s = b.soldiers[soldado];
    soldados::soldadovar& v = s.variable;
    // The footprint is left before the position changes and entered again afterwards, so the grid
    // does not keep the soldier at its old place.
    b.leave_footprint(v);
    v.posiciones = {x, 0.0f, z};
    v.destinos2 = v.posiciones;
    s.destinos = v.posiciones;
    s.destinos3 = v.posiciones;
    s.salidas = v.posiciones;
    v.tiempos = 0;
    v.tipomov = 1;
    s.fvelreal = 0;
    s.sumavelocidad = 0;
    s.tiempomover = -1;
    b.enter_footprint(v);
    b.refresh_target_grid(s);
}

}  // namespace battle_test
