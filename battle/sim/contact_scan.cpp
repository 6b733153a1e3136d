#include "battle/sim/contact_scan.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "battle/sim/slot_geometry.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;
using soldadovar = soldados::soldadovar;
using sim::resultado_contacto;

constexpr vec3 arriba{0.0f, 1.0f, 0.0f};

// Cosines of the angle limits off the heading: 90, 60 and 45 degrees.
constexpr float cos90 = 0.0f;
constexpr float cos60 = 0.5f;
constexpr float cos45 = 0.70710677f;

// One occupant of the cell as the scanning soldier sees it.
struct vecino {
    const soldadovar* core = nullptr;
    soldado* sold = nullptr;  // null for an obstacle
    vec3 rel;                 // from the scanning soldier to it
    int d = 0;                // rounded distance plus one (not worked out for a friend
                              // that cannot overlap)
    float g = 0.0f;           // gap, negative when overlapping
    sim::angle a;             // off the scanning soldier's heading
    bool amigo = false;
    float h = 0.0f;           // heading dotted with its own heading (soldiers ahead only)
    bool contado = false;     // counted as stuck on one side
    bool inerte = false;      // no rule of the scan can act on it (left unmeasured)

    bool obstaculo() const { return sold == nullptr; }
    bool delante() const { return a.below(cos90); }
    // Unit direction from the scanning soldier to it.
    vec3 hacia() const { return sim::unit(rel); }
};

// The running state of one scan. The soldier's position and stats are held here, as the
// scan does not change them: the loop over the occupants need not read them back.
struct escaneo {
    soldados& b;
    soldado& s;
    sim::step_memo& memo;
    const soldados::soldadofijo& f;
    vec3 p;                  // its position
    resultado_contacto r;
    vec3 dir;
    float dir2 = 0.0f;       // |dir|^2, for the angles of every occupant
    bool marchando = false;  // more than 2 x `colision` from its `destinos2`
    int colision = 0;
    int k = 0;
    bool dragon = false;
    int izquierda = 0;
    int derecha = 0;
    int candidato = -1;
    float huecocandidato = 0.0f;
};

// The heading and what depends on it; a slot swap in the scan changes them.
void set_heading(escaneo& e) {
    const vec3 destino = e.s.variable.destinos2;
    e.dir = e.memo.direction(e.s);
    e.dir2 = sim::length_squared(e.dir);
    e.marchando = sim::distance(destino, e.p) > 2.0f * e.colision;
}

float signed_root(std::int64_t v) {
    return v < 0 ? -std::sqrt(static_cast<float>(-v)) : std::sqrt(static_cast<float>(v));
}

// A friend overlaps when its rounded distance plus one is below this: the mean
// `colision2` while marching, else the mean `colision` (the gap is then the signed root
// of d^2 minus its square).
int friend_limit(const escaneo& e, const soldados::soldadofijo& f) {
    return e.marchando ? (e.f.colision2 + f.colision2) / 2 : (e.f.colision + f.colision) / 2;
}

float friend_gap(const escaneo& e, int d, int limite) {
    if (e.marchando) return static_cast<float>(d - limite);
    const std::int64_t r = limite;
    return signed_root(static_cast<std::int64_t>(d) * d - r * r);
}

// A friend's gap is read only when it overlaps, and it cannot overlap at |rel| >= limit - 1
// (the rounded distance plus one then reaches the limit), so most friends in a cell need
// no distance at all. The test is on |rel|^2, so the squared bound must be an exact float.
bool may_overlap(float rel2, int limite) {
    constexpr int mayor_exacto = 4096;  // floats hold every integer up to 4096^2 = 2^24
    if (limite <= 1) return false;
    if (limite - 1 > mayor_exacto) return true;
    return rel2 < static_cast<float>((limite - 1) * (limite - 1));
}

// Gap given to a friend that cannot overlap: only its sign is ever read.
constexpr float sin_solape = 1e30f;

