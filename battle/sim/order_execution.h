#pragma once

#include "battle/sim/soldados.h"

// The parts of executing one order that live in their own files.
namespace sim {

// What an executing order knows of its division.
struct orden_division {
    int indice = -1;          // division index
    int primero_vivo = -1;    // F: the first live soldier, walks start here
    int vivos = 0;            // live soldiers of the whole division
    int fin = -1;             // the last soldier index the order's walks may reach
    float separacion = 1.0f;  // slot spacing in world units
};

// A placing order's first position, footprint and drawn target for soldier `sold`.
// `primero` is true for the first live soldier the order handles.
void place_first_time(soldados& batalla, soldados::soldado& sold,
                      soldados::tipo_division& division, const orden_division& orden,
                      bool primero);

// A formation change with the division flag: the new layout and a slot for every live
// soldier, each sent to it.
void reform_division(soldados& batalla, soldados::tipo_division& division,
                     const orden_division& orden);

}  // namespace sim
