// The target grid refresh and the hand-over of fallen target soldiers, both done on grid
// refresh ticks (the hand-over is noted on the other ticks).
#include "battle/sim/division_run.h"
#include "battle/sim/target_cells.h"
#include "battle/sim/soldados.h"

using sim::target_cell;
using sim::target_cell_exists;
using sim::target_cell_usable;

void soldados::refresh_target_grid(soldado& sold) {
    soldadovar& v = sold.variable;
    empty_target_cell_of(v);
    const int cx = target_cell(v.posiciones.x);
    const int cz = target_cell(v.posiciones.z);
    if (!target_cell_usable(cx) || !target_cell_usable(cz)) return;
    v.posiciones2 = {v.posiciones.x, 0.0f, v.posiciones.z};
    soldadovar*& celda = posiciones[cx][cz];
    // The soldier with fewer attackers holds the cell; on a tie the one entered first stays.
    if (celda == nullptr || celda->rivales > v.rivales) celda = &v;
}

void soldados::empty_target_cell_of(soldadovar& v) {
    const int cx = target_cell(v.posiciones2.x);
    const int cz = target_cell(v.posiciones2.z);
    if (target_cell_exists(cx) && target_cell_exists(cz) && posiciones[cx][cz] == &v) {
        posiciones[cx][cz] = nullptr;
    }
}

void soldados::note_dead_target_nearest(soldado& sold) {
    tipo_division* division = sim::division_of(*this, sold);
    if (division == nullptr) return;
    const vec3 aqui = sold.variable.posiciones;
    for (muertoobjetivo& t : division->divisionemuertos) {
        if (!sim::valid_soldier(*this, t.muerto)) continue;
        const vec3 muerto = soldiers[t.muerto].variable.posiciones;
        if (t.cercano == -1 || sim::distance(aqui, muerto) <
                                   sim::distance(soldiers[t.cercano].variable.posiciones, muerto)) {
            t.cercano = sold.variable.soy;
        }
    }
}

void soldados::hand_over_dead_targets(tipo_division& division) {
    if (tick_actual == tipo_tick::refresco) {
        give_new_targets(division);
    } else {
        note_dead_target(division);
    }
}

void soldados::note_dead_target(tipo_division& division) {
    const int objetivo = division.divisione;
    if (objetivo < 0 || objetivo >= static_cast<int>(divisioneslista.size())) return;
    if (!sim::valid_soldier(*this, division.solddestino)) return;
    if (soldiers[division.solddestino].variable.vivo) return;
    const int yo = static_cast<int>(&division - divisioneslista.data());
    const muertoobjetivo nuevo{yo, division.solddestino, -1};
    std::vector<muertoobjetivo>& lista = divisioneslista[objetivo].divisionemuertos;
    for (muertoobjetivo& t : lista) {
        if (t == nuevo) return;
        // Only the newest fallen target of an asking division counts when the list is
        // read, so it takes the older entry's place and the list never outgrows its room.
        if (t.division == yo) {
            t = nuevo;
            return;
        }
    }
    lista.push_back(nuevo);
}

void soldados::give_new_targets(tipo_division& division) {
    const int yo = static_cast<int>(&division - divisioneslista.data());
    for (const muertoobjetivo& t : division.divisionemuertos) {
        if (t.division < 0 || t.division >= static_cast<int>(divisioneslista.size())) continue;
        tipo_division& pide = divisioneslista[t.division];
        // A division that has since been ordered elsewhere keeps its new target.
        if (pide.divisione != yo) continue;
        if (t.cercano != -1) pide.solddestino = t.cercano;
    }
    division.divisionemuertos.clear();
}