bool stuck(const soldadovar& o) {
    return o.parado || o.luchando || o.tipomov == soldados::mov_backing_off || (o.combate && o.tiempos == 0);
}

// The side count counts a stuck friend only when the soldier itself neither backs off nor
// charges, the friend does not charge, and it is of the soldier's division or not ranged.
// Forced inline: it runs for most friends in the cell and g++ keeps it out of line.
[[gnu::always_inline]] inline bool may_count_on_a_side(const escaneo& e, const soldadovar& o) {
    const soldadovar& v = e.s.variable;
    if (!stuck(o) || v.tipomov == soldados::mov_backing_off || v.carga || o.carga) return false;
    return o.fijo->division == v.fijo->division || !sim::is_ranged(o.fijo->tipo);
}

// Whether a rule may read the neighbour's heading: charging into an enemy and the
// may-arrive test read it of an overlapping neighbour; of a friend ahead that does not
// overlap, the slot swap of a re-placed soldier, and the side count when that friend is
// not fighting.
bool heading_needed(const escaneo& e, const vecino& n) {
    if (!n.delante()) return false;
    if (n.g < 0.0f) return true;
    if (!n.amigo) return false;
    const soldadovar& o = n.sold->variable;
    return e.s.recolocar || (!o.luchando && may_count_on_a_side(e, o));
}

// `sold` is the occupant's soldier, null for an obstacle. Forced inline into the loop over
// the occupants, which g++ would otherwise call.
[[gnu::always_inline]] inline vecino measure(const escaneo& e, const soldadovar& ocupante,
                                             soldado* sold) {
    vecino n;
    n.core = &ocupante;
    n.sold = sold;
    n.rel = ocupante.posiciones - e.p;
    const float rel2 = sim::length_squared(n.rel);
    if (n.obstaculo()) {
        n.a = sim::angle_between(e.dir, e.dir2, n.rel, rel2);
        n.g = std::sqrt(rel2) - static_cast<float>(e.colision);
        return n;
    }
    const soldadovar& o = sold->variable;
    n.amigo = o.fijo->player == e.f.player;
    const int limite = n.amigo ? friend_limit(e, *o.fijo) : 0;
    if (n.amigo && !may_overlap(rel2, limite)) {
        // Such a friend matters only ahead, to the slot swap of a re-placed soldier and
        // to the side count; most friends in a cell are read by neither.
        n.inerte = !e.s.recolocar && !may_count_on_a_side(e, o);
        if (n.inerte) return n;
        n.g = sin_solape;
    } else {
        n.d = sim::round_to_int(std::sqrt(rel2)) + 1;
        n.g = n.amigo ? friend_gap(e, n.d, limite)
                      : static_cast<float>(n.d - sim::stand_off(e.f.tipo, o.fijo->tipo));
    }
    n.a = sim::angle_between(e.dir, e.dir2, n.rel, rel2);
    if (heading_needed(e, n)) n.h = sim::dot(e.dir, sim::unit(o.destinos2 - o.posiciones));
    return n;
}

void push_away(escaneo& e, const vecino& n) {
    if (!(n.g < 0.0f) || !(n.obstaculo() || n.amigo)) return;
    e.r.empuje += n.hacia() * n.g;
    e.r.empujado = true;
}

// A charging soldier slows behind the friends it runs into.
void slow_charge(escaneo& e, const vecino& n) {
    soldado& s = e.s;
    if (!s.variable.carga || !n.amigo || !(n.g < 0.0f)) return;
    const soldadovar& o = n.sold->variable;
    const int pasos = o.carga ? 3 : (o.tiempos == 0 ? 5 : 4);
    s.fvelreal -= pasos * e.k;
    if (s.fvelreal < 0) s.fvelreal = 0;
}

void charge_into_enemy(escaneo& e, const vecino& n) {
    if (!e.s.variable.carga || n.amigo || !(n.g < 0.0f)) return;
    if (!soldados::is_live_enemy(e.s, *n.sold)) return;
    e.b.charge_into(e.s, *n.sold, n.g, n.h);
}

