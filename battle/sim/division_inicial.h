#pragma once

#include "battle/sim/vec3.h"

namespace sim {

// One division as the battle is set up with it: what its army record says (faction, troop
// type, formation), where it stands, whose it is and how many soldiers it has.
struct division_inicial {
    int fraccion = 1;
    int tipo = 1;         // troop type code (4 for the king division)
    int modo = 2;         // formation code
    vec3 punto;           // world units
    int player = 0;
    int soldados = 1;
    bool soyrey = false;
};

}  // namespace sim
