/*
 * Keeps a division's slots filled as soldiers fall and its turning soldiers on course. A body's
 * slot goes onto the division's free list; on upkeep, soldiers step into free slots toward the
 * middle, one slot a call, and have their destination refigured. Turning legs are then issued
 * again through movesoldado. The free list and the occupied limits are shared by the whole
 * division, so one soldier's move decides what the next can take.
 */
#include <algorithm>

#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "battle/sim/slot_geometry.h"
#include "battle/sim/soldados.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;
using tipo_division = soldados::tipo_division;
using casilla = soldados::casilla;

constexpr int cerca_del_rival = 4999;

// The occupied part is half open: limits 2 and 10 cover columns 2 to 9.
bool inside_limits(const tipo_division& d, casilla c) {
    return c.fila >= d.filaminima && c.fila < d.filamaxima && c.columna >= d.columnaminima &&
           c.columna < d.columnamaxima;
}

bool inside_formation(const tipo_division& d, casilla c) {
    return c.fila >= 0 && c.fila < d.filas && c.columna >= 0 && c.columna < d.columnas;
}

// Walks the whole division run, so the cost grows with its size; free_body_slot asks this last,
// after the cheaper tests.
bool held_by_live_soldier(const soldados& batalla, const tipo_division& d, casilla c) {
    const int fin = sim::division_run_end(batalla, d);
    for (int i = std::max(d.primero, 0); i <= fin; ++i) {
        const soldado& s = batalla.soldiers[i];
        if (s.variable.vivo && s.fila == c.fila && s.columna == c.columna) return true;
    }
    return false;
}

bool settled_in_box(const soldados::recorrido_lider& lider, const soldado& sold) {
    const vec3 p = sold.variable.posiciones;
    const float dx = p.x - lider.destino.x;
    const float dz = p.z - lider.destino.z;
    const bool en_caja = dx >= -lider.medioancho && dx <= lider.medioancho &&
                         dz >= -lider.medioalto && dz <= lider.medioalto;
    // The soldier must also be less than four `colision` ahead of or behind its place: with a
    // `colision` of 400, `distadis` from -1599 to 1599 passes.
    const int cuatro = 4 * sold.variable.fijo->colision;
    return en_caja && sold.distadis < cuatro && sold.distadis > -cuatro;
}

// False without a valid rival index, so `soldiers` is never read out of range.
bool live_rival_near(const soldados& batalla, const soldado& sold) {
    if (!sold.variable.combate || !sim::valid_soldier(batalla, sold.rival)) return false;
    const soldado& rival = batalla.soldiers[sold.rival];
    return rival.variable.vivo &&
           sim::to_int(sim::distance(rival.variable.posiciones, sold.variable.posiciones)) <=
               cerca_del_rival;
}

// A turning leg is given again on formation ticks, so the soldier comes round to its way.
bool reissue_turning_leg(const soldados& batalla, const soldado& sold) {
    const soldados::soldadovar& v = sold.variable;
    if (v.tiempos < 1 || !sold.girando || sold.recolocar || sold.llegaralfin || v.tipomov == soldados::mov_backing_off ||
        v.carga || sold.fincarga || sold.tiempomover != -1) {
        return false;
    }
    // Out of combat, a leg that already ends at the slot needs no new order.
    if (!v.combate && sold.destinos3 == sold.destinos) return false;
    // While the block holds, the leg is given again even beside a rival; once it is released, a
    // live rival within reach leaves the leg alone.
    return batalla.lider.bloque || !live_rival_near(batalla, sold);
}