void take_enemy_ahead(escaneo& e, const vecino& n) {
    soldado& s = e.s;
    if (n.amigo || s.variable.carga) return;
    if (!(n.a.below(cos45) || s.fvelreal <= s.variable.fijo->speed)) return;
    if (sim::has_rival(e.b, s)) {
        const vec3 rival = e.b.soldiers[s.rival].variable.posiciones;
        if (!(n.d < sim::to_int(sim::distance(rival, e.p)))) return;
    }
    if (!e.b.take_rival(s, *n.sold)) return;
    s.llegaralfin = false;
    s.recolocar = false;
}

void note_stand_off_candidate(escaneo& e, const vecino& n) {
    if (n.amigo || !(n.g > -100.0f && n.g < 100.0f)) return;
    if (e.candidato != -1 && !(n.g < e.huecocandidato)) return;
    e.candidato = n.core->soy;
    e.huecocandidato = n.g;
}

bool may_swap_slots(const escaneo& e, const vecino& n) {
    const soldado& s = e.s;
    const soldado& o = *n.sold;
    if (!s.recolocar || s.llegaralfin || !n.amigo) return false;
    if (o.variable.fijo->division != s.variable.fijo->division || !o.variable.vivo || o.llegaralfin)
        return false;
    const vec3 p = e.p;
    const float hasta_destino = sim::distance(s.variable.destinos2, p);
    if (!(sim::to_int(hasta_destino) > 2 * e.colision)) return false;
    const bool en_contra = n.h < 0.0f && o.variable.tiempos >= 1;
    if (!(en_contra || sim::distance(o.variable.destinos2, p) < hasta_destino)) return false;
    const float hasta_amigo = sim::distance(o.variable.posiciones, p);
    if (!(hasta_amigo < hasta_destino ||
          hasta_amigo < sim::distance(o.variable.destinos2, o.variable.posiciones)))
        return false;
    return s.fila >= 0 && s.columna >= 0 && o.fila >= 0 && o.columna >= 0;
}

// A re-placed soldier and a friend of its division in its way trade formation slots.
void swap_slots(escaneo& e, const vecino& n) {
    if (!may_swap_slots(e, n)) return;
    soldado& s = e.s;
    soldado& o = *n.sold;
    std::swap(s.fila, o.fila);
    std::swap(s.columna, o.columna);
    std::swap(s.destinos3, o.destinos3);
    std::swap(s.destinos4, o.destinos4);
    std::swap(s.posbase, o.posbase);
    s.distadis = sim::distance_behind_centre(s, e.b.lider);
    o.distadis = sim::distance_behind_centre(o, e.b.lider);

    const vec3 destino_amigo = o.variable.destinos2;
    o.variable.destinos2 = s.variable.destinos2;
    soldados::start_leg(o, o.variable.destinos2, soldados::mov_plain);
    o.tiempomover = -1;
    o.variable.tiempos = 1;
    o.recolocar = true;
    o.targetdir = sim::unit(o.destinos - o.variable.posiciones);

    s.variable.destinos2 = destino_amigo;
    soldados::start_leg(s, destino_amigo, s.variable.tipomov);
    set_heading(e);
}

// Stuck friends ahead on both sides make the soldier stop.
void count_side(escaneo& e, vecino& n) {
    const soldadovar& o = n.sold->variable;
    if (!n.amigo || !n.a.below(cos60) || !may_count_on_a_side(e, o)) return;
    if (!o.luchando && !(n.h > 0.0f)) return;
    if (soldados::AngleDir(e.dir, n.hacia(), arriba) == 1) {
        ++e.derecha;
    } else {
        ++e.izquierda;
    }
    n.contado = true;
}

