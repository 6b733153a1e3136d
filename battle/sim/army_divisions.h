#pragma once

#include "battle/sim/army_reader.h"
#include "battle/sim/battle_setup.h"
#include "battle/sim/listasoldados.h"
#include "battle/sim/vec3.h"

// From an army's records to the divisions a battle is set up with: where each stands and
// how many soldiers it brings.
namespace sim {

// The placement point of army record cells (A, B) for a player slot of a battle of
// `jugadores` slots; offline the second slot's x spread is doubled.
vec3 placement_point(int player, int celda_a, int celda_b, int jugadores, bool online);

// The division record `r` of slot `player` brings, standing at `punto`: the king's record
// is the king division (troop type 4) of one soldier, any other the catalogue row's count
// times the slot's factor.
division_inicial division_of_record(const army_record& r, int player, const listasoldados& catalogo, float factor,
                                    vec3 punto);

}  // namespace sim
