/*
 * Keeps the contact grid, where each occupied cell points to an array of occupant codes packed
 * from the front and ended by `libre`. Inserting into an empty cell takes an array; removing the
 * last occupant gives it back and leaves the cell null. Arrays outside the grid are kept filled
 * with `libre`, so a taken one needs no clearing.
 */
#include "battle/sim/soldados.h"
#include "battle/sim/detmath.h"

namespace {

bool inside_grid(int cx, int cz) {
    return cx >= 0 && cz >= 0 && cx < soldados::celdasposiciones2 &&
           cz < soldados::celdasposiciones2;
}

}  // namespace

// Tries the buffer first, then the arrays set aside, and allocates only when both are empty. The
// counter is the index of the buffer's top entry, so -1 means empty.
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
    auto* arreglo = new celdaocupantes;
    arreglo->fill(libre);
    arreglos_hechos_.push_back(arreglo);
    return arreglo;
}

// Clearing comes first because take_occupant_array hands arrays out as they are.
void soldados::give_back_occupant_array(celdaocupantes* arreglo) {
    arreglo->fill(libre);
    if (contadorbufferposiciones2 < maxbuffer2) {
        ++contadorbufferposiciones2;
        bufferposiciones2[contadorbufferposiciones2] = arreglo;
        return;
    }
    arreglos_apartados_.push_back(arreglo);
}

// Returns the slot used, or -1 outside the grid or when the usable slots are full. It does not
// look for `codigo` already being there.
int soldados::contact_cell_insert(int cx, int cz, std::int32_t codigo) {
    if (!inside_grid(cx, cz)) return -1;
    celdaocupantes*& celda = posiciones2[cx][cz];
    if (celda == nullptr) {
        celda = take_occupant_array();
        (*celda)[0] = codigo;
        return 0;
    }
    for (int slot = 0; slot < slotsusables2; ++slot) {
        if ((*celda)[slot] == libre) {
            (*celda)[slot] = codigo;
            return slot;
        }
    }
    return -1;
}

// An absent code changes nothing. Later occupants move down one slot in order: removing 5 from 5,
// 8, 9 leaves 8, 9, so readers can still stop at the first free slot.
void soldados::contact_cell_remove(int cx, int cz, std::int32_t codigo) {
    if (!inside_grid(cx, cz)) return;
    celdaocupantes* celda = posiciones2[cx][cz];
    if (celda == nullptr) return;
    // Its slot is found in the cell the removal reads anyway; the occupants moved down
    // keep no copy of their slots, so none of their records is touched.
    int s = 0;
    while (s < maxposiciones2 && (*celda)[s] != codigo) {
        if ((*celda)[s] == libre) return;
        ++s;
    }
    if (s == maxposiciones2) return;
    while (s + 1 < maxposiciones2 && (*celda)[s + 1] != libre) {
        (*celda)[s] = (*celda)[s + 1];
        ++s;
    }
    (*celda)[s] = libre;
    if ((*celda)[0] == libre) {
        give_back_occupant_array(celda);
        posiciones2[cx][cz] = nullptr;
    }
}

// Looks up the soldier's slot in each cell of its footprint around `posiciones3`; -1 marks an
// unusable cell or one without it. A half-width of 1 gives a 3 by 3 table.
soldados::tablahuella soldados::posiciones2pos(const soldadovar& core) const {
    tablahuella tabla;
    if (core.fijo == nullptr) return tabla;
    const int h = sim::footprint_half(core.fijo->tipo);
    tabla.n = 2 * h + 1;
    const int ox = contact_cell(core.posiciones3.x);
    const int oz = contact_cell(core.posiciones3.z);
    for (int dx = -h; dx <= h; ++dx) {
        for (int dz = -h; dz <= h; ++dz) {
            int& slot = tabla.at(dx + h, dz + h);
            slot = -1;
            if (!usable_contact_cell(ox + dx) || !usable_contact_cell(oz + dz)) continue;
            const celdaocupantes* celda = posiciones2[ox + dx][oz + dz];
            for (int k = 0; celda != nullptr && k < maxposiciones2 && (*celda)[k] != libre; ++k) {
                if ((*celda)[k] == core.soy) slot = k;
            }
        }
    }
    return tabla;
}

// Makes the arrays in one block ahead of use. The block is not resized afterwards, so the pointers
// set aside stay valid.
void soldados::prepare_occupant_arrays(int cantidad) {
    if (cantidad <= 0) return;
    std::size_t total = arreglos_hechos_.size();
    for (const auto& bloque : bloques_de_arreglos_) total += bloque.size();
    total += static_cast<std::size_t>(cantidad);
    arreglos_hechos_.reserve(2 * total);
    arreglos_apartados_.reserve(2 * total);
    celdaocupantes vacio;
    vacio.fill(libre);
    auto& bloque = bloques_de_arreglos_.emplace_back(static_cast<std::size_t>(cantidad), vacio);
    for (celdaocupantes& arreglo : bloque) arreglos_apartados_.push_back(&arreglo);
}