void note_blocker(escaneo& e, const vecino& n) {
    if (!(n.g < 0.0f)) return;
    if (e.dragon && !n.obstaculo()) return;
    if (e.r.bloqueo != -1 && !(n.g < e.r.huecobloqueo)) return;
    e.r.bloqueo = n.core->soy;
    e.r.huecobloqueo = n.g;
    e.r.posbloqueo = n.core->posiciones;
    e.r.bloqueoenemigo = !n.obstaculo() && !n.amigo;
}

void look_ahead(escaneo& e, vecino& n) {
    if (!n.delante()) return;
    if (!n.obstaculo()) {
        slow_charge(e, n);
        charge_into_enemy(e, n);
        take_enemy_ahead(e, n);
        note_stand_off_candidate(e, n);
        swap_slots(e, n);
        count_side(e, n);
    }
    note_blocker(e, n);
}

bool arriving(const escaneo& e) {
    const soldado& s = e.s;
    const vec3 p = e.p;
    return s.llegaralfin || sim::distance(s.destinos3, p) < e.colision ||
           (s.recolocar && sim::distance(s.variable.destinos2, p) < e.colision);
}

bool steps_aside(const escaneo& e, const vecino& n) {
    const soldado& s = e.s;
    const soldadovar& o = n.sold->variable;
    if (n.delante()) {
        if (s.variable.tipomov == soldados::mov_backing_off || o.tipomov == soldados::mov_backing_off) return false;
        const bool abre_paso = arriving(e) && !o.combate && !o.parado;
        const bool ya_lo_rodea = n.core->soy == s.soldp2 && !n.contado && !e.r.puedellegar;
        return abre_paso || ya_lo_rodea;
    }
    return s.variable.tipomov == soldados::mov_backing_off;
}

// An overlapped standing friend steps aside by the overlap to let the soldier pass.
void pass_friend(escaneo& e, const vecino& n) {
    if (n.obstaculo() || !n.amigo || !(n.g < 0.0f)) return;
    soldado& o = *n.sold;
    if (o.variable.tiempos != 0 || o.variable.carga || !steps_aside(e, n)) return;
    const bool atras = e.s.variable.tipomov == soldados::mov_backing_off;
    const vec3 p = o.variable.posiciones;
    soldados::start_leg(o, p - n.hacia() * n.g,
                        atras ? soldados::mov_backing_off : soldados::mov_steering);
    o.variable.tiempos = 1;
    o.variable.carga = false;
    o.fincarga = false;
    o.contadort = soldados::maxcontadort;
    o.soldp2 = e.s.variable.soy;
    o.variable.luchando = false;
    if (atras) o.velocidad = 1;
    if ((!o.variable.combate && p == o.destinos3) || o.llegaralfin) {
        o.variable.destinos2 = atras ? e.p : o.destinos;
        o.llegaralfin = true;
        o.fvelreal = o.variable.fijo->speed;
        if (!o.recolocar) {
            o.destinos3 = o.destinos;
            o.destinos4 = o.destinos3 / soldados::milfloat;
        }
    }
}

// Cleared when something crowds the soldier from behind or head-on and claims its spot.
void update_may_arrive(escaneo& e, const vecino& n) {
    if (!e.r.puedellegar || !(n.g < 0.0f)) return;
    const bool de_frente = !n.obstaculo() && n.sold->variable.tiempos == 1 && n.h < 0.0f;
    if (n.delante() && !de_frente) return;
    const soldado& s = e.s;
    bool reclama = n.obstaculo();
    if (!reclama) {
        const soldado& o = *n.sold;
        reclama = o.variable.tiempos == 0 ||
                  (!s.variable.combate && sim::distance(o.destinos3, s.destinos3) < e.colision) ||
                  (s.recolocar &&
                   sim::distance(o.variable.destinos2, s.variable.destinos2) < e.colision);
    }
    if (reclama) e.r.puedellegar = false;
}

