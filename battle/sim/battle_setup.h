#pragma once

#include <span>

#include "battle/sim/division_inicial.h"
#include "battle/sim/soldados.h"

// Sets a battle up from division records the way battle loading does, without any content:
// tests and tools use it to get two armies onto the field.
//
//   soldados b;
//   std::vector<sim::division_inicial> ejercito = {{1, 4, 1, {100, 0, 50}, 0, 1, true}, ...};
//   sim::preparar_batalla(b, 2, ejercito);   // arrays, divisions, grids' bounds
//   sim::desplegar_batalla(b);               // seed 115, crearejercito, placing orders
//
// Divisions are created in the given order (player slot 0 first, as the army strings
// come) at consecutive division indexes; the soldiers of one division are one index run.
namespace sim {

// What the battle scene's start gives the simulation before any battle is loaded: empty
// target and contact grids (a contact cell's occupant array is made on first use), an
// order queue of 100 free slots, no special troops counted and no soldier or division
// followed by the intro camera. Needs nothing of the scene.
void preparar_escena(soldados& batalla);

// Soldiers of a division of a catalogue row: its count times the slot's factor, cut to a
// whole number; 1 or less (an infinite product too) gives 1.
int soldier_count(int cantdivision, float factor);

// Allocates soldiers, divisions, shared stats and the per-player arrays once; after it no
// array of the battle grows. `catalogo` may be null: every division then takes the
// default catalogue row.
void preparar_batalla(soldados& batalla, int jugadores, std::span<const division_inicial> divisiones,
                      const listasoldados* catalogo = nullptr);

// Seeds the battle's generator with 115, deploys every division and runs the placing
// orders, so every soldier stands on the field.
void desplegar_batalla(soldados& batalla);

// The heading, of unit length, a soldier placed by deployment first faces: toward its
// slot, or for slot 1's division the intro films, toward the far side. Read by the drawing
// once the battle is deployed.
vec3 first_facing(const soldados& batalla, const soldados::soldado& sold);

}  // namespace sim
