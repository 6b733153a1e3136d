/*
 * Turns what a contact scan found into the soldier's next move: back off, go round, stop, give way
 * to a push, or resume the way to its goal. `steer` picks one case, and where a detour is needed
 * `nuevadireccion_funcion` blends the push with the wanted direction into a nearby point for a new
 * leg. `soldp2` links one call to the next: the blocker's index, the soldier's own index after a
 * push, or -1 when there is nothing to resume from.
 */
#include "battle/sim/steering.h"

#include <algorithm>

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;
using sim::resultado_contacto;

float half_collision(const soldado& s) {
    return static_cast<float>(s.variable.fijo->colision) / soldados::divcolision;
}

// A stopped soldier keeps the leg it was given; any other takes the steering point.
void start_leg_unless_stopped(soldado& s, vec3 punto, int tipomov) {
    if (s.variable.parado || punto == s.variable.posiciones) return;
    soldados::start_leg(s, punto, tipomov);
}

// Unlike `start_leg_unless_stopped`, this also sets a soldier with `parado` moving. A charging one
// gets the charge leg type whatever the caller asked for.
void start_free_leg(soldado& s, vec3 punto, int tipomov) {
    if (punto == s.variable.posiciones) return;
    soldados::start_leg(s, punto, s.variable.carga ? soldados::mov_charge_steering : tipomov);
}

// Decides whether the detour aims along the line from the blocker to `destinos2`. With a rival and
// no `recolocar` it does at any distance; otherwise the goal must be over twice `colision` away,
// so with `colision` 400, beyond 800.
bool turns_toward_blocker(const soldado& s) {
    if (s.llegaralfin) return false;
    const vec3 p = s.variable.posiciones;
    const float lejos = 2.0f * static_cast<float>(s.variable.fijo->colision);
    const bool con_rival = s.variable.combate;
    return (con_rival && !s.recolocar) ||
           (s.recolocar && sim::distance(s.variable.destinos2, p) > lejos) ||
           (!con_rival && !s.recolocar && sim::distance(s.destinos3, p) > lejos);
}

// Backing off from an overlapping blocker, or stopping at one that is not overlapped.
void back_off_or_stop(soldados& b, soldado& s, const resultado_contacto& c, vec3 d) {
    if (!(c.huecobloqueo < 0.0f)) {
        if (sim::stop_soldier(b, s)) s.variable.tipomov = soldados::mov_plain;
        return;
    }
    const vec3 p = s.variable.posiciones;
    // With an enemy blocker the goal itself moves to the blocker, and `d` must be taken again so
    // that its negation below points away from that enemy.
    if (c.bloqueoenemigo) {
        s.variable.destinos2 = c.posbloqueo;
        d = sim::unit(s.variable.destinos2 - p);
    }
    const vec3 punto = b.nuevadireccion_funcion(p, c.empuje, vec3{} - d, half_collision(s));
    s.fvelreal = std::min(s.fvelreal, s.variable.fijo->speed);
    s.velocidad = 1;
    s.soldp2 = c.bloqueo;
    start_leg_unless_stopped(s, punto, soldados::mov_backing_off);
}

void steer_round_blocker(soldados& b, soldado& s, const resultado_contacto& c, vec3 d) {
    const vec3 p = s.variable.posiciones;
    if (turns_toward_blocker(s)) d = sim::unit(s.variable.destinos2 - c.posbloqueo);
    const vec3 punto = b.nuevadireccion_funcion(p, c.empuje, d, half_collision(s));
    s.soldp2 = c.bloqueo;
    start_leg_unless_stopped(s, punto, soldados::mov_steering);
}

}  // namespace

soldados::vec3 soldados::nuevadireccion_funcion(vec3 posmirar, vec3 nuevadireccion,
                                                vec3 normaldestinosb, float divisor) const {
    const vec3 v = sim::unit(nuevadireccion);
    // `e` is zero when push and wanted direction agree, leaving the push direction alone, and
    // grows as they oppose, so the wanted direction weighs more against a contrary push.
    const float e = ceroconcinco - ceroconcinco * sim::dot(normaldestinosb, v);
    const float f = sim::length(nuevadireccion);
    const float largo = f < divisor - cincof ? divisor : f + cincof;
    const vec3 w = sim::unit(nuevadireccion + normaldestinosb * largo * e);
    return posmirar + w * divisor;
}

namespace sim {

bool stop_soldier(soldados& b, soldado& s) {
    soldados::soldadovar& v = s.variable;
    const vec3 p = v.posiciones;
    s.destinos = p;
    s.salidas = p;
    s.sumavelocidad = 0;
    v.tiempos = 0;
    s.velocidad = 1;
    v.parado = true;
    s.paradoestado = -1;
    v.carga = false;
    s.fincarga = false;
    s.soldp2 = -1;
    s.fvelreal = 0;
    s.contadort = soldados::maxcontadort;
    soldados::set_turn_request(s);
    // Read before the flag is cleared below, since it is also the result. `recolocar` is cleared
    // last because the arrival branch still tests it.
    const bool llega = s.llegaralfin;
    if (llega) {
        v.destinos2 = p;
        s.llegaralfin = false;
        v.parado = false;
        b.request_state(s, soldados::entrada);
        if (!s.recolocar) {
            s.destinos3 = p;
            s.destinos4 = p / soldados::milfloat;
        }
    } else {
        b.request_state(s, v.combate ? soldados::combat1 : soldados::entrada);
    }
    s.recolocar = false;
    return llega;
}

void steer(soldados& b, soldado& s, const resultado_contacto& c, step_memo& memo) {
    soldados::soldadovar& v = s.variable;
    const vec3 p = v.posiciones;
    const vec3 d = memo.direction(s);
    const bool bloqueado = c.bloqueo != -1 && c.bloqueo != v.soy;
    // A soldier already backing off counts as having to stop, so it halts once its blocker is
    // gone.
    const bool para = c.debeparar || v.tipomov == soldados::mov_backing_off;
    if (bloqueado && para) {
        back_off_or_stop(b, s, c, d);
    } else if (bloqueado) {
        steer_round_blocker(b, s, c, d);
    } else if (para) {
        stop_soldier(b, s);
        v.tipomov = soldados::mov_plain;
    } else if (c.empujado) {
        s.soldp2 = v.soy;
        const vec3 punto = b.nuevadireccion_funcion(p, c.empuje, d, half_collision(s));
        start_free_leg(s, punto, soldados::mov_steering);
    } else if (s.soldp2 != -1) {
        s.soldp2 = -1;
        s.targetdir = d;
        start_free_leg(s, v.destinos2, soldados::mov_plain);
    }
}

}  // namespace sim