void scan_cell(escaneo& e) {
    const soldadovar& v = e.s.variable;
    const soldados::celdaocupantes* celda = sim::usable_cell(
        e.b, soldados::contact_cell(v.posiciones.x), soldados::contact_cell(v.posiciones.z));
    if (celda == nullptr) return;
    for (const std::int32_t codigo : *celda) {
        if (codigo == soldados::libre) break;
        if (codigo == v.soy) continue;
        soldado* sold = nullptr;
        if (!soldados::is_obstacle_code(codigo)) {
            sold = sim::occupant_soldier(e.b, codigo);
            if (sold == nullptr) continue;
        }
        vecino n = measure(e, sold != nullptr ? sold->variable : e.b.occupant_core(codigo), sold);
        if (n.inerte) continue;
        push_away(e, n);
        look_ahead(e, n);
        if (!n.obstaculo()) pass_friend(e, n);
        update_may_arrive(e, n);
    }
}

void decide_stop(escaneo& e, bool llegada) {
    if (e.dragon) return;
    if (e.izquierda > 0 && e.derecha > 0) {
        e.r.debeparar = true;
        e.s.contadort = soldados::maxcontadort;
    }
    if (llegada) e.r.debeparar = true;
}

void enter_final_approach(escaneo& e, bool llegada) {
    soldado& s = e.s;
    if (e.r.puedellegar || s.variable.tipomov == soldados::mov_backing_off || llegada) return;
    const vec3 p = e.p;
    const bool en_su_sitio =
        (!s.variable.combate && sim::distance(s.destinos3, p) < e.colision) ||
        (s.recolocar && sim::distance(s.variable.destinos2, p) < e.colision);
    if (en_su_sitio) s.llegaralfin = true;
}

// In the final approach to its rival the rival itself is what the soldier runs into.
void fall_back_to_rival(escaneo& e) {
    soldado& s = e.s;
    if (e.r.bloqueo != -1 || s.variable.carga || !sim::has_rival(e.b, s)) return;
    if (s.soldp2 != s.rival) return;
    const soldadovar& rival = e.b.soldiers[s.rival].variable;
    if (!e.dragon) {
        // This gap depends on the rival alone, unlike the stand-off distance.
        const int margen = sim::is_large(rival.fijo->tipo) ? 1100 : 800;
        const int distancia = sim::to_int(sim::distance(rival.posiciones, e.p));
        e.r.bloqueo = s.rival;
        e.r.huecobloqueo = static_cast<float>(distancia - margen);
        e.r.posbloqueo = rival.posiciones;
        e.r.bloqueoenemigo = true;
    }
    if (e.candidato == -1) e.candidato = s.rival;
}

void engage_candidate(escaneo& e) {
    if (e.s.variable.carga || !sim::valid_soldier(e.b, e.candidato)) return;
    if (!e.b.engage_at_stand_off(e.s, e.b.soldiers[e.candidato])) return;
    e.r.empuje = {};
    e.r.empujado = false;
    e.r.bloqueo = -1;
    e.r.debeparar = false;
}

}  // namespace

int soldados::AngleDir(vec3 fwd, vec3 targetDir, vec3 up) {
    const float s = sim::dot(up, sim::cross(fwd, targetDir));
    if (s > 0.0f) return 1;
    if (s < 0.0f) return -1;
    return 0;
}

namespace sim {

resultado_contacto contact_scan(soldados& batalla, soldados::soldado& sold, bool llegada,
                                step_memo& memo) {
    const soldadovar& v = sold.variable;
    escaneo e{batalla, sold, memo, *v.fijo, v.posiciones, {}, {}};
    e.colision = v.fijo->colision;
    set_heading(e);
    e.k = batalla.recorrido.aceleracion;
    e.dragon = v.fijo->tipo == sim::troop::dragon;
    scan_cell(e);
    decide_stop(e, llegada);
    enter_final_approach(e, llegada);
    fall_back_to_rival(e);
    engage_candidate(e);
    return e.r;
}

}  // namespace sim
