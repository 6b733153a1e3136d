// Engagement: `ataca` and the rules of normal ticks that make soldiers met in passing
// rivals (look-around, pick-up on the way, stand-off contact, counter-engagement).
#include <array>

#include "battle/sim/contact_scan.h"
#include "battle/sim/detmath.h"
#include "battle/sim/soldados.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;

// cos and sin of k x 36 degrees for k = 1 .. 10, as binary32 constants: the look-around
// must turn by the same bits on every peer, so no library sine is called.
struct giro {
    float c;
    float s;
};
// Entry k - 1 holds the turn of k steps, so the fifth entry looks straight away from the rival and
// the tenth straight at it again.
constexpr std::array<giro, 10> giros36{{
    {0x1.9e377ap-1f, 0x1.2cf230p-1f},
    {0x1.3c6ef4p-2f, 0x1.e6f0e2p-1f},
    {-0x1.3c6ef4p-2f, 0x1.e6f0e2p-1f},
    {-0x1.9e377ap-1f, 0x1.2cf230p-1f},
    {-0x1.000000p+0f, 0x0.0p+0f},
    {-0x1.9e377ap-1f, -0x1.2cf230p-1f},
    {-0x1.3c6ef4p-2f, -0x1.e6f0e2p-1f},
    {0x1.3c6ef4p-2f, -0x1.e6f0e2p-1f},
    {0x1.9e377ap-1f, -0x1.2cf230p-1f},
    {0x1.000000p+0f, 0x0.0p+0f},
}};

// Distances along the look direction at which a stopped soldier looks, mm.
constexpr std::array<float, 5> pasos_mirada{800.0f, 2400.0f, 4000.0f, 5600.0f, 7200.0f};

constexpr int holgura_distancia = 100;  // the stand-off band is S +- 100 mm

bool same_side(const soldado& a, const soldado& b) {
    return a.variable.fijo->player == b.variable.fijo->player;
}

}  // namespace

// Takes back the one count set_rival added; the test keeps `rivales` from going below zero.
void soldados::release_attacker(soldado& atacado) {
    if (atacado.variable.rivales > 0) --atacado.variable.rivales;
}

// Flag and pointer must both be set. Life is not tested, so a rival that has died still counts
// here.
bool soldados::has_rival(const soldado& sold) {
    return sold.variable.combate && sold.soldrival != nullptr;
}

void soldados::set_turn_request(soldado& sold) { sold.girar = sold.cercagirar ? -1 : -2; }

// Moves one count of `rivales` from the old rival to the new. Taking the same rival again nets to
// nothing: 3 goes to 2 and back to 3. The address is kept beside the index, so the enemy object
// must stay where it is in memory.
void soldados::set_rival(soldado& sold, soldado& enemigo) {
    if (has_rival(sold)) release_attacker(*sold.soldrival);
    ++enemigo.variable.rivales;
    sold.rival = enemigo.variable.soy;
    sold.soldrival = &enemigo;
    sold.variable.combate = true;
}

// Every leg point becomes the present position, so nothing is left to walk. The rival, `fvel` and
// `contadort` are untouched; stop_to_fight deals with the last two.
void soldados::stand_where_it_is(soldado& sold) {
    soldadovar& v = sold.variable;
    sold.destinos = v.posiciones;
    v.destinos2 = v.posiciones;
    sold.salidas = v.posiciones;
    v.tiempos = 0;
    v.tipomov = soldados::mov_plain;
    sold.velocidad = 1;
    sold.fvelreal = 0;
    sold.sumavelocidad = 0;
    sold.tiempomover = -1;
    set_turn_request(sold);
}

void soldados::stop_to_fight(soldado& sold) {
    stand_where_it_is(sold);
    sold.fvel = 0;
    sold.contadort = maxcontadort;
    sold.soldp2 = -1;
    sold.llegaralfin = false;
    sold.recolocar = false;
    sold.variable.carga = false;
    sold.recalcular = false;
}