void move_to_slot(soldados& batalla, soldado& sold, tipo_division& d, casilla nueva) {
    const casilla vieja{sold.fila, sold.columna};
    // A slot outside the occupied part is not offered as free, so nobody is drawn back out to it.
    if (inside_limits(d, vieja)) d.casillaslibres.push_back(vieja);
    sim::take_slot(d.casillaslibres, nueva);
    sold.fila = nueva.fila;
    sold.columna = nueva.columna;
    // Worked out from the new row and column, so these must be set first; `destinos3` and
    // `destinos4` then follow from `posbase` in turn.
    const vec3 base = soldados::posbase2nu(sold.fila, sold.columna, d.filas, d.columnas,
                                           static_cast<float>(batalla.recorrido.separacion),
                                           sold.aum);
    sold.posbase = {sim::round_half_even(base.x), 0.0f, sim::round_half_even(base.z)};
    sold.destinos3 = {sim::round_half_even(d.punto.x * soldados::milfloat + sold.posbase.x), 0.0f,
                      sim::round_half_even(d.punto.z * soldados::milfloat + sold.posbase.z)};
    sold.destinos4 = sold.destinos3 / soldados::milfloat;
    sold.distadis = sim::distance_behind_centre(sold, batalla.lider);
}

// Moves only into a slot on the free list; otherwise it returns false with nothing changed.
bool try_slot(soldados& batalla, soldado& sold, tipo_division& d, casilla c) {
    if (!sim::holds_slot(d.casillaslibres, c)) return false;
    move_to_slot(batalla, sold, d, c);
    return true;
}

// One slot toward the middle of the occupied part: columns first, then rows; a soldier
// outside the occupied part comes to its nearest edge slot.
void close_up(soldados& batalla, soldado& sold, tipo_division& d) {
    // An empty occupied part has no slot to go to, and std::clamp below needs its lower bound not
    // above its upper.
    if (d.filamaxima <= d.filaminima || d.columnamaxima <= d.columnaminima) return;
    const int fila = sold.fila;
    const int columna = sold.columna;
    if (!inside_limits(d, {fila, columna})) {
        try_slot(batalla, sold, d,
                 {std::clamp(fila, d.filaminima, d.filamaxima - 1),
                  std::clamp(columna, d.columnaminima, d.columnamaxima - 1)});
        return;
    }
    // With column limits 2 and 10 the middle is 6: a soldier in column 3 tries column 4. Rows are
    // tried only when it is in the middle column or the column step is taken.
    const int mc = (d.columnaminima + d.columnamaxima) / 2;
    const int mr = (d.filaminima + d.filamaxima) / 2;
    if (columna < mc && try_slot(batalla, sold, d, {fila, columna + 1})) return;
    if (columna > mc && try_slot(batalla, sold, d, {fila, columna - 1})) return;
    if (fila < mr) {
        try_slot(batalla, sold, d, {fila + 1, columna});
    } else if (fila > mr) {
        try_slot(batalla, sold, d, {fila - 1, columna});
    }
}

}  // namespace

void soldados::formation_upkeep(soldado& sold) {
    tipo_division* d = sim::division_of(*this, sold);
    if (d == nullptr) return;
    // Comes before the turning check, which reads `bloque`: one settled soldier releases the block
    // for all that follow.
    if (settled_in_box(lider, sold)) lider.bloque = false;
    if (!d->casillaslibres.empty() && !sold.girando && !sold.recolocar) close_up(*this, sold, *d);
    if (reissue_turning_leg(*this, sold)) {
        movesoldado(sold, d->mododivision, d->recolocar, lider.centro, lider.destino, d->divisione);
    }
}

// The slot is added only if it lies in the formation, is not yet listed and has no live holder, so
// a second call for the same body adds no duplicate.
void soldados::free_body_slot(soldado& sold) {
    tipo_division* d = sim::division_of(*this, sold);
    if (d == nullptr) return;
    const casilla hueco{sold.fila, sold.columna};
    // A re-formed division may have given the body's old slot to a live soldier.
    if (inside_formation(*d, hueco) && !sim::holds_slot(d->casillaslibres, hueco) &&
        !held_by_live_soldier(*this, *d, hueco)) {
        d->casillaslibres.push_back(hueco);
    }
    posbaselimitesact(*d);
    // Tested against the limits as they stand after posbaselimitesact: a slot now outside them
    // comes off the list again.
    if (!inside_limits(*d, hueco)) sim::take_slot(d->casillaslibres, hueco);
}
