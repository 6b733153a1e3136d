/*
 * Changes a division's formation and sends its live soldiers to their new slots. The old occupied
 * extent is saved, the new shape laid out with all its slots free, and the soldiers then take
 * slots one by one, so an earlier soldier in the walk can claim a place a later one maps to. The
 * division gathers around its destination if it is nearly there, otherwise around its present
 * middle before going on.
 */
#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "battle/sim/order_execution.h"
#include "battle/sim/slot_geometry.h"
#include "platform/core/log.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;
using tipo_division = soldados::tipo_division;
using casilla = soldados::casilla;

// The occupied part of the formation before the change.
struct extension {
    int filaminima = 0;
    int filas = 0;
    int columnaminima = 0;
    int columnas = 0;
};

constexpr float borde_alto = 578.0f;  // the field's 600 less 22
constexpr float borde_bajo = 30.0f;

// Keeps a formation of half extent `medio` (world units) inside the field.
float clamp_anchor(float c, float medio) {
    // The low edge is tested last and wins when the formation is too large for both. With medio
    // 20, c = 570 becomes 558 and c = 10 becomes 50.
    if (c + medio > borde_alto) c = borde_alto - medio;
    if (c - medio < borde_bajo) c = medio + borde_bajo;
    return c;
}

void lay_out_new_formation(soldados& batalla, tipo_division& d) {
    // d.tipo already holds the new code, set by apply_formation_code before the re-forming starts.
    batalla.posbaselimites(d, d.tipo);
    d.casillaslibres.clear();
    for (int fila = 0; fila < d.filas; ++fila) {
        for (int columna = 0; columna < d.columnas; ++columna) {
            d.casillaslibres.push_back({fila, columna});
        }
    }
    // The maxima are exclusive, so maximum less minimum gives the number of rows or columns, as
    // the next change of formation expects.
    d.filamaxima = d.filas;
    d.filaminima = 0;
    d.columnamaxima = d.columnas;
    d.columnaminima = 0;
}

// The old slot's place inside the old occupied part, carried over into the new shape.
// A slot that does not map into the new formation, or whose image another soldier has
// already taken, gets the first free slot instead: no two soldiers share a slot.
casilla take_new_slot(tipo_division& d, const extension& vieja, const soldado& a) {
    const int fila = a.fila - vieja.filaminima;
    const int columna = a.columna - vieja.columnaminima;
    casilla nueva;
    if (d.filas < vieja.filas) {
        // With fewer rows, slots are numbered down the columns: from 4 rows to 2, row 3 of column
        // 1 is k = 7 and lands in row 1, column 3.
        const int k = fila + vieja.filas * columna;
        nueva = {k % d.filas, k / d.filas};
    } else {
        // Otherwise they are numbered along the rows: from 6 columns to 3, row 1, column 2 is k =
        // 8 and lands in row 2, column 2.
        const int k = columna + fila * vieja.columnas;
        nueva = {k / d.columnas, k % d.columnas};
    }
    const bool dentro = nueva.fila >= 0 && nueva.fila < d.filas && nueva.columna >= 0 &&
                        nueva.columna < d.columnas;
    if (dentro && sim::holds_slot(d.casillaslibres, nueva)) {
        sim::take_slot(d.casillaslibres, nueva);
        return nueva;
    }
    if (d.casillaslibres.empty()) {
        plat::log_error("re-forming: no free slot left, a soldier keeps its old one");
        return {a.fila, a.columna};
    }
    nueva = d.casillaslibres.front();
    d.casillaslibres.erase(d.casillaslibres.begin());
    return nueva;
}

}  // namespace

namespace sim {

void reform_division(soldados& batalla, tipo_division& d, const orden_division& orden) {
    const vec3 centro{d.puntomedio.x / soldados::milfloat, 0.0f,
                      d.puntomedio.z / soldados::milfloat};
    // The distance is truncated, so 4.9 counts as arrived and 5.0 does not.
    const bool llegada = to_int(distance(centro, d.punto)) < 5;
    vec3 ancla = llegada ? d.punto : centro;
    // Must be copied before the new layout, which overwrites these limits.
    const extension vieja{d.filaminima, d.filamaxima - d.filaminima, d.columnaminima,
                          d.columnamaxima - d.columnaminima};

    lay_out_new_formation(batalla, d);
    // Columns extend along x and rows along z; 10 columns at spacing 2 give a half extent of 10.
    const float ex = orden.separacion * static_cast<float>(d.columnas) * 0.5f;
    const float ez = orden.separacion * static_cast<float>(d.filas) * 0.5f;
    ancla.x = clamp_anchor(ancla.x, ex);
    ancla.z = clamp_anchor(ancla.z, ez);
    if (llegada) {
        d.punto = ancla;
    } else {
        d.punto.x = clamp_anchor(d.punto.x, ex);
        d.punto.z = clamp_anchor(d.punto.z, ez);
    }

    const vec3 ancla_mm = ancla * soldados::milfloat;
    const vec3 punto_mm = d.punto * soldados::milfloat;
    for (int i = orden.primero_vivo; i <= orden.fin; ++i) {
        soldado& a = batalla.soldiers[i];
        if (!in_division(a, orden.indice)) break;
        if (!a.variable.vivo) continue;
        a.recolocar = true;
        a.fvelreal = 0;
        a.velocidad = 1;
        // The slot is chosen while the soldier still holds its old row and column, from which the
        // new one is derived.
        const casilla nueva = take_new_slot(d, vieja, a);
        a.fila = nueva.fila;
        a.columna = nueva.columna;
        a.posbase = order_slot_offset(a, a.fila, a.columna, orden.separacion, d.filas, d.columnas);
        a.destinos = slot_destination(batalla, ancla_mm, a.posbase);
        a.variable.destinos2 = a.destinos;
        // destinos is the slot around the anchor and destinos3 the slot around the destination; on
        // arrival both are the same.
        a.destinos3 = llegada ? a.variable.destinos2 : slot_destination(batalla, punto_mm, a.posbase);
        a.destinos4 = a.destinos3 / soldados::milfloat;
        a.llegaralfin = false;
        batalla.movesoldado(a, false, true, vec3{}, vec3{}, -1);
    }
}

}  // namespace sim
