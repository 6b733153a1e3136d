/*
 * Gives soldiers their legs: where to walk, whether to turn or slow on the way, and when to stand
 * instead. A new order resets the old leg, aims at the rival or the slot, bends or brakes for the
 * change of heading, and ends either standing or under way with a fresh direction. `destinos2`
 * holds the aim and `destinos` the end actually walked to. The old aim and speed must survive the
 * reset, since the turn is worked out from them.
 */
#include <algorithm>
#include <cstdint>

#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "battle/sim/slot_geometry.h"
#include "battle/sim/soldados.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;

constexpr int paso_bloque = 92;       // block advance per point of speed, mm
constexpr int cerca_del_hueco = 5000;  // within this a soldier walks straight to its slot

int whole_distance(vec3 a, vec3 b) { return sim::to_int(sim::distance(a, b)); }

// The soldier's slot carried ahead of the centre along the division's way.
vec3 block_advance_point(const soldado& sold, vec3 centro, vec3 destino) {
    // A soldier behind its place gets a longer advance and one ahead a shorter one, which closes
    // the block up: with speed 10, a `distadis` of 200 gives 920 - 100 = 820 mm.
    const vec3 u = sim::unit(destino - centro);
    const float largo = static_cast<float>(sold.variable.fijo->speed * paso_bloque -
                                           sold.distadis / 2);
    return {sim::round_half_even(sold.posbase.x + centro.x + u.x * largo), 0.0f,
            sim::round_half_even(sold.posbase.z + centro.z + u.z * largo)};
}

// The way a turning leg bends to. Straight back the blend with the old way would point
// straight on, and every re-issued turn would too: the soldier would walk away for ever.
// It bends a quarter turn instead and comes round over the next turns.
vec3 turn_toward(vec3 viejo, vec3 nuevo) {
    // Exactly opposite means no cross product and a negative dot product; parallel ways in the
    // same direction pass through unchanged.
    const bool opuestos = sim::cross(viejo, nuevo).y == 0.0f && sim::dot(viejo, nuevo) < 0.0f;
    return opuestos ? vec3{-viejo.z, 0.0f, viejo.x} : nuevo;
}

// `tiempos` still tells of the old leg here. A standing soldier loses its leftover speed, while a
// moving one keeps `fvelreal`, without which turn_or_slow would do nothing.
void reset_for_new_leg(soldado& sold) {
    soldados::soldadovar& v = sold.variable;
    sold.girando = false;
    v.carga = false;
    sold.fincarga = false;
    v.luchando = false;
    if (v.tiempos == 0) sold.contadort = soldados::maxcontadort;
    sold.paradoestado = -1;
    sold.tiempoataque = -1;
    sold.tiempomover = -1;
    v.tipomov = soldados::mov_plain;
    if (v.tiempos == 0) sold.fvelreal = 0;
    sold.sumavelocidad = 0;
    sold.salidas = v.posiciones;
}

void aim_at_rival(soldado& sold, const soldado& rival, bool mododivision, vec3 centro,
                  vec3 destino, int divisione) {
    soldados::soldadovar& v = sold.variable;
    const vec3 p = v.posiciones;
    const vec3 r = rival.variable.posiciones;
    if (divisione != -1 && mododivision) {
        vec3 t = block_advance_point(sold, centro, destino);
        // The block point is given up for the rival itself when it is less than `colision` away or
        // would bring the soldier no nearer to the rival.
        if (whole_distance(t, p) < v.fijo->colision ||
            whole_distance(soldados::RoundToNearestHalfV3(t), soldados::RoundToNearestHalfV3(r)) >=
                whole_distance(r, p)) {
            t = r;
        }
        v.destinos2 = {t.x, 0.0f, t.z};
    } else {
        const float s =
            static_cast<float>(sim::stand_off(v.fijo->tipo, rival.variable.fijo->tipo));
        const vec3 w = sim::unit(r - p);
        v.destinos2 = {sim::round_half_even(r.x - w.x * s), 0.0f,
                       sim::round_half_even(r.z - w.z * s)};
    }
    // A ranged soldier already within `distataque` stays put. `destinos` is set too, because
    // movesoldado leaves it alone when `destinos2` is the present position, and only the match
    // makes it stand.
    if (sim::is_ranged(v.fijo->tipo) && whole_distance(p, r) < sold.distataque) {
        v.destinos2 = p;
        sold.destinos = p;
    } else if (sim::distance(p, r) < sim::distance(v.destinos2, r)) {
        // The aim lies farther from the rival than the soldier does, so it gives ground;
        // turn_or_slow makes no turning leg for this kind of move.
        v.tipomov = soldados::mov_backing_off;
    }
}

void aim_at_slot(soldado& sold, vec3 centro, vec3 destino) {
    soldados::soldadovar& v = sold.variable;
    const vec3 p = v.posiciones;
    const vec3 hueco = sold.destinos3;
    v.destinos2 = hueco;
    if (whole_distance(p, hueco) <= cerca_del_hueco) return;
    const vec3 t = block_advance_point(sold, centro, destino);
    // The advance point replaces the slot only if it is a real step away and nearer to the slot
    // than the soldier is now.
    if (whole_distance(t, p) >= v.fijo->colision && whole_distance(t, hueco) < whole_distance(hueco, p)) {
        v.destinos2 = t;
    }
}

