#include "battle/soldados.h"
#include "battle/sim/detmath.h"

soldados::celdaocupantes* soldados::take_occupant_array() {
    if (contadorbufferposiciones2 >= 0) {
        celdaocupantes* arreglo = bufferposiciones2[contadorbufferposiciones2];
        bufferposiciones2[contadorbufferposiciones2] = nullptr;
        --contadorbufferposiciones2;
        return arreglo;
    }
    if (!arreglos_apartados_.empty()) {
        celdaocupantes* arreglo = arreglos_apartados_.back();
        arreglos_apartados_.pop_back();
        return arreglo;
    }
    auto* arreglo = new celdaocupantes{};
    arreglos_hechos_.push_back(arreglo);
    return arreglo;
}

void soldados::give_back_occupant_array(celdaocupantes* arreglo) {
    arreglo->fill(nullptr);
    if (contadorbufferposiciones2 < maxbuffer2) {
        ++contadorbufferposiciones2;
        bufferposiciones2[contadorbufferposiciones2] = arreglo;
        return;
    }
    arreglos_apartados_.push_back(arreglo);
}

int soldados::contact_cell_insert(int cx, int cz, soldadovar* ocupante) {
    if (cx < 0 || cz < 0 || cx >= celdasposiciones2 || cz >= celdasposiciones2) return -1;
    celdaocupantes*& celda = posiciones2[cx][cz];
    if (celda == nullptr) {
        celda = take_occupant_array();
        (*celda)[0] = ocupante;
        return 0;
    }
    for (int slot = 0; slot < slotsusables2; ++slot) {
        if ((*celda)[slot] == nullptr) {
            (*celda)[slot] = ocupante;
            return slot;
        }
    }
    return -1;
}

void soldados::contact_cell_remove(int cx, int cz, int slot) {
    if (slot < 0 || slot >= maxposiciones2) return;
    if (cx < 0 || cz < 0 || cx >= celdasposiciones2 || cz >= celdasposiciones2) return;
    celdaocupantes* celda = posiciones2[cx][cz];
    if (celda == nullptr) return;
    int s = slot;
    while (s + 1 < maxposiciones2 && (*celda)[s + 1] != nullptr) {
        soldadovar* movido = (*celda)[s + 1];
        (*celda)[s] = movido;
        if (movido->fijo != nullptr && movido->posiciones2pos.n > 0) {
            const int h = sim::footprint_half(movido->fijo->tipo);
            const int fila = cx - contact_cell(movido->posiciones3.x) + h;
            const int columna = cz - contact_cell(movido->posiciones3.z) + h;
            if (fila >= 0 && fila < movido->posiciones2pos.n && columna >= 0 &&
                columna < movido->posiciones2pos.n) {
                movido->posiciones2pos.at(fila, columna) = s;
            }
        }
        ++s;
    }
    (*celda)[s] = nullptr;
    if ((*celda)[0] == nullptr) {
        give_back_occupant_array(celda);
        posiciones2[cx][cz] = nullptr;
    }
}

void soldados::prepare_occupant_arrays(int cantidad) {
    const std::size_t total = arreglos_hechos_.size() + static_cast<std::size_t>(cantidad);
    arreglos_hechos_.reserve(2 * total);
    arreglos_apartados_.reserve(2 * total);
    for (int k = 0; k < cantidad; ++k) {
        auto* arreglo = new celdaocupantes{};
        arreglos_hechos_.push_back(arreglo);
        arreglos_apartados_.push_back(arreglo);
    }
}
