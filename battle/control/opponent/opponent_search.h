#pragma once

#include "battle/sim/soldados.h"

// What the computer opponent reads of a division: its troop class, and where its leader
// and its reference soldier are drawn.
namespace control {

// Ranged are archers, wizards and dragons; the king division carries cavalry's code.
enum class troop_class { ranged, spearmen, others };
troop_class troop_class_of(int tipo);

// The troop type of the division's leader, -1 when it has none in the battle.
int leader_type(const soldados& batalla, const soldados::tipo_division& d);

// Drawn positions (world units) of its leader (`soldado`) and reference soldier
// (`soldado2`); the zero point for a soldier outside the battle.
sim::vec3 leader_position(const soldados& batalla, const soldados::tipo_division& d);
sim::vec3 reference_position(const soldados& batalla, const soldados::tipo_division& d);

// One past the highest division index the opponent examines: `Playerss` x 15, never
// beyond the battle's division slots.
int opponent_division_end(const soldados& batalla, int playerss);

}  // namespace control