void stand(soldado& sold) {
    soldados::soldadovar& v = sold.variable;
    v.tiempos = 0;
    sold.llegaralfin = false;
    sold.velocidad = 1;
    sold.fvelreal = 0;
    const int estado = v.combate ? soldados::combat1 : soldados::entrada;
    // `activar` is raised only on a change of state, so repeated orders to stand do not raise it
    // again.
    if (sold.estados != estado) {
        sold.estados = estado;
        sold.activar = true;
    }
    sold.recolocar = false;
    v.destinos2 = v.posiciones;
    sold.girar = sold.cercagirar ? -1 : -2;
}

}  // namespace

void soldados::turn_or_slow(soldado& sold, vec3 destino_anterior, bool con_rival) {
    if (sold.fvelreal <= 0) return;
    soldadovar& v = sold.variable;
    const vec3 p = v.posiciones;
    const vec3 nuevo = sim::unit(sold.destinos - p);
    const vec3 viejo = sim::unit(destino_anterior - p);
    // Standing on its old leg end the soldier has no heading to turn from: a turning leg
    // would carry it up to 4000 + 2000 x speed mm past a near destination.
    if (viejo == vec3{}) return;
    const float coseno = sim::dot(nuevo, viejo);
    const bool lejos = sim::distance(sold.destinos, p) > static_cast<float>(2 * v.fijo->colision);
    // A sharp change of heading becomes a turning leg, except that without a rival a destination
    // within two `colision` is too near for one. Anything else is only slowed below.
    if ((con_rival || lejos) && coseno < dotc3 && v.tipomov != soldados::mov_backing_off) {
        const vec3 dir = sim::unit(viejo + turn_toward(viejo, nuevo) * ceroconcinco);
        // A faster soldier swings wider: speed 3 gives a leg of 3 x 2000 + 4000 = 10000 mm.
        const float largo = static_cast<float>(sold.fvelreal * 2000 + 4000);
        // Kept inside the field like every other leg end.
        const vec3 giro{sim::field_clamp(*this, sim::round_half_even(p.x + dir.x * largo)), 0.0f,
                        sim::field_clamp(*this, sim::round_half_even(p.z + dir.z * largo))};
        v.destinos2 = giro;
        sold.destinos = giro;
        sold.girando = true;
        return;
    }
    // The speed is capped by how well the headings agree and never raised: with `fvel` 10 a cosine
    // of 0.5 caps it at 5, and a negative cosine stops it.
    sold.fvelreal = std::min(sold.fvelreal,
                             std::max(0, sim::round_to_int(coseno * static_cast<float>(sold.fvel))));
}

void soldados::movesoldado(soldado& sold, bool mododivision, bool recolocar, vec3 puntomedio,
                           vec3 posdestino, int divisione) {
    soldadovar& v = sold.variable;
    if (v.fijo == nullptr) return;
    const vec3 p = v.posiciones;
    // Read before the aims below overwrite `destinos2`; it gives the old heading.
    const vec3 destino_anterior = v.destinos2;
    reset_for_new_leg(sold);

    const soldado* rival = v.combate && sim::valid_soldier(*this, sold.rival) &&
                                   soldiers[sold.rival].variable.fijo != nullptr
                               ? &soldiers[sold.rival]
                               : nullptr;
    // With `recolocar` neither aim runs, so the soldier goes to the `destinos2` it already has,
    // without a turning leg.
    if (rival != nullptr && !recolocar) {
        aim_at_rival(sold, *rival, mododivision, puntomedio, posdestino, divisione);
    }
    if (rival == nullptr && !recolocar) aim_at_slot(sold, puntomedio, posdestino);

    if (!(v.destinos2 == p)) {
        sold.destinos = {v.destinos2.x, 0.0f, v.destinos2.z};
        if (!recolocar) turn_or_slow(sold, destino_anterior, rival != nullptr);
    }
    // When the aim is the present position, `destinos` may still hold an old leg end. The right
    // side is then 0, so any such end is replaced by the position and the soldier stands.
    if ((rival == nullptr || recolocar) &&
        sim::distance(sold.destinos, v.destinos2) > sim::distance(p, v.destinos2)) {
        sold.destinos = p;
    }
    if (sold.destinos == p) {
        stand(sold);
        return;
    }
    v.tiempos = 1;
    sold.sumavelocidad = 0;
    sold.targetdir = sim::unit(sold.destinos - p);
}

// Staggers the start so that soldiers nearer the destination than the division's centre go first.
// With 100 alive, k is 5: a centre 12000 mm away and a soldier at 9000 give a delay of 5 - 3 = 2
// ticks, a soldier at 15000 gives 8. The delay stays within 0 and 2k, and k is at most 20.
int soldados::calctiempomover(int totalvivos, vec3 podestinosol, vec3 puntomediodiv,
                              vec3 posiciones) const {
    // Held in 64 bits so that the difference of the two distances cannot overflow.
    const std::int64_t centro = sim::to_int(sim::distance(podestinosol, puntomediodiv));
    const std::int64_t propia = sim::to_int(sim::distance(podestinosol, posiciones));
    const std::int64_t delta = sim::round_to_int(static_cast<float>(centro - propia) / 1000.0f);
    const std::int64_t k = totalvivos < 420 ? std::max(totalvivos, 0) / 20 : 20;
    return tiempo + static_cast<int>(std::clamp<std::int64_t>(k - delta, 0, 2 * k));
}
