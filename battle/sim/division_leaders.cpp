/*
 * Keeps a division's leader, second soldier and centre up to date over a pass of its soldiers.
 * open_division resets the shared `lider` record and fixes the centre and destination, the leader
 * steps gather candidates in it, and close_division turns them into the new choices. One division
 * has to be closed before the next is opened, since they share a single record.
 */
#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "battle/sim/slot_geometry.h"
#include "battle/sim/soldados.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;
using tipo_division = soldados::tipo_division;

constexpr int margen_caja = 2;          // slots around the occupied part in the box
constexpr int margen_caja_suelta = 28;  // more when the division does not advance as a block

vec3 division_destination(const soldados& batalla, const tipo_division& d) {
    if (d.divisione != -1 && sim::valid_soldier(batalla, d.solddestino)) {
        return batalla.soldiers[d.solddestino].variable.posiciones;
    }
    return d.punto * soldados::milfloat;
}

bool dead_or_missing(const soldados& batalla, int indice) {
    return !sim::valid_soldier(batalla, indice) || !batalla.soldiers[indice].variable.vivo;
}

// Free slots outside the occupied part are dropped, keeping the order of the others.
void prune_free_slots(tipo_division& d) {
    std::erase_if(d.casillaslibres, [&d](const soldados::casilla& c) {
        return c.fila < d.filaminima || c.fila >= d.filamaxima || c.columna < d.columnaminima ||
               c.columna >= d.columnamaxima;
    });
}

// A moving soldier ahead of the centre is a leader candidate; the one closest to the
// centre wins, the first met on a tie.
void note_leader_candidate(soldados::recorrido_lider& lider, const soldado& sold) {
    // `distadis` is negative ahead of the centre, so the larger value is the nearer: -120 replaces
    // -300, and a soldier at 0 does not qualify.
    if (sold.variable.tiempos >= 1 && sold.distadis < 0 &&
        (lider.candidato < 0 || sold.distadis > lider.distadis_candidato)) {
        lider.candidato = sold.variable.soy;
        lider.distadis_candidato = sold.distadis;
    }
}

bool leader_gives_way(const soldados& batalla, int lider) {
    if (dead_or_missing(batalla, lider)) return true;
    const soldados::soldadovar& v = batalla.soldiers[lider].variable;
    return v.parado || v.luchando;
}

}  // namespace

void soldados::open_division(tipo_division& division) {
    lider = recorrido_lider{};
    lider.centro = division.puntomedio;
    lider.destino = division_destination(*this, division);
    lider.destino_a_centro = sim::to_int(sim::distance(lider.destino, lider.centro));
    if (tick_actual == tipo_tick::formacion) {
        // Four occupied rows count as 6 in a block and as 34 in a loose division, before
        // `separacion` and the halving.
        const int extra = margen_caja + (division.mododivision ? 0 : margen_caja_suelta);
        const int alto = (division.filamaxima - division.filaminima + extra) * recorrido.separacion;
        const int ancho = (division.columnamaxima - division.columnaminima + extra) *
                          recorrido.separacion;
        lider.medioalto = static_cast<float>(alto) * 0.5f;
        lider.medioancho = static_cast<float>(ancho) * 0.5f;
    }
    if (tick_actual == tipo_tick::refresco) {
        lider.lider_muerto = dead_or_missing(*this, division.soldado);
        prune_free_slots(division);
    }
}

void soldados::leader_step(soldado& sold) {
    const tipo_division* d = sim::division_of(*this, sold);
    if (d == nullptr) return;
    // Has to be written before note_leader_candidate, which reads it.
    sold.distadis = sim::distance_behind_centre(sold, lider);
    note_leader_candidate(lider, sold);
    // -1 means no move is waiting; a time of 40 lets the soldier move from 41 on, not at 40.
    if (sold.tiempomover != -1 && sold.tiempomover < tiempo) {
        movesoldado(sold, d->mododivision, d->recolocar, lider.centro, lider.destino, d->divisione);
    }
}

void soldados::leader_step_refresh(soldado& sold) {
    // Uses the `distadis` already stored in the soldier, as this step does not work it out.
    if (lider.lider_muerto) note_leader_candidate(lider, sold);
    const int distancia = sim::to_int(sim::distance(sold.variable.posiciones, lider.centro));
    if (lider.cercano < 0 || distancia < lider.distancia_cercano) {
        lider.cercano = sold.variable.soy;
        lider.distancia_cercano = distancia;
    }
}

void soldados::close_division(tipo_division& division) {
    // The leader has to be settled first, as the centre below comes from its position less its
    // slot offset. `lider.centro` keeps its opening value, so the distances compared for
    // `soldado2` share one centre.
    if (lider.candidato >= 0 && leader_gives_way(*this, division.soldado)) {
        division.soldado = lider.candidato;
    }
    if (sim::valid_soldier(*this, division.soldado)) {
        const soldado& jefe = soldiers[division.soldado];
        division.puntomedio = jefe.variable.posiciones - jefe.posbase;
    }
    if (lider.cercano >= 0) {
        const int colision = soldiers[lider.cercano].variable.fijo->colision;
        // The dead or missing case is tested first because the distance indexes `soldiers` with
        // `soldado2`. A living one gives way only by a clear margin: if it stands at 500 and
        // `colision` is 100, the newcomer must be nearer than 400.
        if (dead_or_missing(*this, division.soldado2) ||
            lider.distancia_cercano <
                sim::to_int(sim::distance(soldiers[division.soldado2].variable.posiciones,
                                          lider.centro)) - colision) {
            division.soldado2 = lider.cercano;
        }
    }
    if (tick_actual == tipo_tick::formacion) division.mododivision = lider.bloque;
    // Friendly hits count against a third's total; one that ends negative adds nothing.
    if (recorrido.danio > 0) division.totalmatado += static_cast<float>(recorrido.danio);
}
