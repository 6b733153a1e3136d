/*
 * Starts both grids with null cells and finally deletes the occupant arrays made singly.
 */
#include "battle/sim/soldados.h"

soldados::soldados()
    : posiciones(limitpos), posiciones2(celdasposiciones2) {
    for (auto& columna : posiciones) columna.fill(nullptr);
    for (auto& columna : posiciones2) columna.fill(nullptr);
}

soldados::~soldados() {
    // Arrays made ahead in blocks are released by their own vectors.
    for (celdaocupantes* arreglo : arreglos_hechos_) delete arreglo;
}