// Past the guard the enemy becomes the rival in every case. After that the soldier halts, sets out
// for the stand-off point when `recalcular` asks for it, or keeps the leg it has.
void soldados::ataca(soldado& sold, soldado& enemigo, int enemigoid, bool pegar) {
    // Bodies and friends are never engaged, whoever asks.
    if (!is_live_enemy(sold, enemigo) || enemigoid != enemigo.variable.soy) return;
    soldadovar& v = sold.variable;
    sold.girando = false;
    v.carga = false;
    sold.fincarga = false;
    sold.recolocar = false;
    v.luchando = false;
    sold.llegaralfin = false;
    // Only a standing soldier gets a fresh count; one already on a leg keeps the count it has.
    if (v.tiempos == 0) sold.contadort = maxcontadort;
    sold.paradoestado = -1;
    set_rival(sold, enemigo);
    sold.tiempoataque = -1;

    const int s = sim::stand_off(v.fijo->tipo, enemigo.variable.fijo->tipo);
    const float sf = static_cast<float>(s);
    const vec3 p = v.posiciones;
    const vec3 r = enemigo.variable.posiciones;
    const vec3 w = sim::unit(vec3{r.x - p.x, 0.0f, r.z - p.z});
    // The point at stand-off distance from the rival, on the soldier's side of it. With the
    // soldier at x = 0, the rival at x = 5000 and S = 800, the point is x = 4200.
    const vec3 t{sim::round_half_even(r.x - w.x * sf), 0.0f, sim::round_half_even(r.z - w.z * sf)};
    const float distancia = sim::distance(p, r);
    // With S = 800, a distance of 750 halts the soldier whatever `pegar` says, and 900 halts it
    // only with `pegar`. At 600 it is too close to halt, and a new leg then backs it off to 800.
    if ((pegar || distancia < sf) && sim::to_int(distancia) >= s - holgura_distancia) {
        stand_where_it_is(sold);
    } else if (sold.recalcular) {
        head_for_stand_off(sold, t, r);
    }
    sold.recalcular = false;
}

void soldados::head_for_stand_off(soldado& sold, vec3 punto, vec3 rival) {
    soldadovar& v = sold.variable;
    const vec3 p = v.posiciones;
    // Saved before `destinos2` is overwritten, because turn_or_slow measures the turn from the old
    // leg end.
    const vec3 destino_anterior = v.destinos2;
    v.destinos2 = punto;
    start_leg(sold, punto,
              sim::distance(p, rival) < sim::distance(punto, rival) ? mov_backing_off : mov_plain);
    v.tiempos = 1;
    sold.tiempomover = -1;
    turn_or_slow(sold, destino_anterior, true);
    // Taken last, since turn_or_slow may have bent `destinos` to a turning leg.
    sold.targetdir = sim::unit(sold.destinos - p);
}

// One call looks in one direction only, at five points going outward, and leaves the next
// direction in `paradoestado`; a full circle takes ten calls.
void soldados::look_around(soldado& sold) {
    if (!has_rival(sold)) return;
    soldadovar& v = sold.variable;
    // Any value outside 1 to 10, such as the -1 that ataca writes, starts the circle at step 1,
    // which also keeps the table index in range.
    const int paso = sold.paradoestado >= 1 && sold.paradoestado <= 10 ? sold.paradoestado : 1;
    const giro g = giros36[static_cast<std::size_t>(paso - 1)];
    const vec3 p = v.posiciones;
    const vec3 r = sold.soldrival->variable.posiciones;
    const vec3 a = sim::unit(vec3{r.x - p.x, 0.0f, r.z - p.z});
    // Turns the direction to the rival about the vertical axis. With the rival straight along +z,
    // step 1 looks along about (0.59, 0, 0.81).
    const vec3 mirada = sim::unit(vec3{a.x * g.c + a.z * g.s, 0.0f, a.z * g.c - a.x * g.s});
    for (float paso_mm : pasos_mirada) {
        const vec3 punto = p + mirada * paso_mm;
        const celdaocupantes* celda =
            sim::usable_cell(*this, contact_cell(punto.x), contact_cell(punto.z));
        // A point without a usable cell is passed over; the farther points are still tried.
        if (celda == nullptr) continue;
        switch (look_into_cell(sold, *celda)) {
            case mirada_resultado::sigue:
                break;
            case mirada_resultado::encontrado:
                return;
            case mirada_resultado::tapada:
                sold.paradoestado = next_look_step(paso);
                return;
        }
    }
    sold.paradoestado = next_look_step(paso);
}

