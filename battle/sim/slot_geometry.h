#pragma once

#include <vector>

#include "battle/sim/game_codes.h"
#include "battle/sim/soldados.h"

// Slot offsets and slot destinations as orders and formation upkeep compute them, and the
// free-slot list operations they share.
namespace sim {

// Slot spacing of an order in world units (the troop type's `slot_spacing` in mm / 1000).
float order_spacing(int tipo);

// The slot offset in whole millimetres (y 0) of row `fila`, column `columna` of a
// formation of `filas` x `columnas`, with the soldier's jitter.
vec3 order_slot_offset(const soldados::soldado& sold, int fila, int columna, float spacing,
                       int filas, int columnas);

// A coordinate kept inside the band destinations may use, [2 dcomb, medida - dcomb].
float field_clamp(const soldados& batalla, float c);

// A slot destination: `punto_mm` + `posbase`, each of x and z rounded to a whole
// millimetre, then to a multiple of 100, then kept inside the field (y 0).
vec3 slot_destination(const soldados& batalla, vec3 punto_mm, vec3 posbase);

// `distadis`: how much farther the soldier still has to go to its slot at the division's
// destination D than the centre has to D (whole millimetres; negative = ahead of the
// centre), with D and (int)|D - C| as the walk noted them at the division's opening.
int distance_behind_centre(const soldados::soldado& sold, const soldados::recorrido_lider& lider);

bool holds_slot(const std::vector<soldados::casilla>& libres, soldados::casilla c);
// Takes the first entry equal to `c` out of the list, keeping the order of the others.
void take_slot(std::vector<soldados::casilla>& libres, soldados::casilla c);

}  // namespace sim