// Steps run 1 to 10; after 10 comes -1, which look_around reads as step 1.
int soldados::next_look_step(int paso) { return paso + 1 == 11 ? -1 : paso + 1; }

// The occupants are taken in cell order and the first that decides ends the look: a friend in the
// way gives `tapada`, a new live enemy is engaged at once.
soldados::mirada_resultado soldados::look_into_cell(soldado& sold, const celdaocupantes& celda) {
    for (const std::int32_t codigo : celda) {
        // The first free entry ends the walk, so a cell's occupants must be packed at its front.
        if (codigo == libre) break;
        if (codigo == sold.variable.soy) continue;
        soldado* otro = sim::occupant_soldier(*this, codigo);
        if (otro == nullptr) continue;
        if (same_side(sold, *otro)) {
            const soldadovar& o = otro->variable;
            // A friend on its way is looked past, as it will clear the spot; one standing or
            // backing off covers the direction.
            if (o.tiempos >= 1 && o.tipomov != mov_backing_off) continue;
            return mirada_resultado::tapada;
        }
        // An enemy's body is never taken.
        if (otro == sold.soldrival || !otro->variable.vivo) continue;
        ataca(sold, *otro, codigo, false);
        return mirada_resultado::encontrado;
    }
    return mirada_resultado::sigue;
}

// True also when the enemy already is the rival, in which case nothing is changed.
bool soldados::take_rival(soldado& sold, soldado& enemigo) {
    if (!is_live_enemy(sold, enemigo)) return false;
    if (!(has_rival(sold) && sold.soldrival == &enemigo)) set_rival(sold, enemigo);
    return true;
}

bool soldados::engage_at_stand_off(soldado& sold, soldado& candidato) {
    if (!is_live_enemy(sold, candidato)) return false;
    const int s = sim::stand_off(sold.variable.fijo->tipo, candidato.variable.fijo->tipo);
    const int d =
        sim::to_int(sim::distance(sold.variable.posiciones, candidato.variable.posiciones));
    // Both ends belong to the band: for S = 1100, whole distances from 1000 to 1200 pass.
    if (d < s - holgura_distancia || d > s + holgura_distancia) return false;
    take_rival(sold, candidato);
    stop_to_fight(sold);
    sold.tiempoataque = tiempo + tiemposumaatque;
    // A candidate that is fighting or charging keeps what it is doing; the engagement is then
    // one-sided, yet the result is still true.
    if (!candidato.variable.luchando && !candidato.variable.carga) {
        take_rival(candidato, sold);
        stop_to_fight(candidato);
    }
    return true;
}

void soldados::counter_engage_on_start(soldado& sold, soldado& rival) {
    if (has_rival(rival)) {
        if (rival.soldrival == &sold) return;
        const float suyo =
            sim::distance(rival.soldrival->variable.posiciones, rival.variable.posiciones);
        // A rival with another opponent turns only if that opponent is strictly farther: 3000
        // against 2000 turns it, equal distances do not.
        const float mio = sim::distance(sold.variable.posiciones, rival.variable.posiciones);
        if (suyo <= mio) return;
    }
    if (rival.variable.carga) return;
    turn_on(rival, sold);
}

// Unlike at the start of a fight, the distance to the rival's present opponent is not weighed.
void soldados::counter_engage_while_fighting(soldado& sold, soldado& rival) {
    if (!rival.variable.vivo || rival.variable.luchando || rival.variable.carga) return;
    turn_on(rival, sold);
}

void soldados::turn_on(soldado& rival, soldado& sold) {
    // The roles are swapped here: `rival` takes `sold`. It is stopped only once that succeeds, so
    // a body or a friend is left as it was.
    if (!take_rival(rival, sold)) return;
    stop_to_fight(rival);
}
