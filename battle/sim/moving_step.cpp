#include <algorithm>

#include "battle/sim/contact_scan.h"
#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "battle/sim/slot_geometry.h"
#include "battle/sim/steering.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;
using soldadovar = soldados::soldadovar;

constexpr float lejos_del_rival = 15000.0f;   // beyond it a rival no longer hurries anyone
constexpr float alcance_carga = 5000.0f;      // a charge starts and ends this near
constexpr float cierre_rival = 4999.0f;       // closing on the rival
constexpr float largo_carga = 15000.0f;
constexpr float freno_recolocar = 2000.0f;
constexpr int velocidad_lenta = 13;           // below it a moving soldier looks idle

const soldadovar* rival_core(const soldados& b, const soldado& s) {
    return sim::has_rival(b, s) ? &b.soldiers[s.rival].variable : nullptr;
}

float distance_to_rival(const soldados& b, const soldado& s) {
    return sim::distance(b.soldiers[s.rival].variable.posiciones, s.variable.posiciones);
}

enum class encuentro { nada, enemigo_tomado, amigo_cargando };

// What a look into the cells ahead compares with, fixed for the look: it ends as soon
// as the rival changes.
struct mirada_adelante {
    bool con_rival = false;
    float hasta_rival = 0.0f;  // distance to the current rival
};

// One occupant of a cell just ahead: a live enemy nearer than the rival becomes
// the rival; a charging friend of the division is noted while the soldier has a rival.
// Only cavalry charge, so any other friend is passed over by its tag, its record unread.
encuentro meet_on_the_way(soldados& b, soldado& s, const mirada_adelante& m,
                          std::int32_t codigo) {
    if (codigo == s.variable.soy || !sim::valid_soldier(b, codigo)) return encuentro::nada;
    if (b.tagged_friend(codigo, s.variable.fijo->player) &&
        (!m.con_rival || (b.soldier_tags[static_cast<std::size_t>(codigo)] &
                          soldados::tag_cavalry) == 0)) {
        return encuentro::nada;
    }
    soldado* o = &b.soldiers[static_cast<std::size_t>(codigo)];
    if (soldados::is_live_enemy(s, *o)) {
        const bool mejor =
            !m.con_rival ||
            (o->variable.soy != s.rival &&
             sim::distance(o->variable.posiciones, s.variable.posiciones) < m.hasta_rival);
        return mejor && b.take_rival(s, *o) ? encuentro::enemigo_tomado : encuentro::nada;
    }
    const bool cargando = m.con_rival && o->variable.carga &&
                          o->variable.fijo->division == s.variable.fijo->division;
    return cargando ? encuentro::amigo_cargando : encuentro::nada;
}

// Enemies met on the way: the cells 800 and 2400 mm ahead. Returns whether a charging friend
// of the division was met there.
bool pick_up_on_the_way(soldados& b, soldado& s, sim::step_memo& memo) {
    soldadovar& v = s.variable;
    if (v.carga || s.llegaralfin || s.recolocar) return false;
    mirada_adelante m;
    m.con_rival = sim::has_rival(b, s);
    if (m.con_rival) m.hasta_rival = memo.rival_distance(b, s);
    const vec3 dir = memo.direction(s);
    for (const float adelante : {800.0f, 2400.0f}) {
        const vec3 q = v.posiciones + dir * adelante;
        const soldados::celdaocupantes* celda =
            sim::usable_cell(b, soldados::contact_cell(q.x), soldados::contact_cell(q.z));
        if (celda == nullptr) continue;
        for (const std::int32_t codigo : *celda) {
            if (codigo == soldados::libre) break;
            const encuentro e = meet_on_the_way(b, s, m, codigo);
            if (e != encuentro::nada) return e == encuentro::amigo_cargando;
        }
    }
    return false;
}

vec3 clamped_rounded(const soldados& b, vec3 t) {
    return {sim::round_half_even(sim::field_clamp(b, t.x)), 0.0f,
            sim::round_half_even(sim::field_clamp(b, t.z))};
}

// Cavalry close to its rival, or behind a charging friend, charges when fast.
void start_charge(soldados& b, soldado& s, bool amigo_cargando, sim::step_memo& memo) {
    soldadovar& v = s.variable;
    if (!sim::is_cavalry(v.fijo->tipo) || v.carga || s.fincarga || v.tipomov == soldados::mov_backing_off || s.recolocar) return;
    const soldadovar* rival = rival_core(b, s);
    if (rival == nullptr) return;
    const bool cerca = rival->vivo && memo.rival_distance(b, s) < alcance_carga;
    if (!(amigo_cargando || cerca) || s.fvelreal <= 2 * v.fijo->speed) return;
    v.carga = true;
    s.fincarga = true;
    const vec3 p = v.posiciones;
    v.destinos2 = clamped_rounded(b, p + memo.direction(s) * largo_carga);
    soldados::start_leg(s, v.destinos2, soldados::mov_plain);
    s.tiempomover = -1;
}

// A soldier near its rival heads for the stand-off point. Returns the final
// approach flag of this tick.
bool close_on_rival(soldados& b, soldado& s, sim::step_memo& memo) {
    soldadovar& v = s.variable;
    if (v.tipomov == soldados::mov_backing_off || v.carga || s.fincarga || s.recolocar) return false;
    const soldadovar* rival = rival_core(b, s);
    if (rival == nullptr) return false;
    const vec3 p = v.posiciones;
    const vec3 r = rival->posiciones;
    const float distancia = memo.rival_distance(b, s);
    if (!(distancia < cierre_rival)) return false;
    const int separacion = sim::stand_off(v.fijo->tipo, rival->fijo->tipo);
    const vec3 w = sim::unit(r - p);
    const float sf = static_cast<float>(separacion);
    v.destinos2 = {sim::round_half_even(r.x - w.x * sf), 0.0f,
                   sim::round_half_even(r.z - w.z * sf)};
    soldados::start_leg(s, v.destinos2, soldados::mov_plain);
    bool llegada = false;
    if (distancia < sf) {
        v.destinos2 = r;
        s.soldp2 = s.rival;
        llegada = true;
    } else if (sim::is_ranged(v.fijo->tipo) &&
               distancia < static_cast<float>(v.fijo->distancia)) {
        llegada = true;
    }
    s.targetdir = memo.direction(s);
    return llegada;
}

// In the final approach the soldier keeps pressing past a crowded destination.
void press_on(soldado& s) {
    soldadovar& v = s.variable;
    const vec3 p = v.posiciones;
    const int colision = v.fijo->colision;
    if (!s.llegaralfin || !(sim::to_int(sim::distance(v.destinos2, p)) < colision)) return;
    const vec3 t = p + sim::unit(v.destinos2 - p) * static_cast<float>(10 * colision);
    v.destinos2 = {sim::round_half_even(t.x), 0.0f, sim::round_half_even(t.z)};
    if (!s.recolocar) {
        s.destinos3 = v.destinos2;
        s.destinos4 = s.destinos3 / soldados::milfloat;
    }
    soldados::start_leg(s, v.destinos2, soldados::mov_plain);
}

// A straggler runs to catch up; forced base speed wears off.
void note_straggling(soldado& s) {
    s.dispersion = s.distadis > s.variable.fijo->colision;
    if (s.contadort > 0) --s.contadort;
}

int speed_factor(const soldados& b, const soldado& s, sim::step_memo& memo) {
    const soldadovar& v = s.variable;
    const vec3 p = v.posiciones;
    if (s.fincarga || s.tiempomover != -1 || s.contadort > 0) return 1;
    if (sim::has_rival(b, s) && !s.recolocar && memo.rival_distance(b, s) < lejos_del_rival) {
        return 3;
    }
    if ((s.recolocar && sim::distance(v.destinos2, p) < freno_recolocar) ||
        (!v.combate && sim::distance(s.destinos3, p) < static_cast<float>(b.frenard3))) {
        return 1;
    }
    if (s.distadis > -v.fijo->colision) return s.dispersion ? 3 : 2;
    return 1;
}

// The wanted speed.
void choose_speed(const soldados& b, soldado& s, sim::step_memo& memo) {
    const soldadovar& v = s.variable;
    const int speed = v.fijo->speed;
    if (v.tipomov == soldados::mov_backing_off) {
        if (s.sumavelocidad == 0) s.fvel = speed * s.velocidad;
        return;
    }
    if (v.carga) {
        if (sim::distance(v.destinos2, v.posiciones) < alcance_carga) {
            s.velocidad = 1;
            s.fvel = speed;
        }
        return;
    }
    s.velocidad = speed_factor(b, s, memo);
    s.fvel = speed * s.velocidad;
}

// The first tick of a leg sets its heading; a sharp turn costs at most half the speed.
void start_leg(const soldados& b, soldado& s) {
    const int speed = s.variable.fijo->speed;
    if (s.variable.parado) {
        s.variable.parado = false;
        s.velocidad = 1;
        s.fvelreal = 0;
    }
    b.request_leg_turn(s, s.variable.tipomov == soldados::mov_plain);
    const vec3 nuevo = sim::unit(s.destinos - s.salidas);
    if (s.fvelreal > speed / 2) {
        const float giro = sim::dot(s.normal, nuevo) * static_cast<float>(s.fvel);
        const int c = std::max(speed / 2, sim::round_to_int(giro));
        s.fvelreal = std::min(s.fvelreal, std::max(c, s.fvelreal - speed / 2));
    }
    s.normal = nuevo;
    s.sumavelocidad = 1;
}

void accelerate(const soldados& b, soldado& s) {
    if (s.fvelreal < s.fvel) {
        s.fvelreal = std::min(s.fvelreal + b.recorrido.aceleracion, s.fvel);
    } else if (s.fvelreal > s.fvel) {
        s.fvelreal = std::max(s.fvelreal - soldados::frenar, s.fvel);
    }
    if (s.variable.carga && s.fvelreal <= s.variable.fijo->speed) s.variable.carga = false;
}

// The step along the leg, landing on its end rather than overshooting it.
void take_step(soldados& b, soldado& s) {
    soldadovar& v = s.variable;
    if (s.sumavelocidad == 0) start_leg(b, s);
    accelerate(b, s);
    const vec3 p = v.posiciones;
    vec3 nueva = p + s.normal * static_cast<float>(s.fvelreal);
    // Landing on the leg end catches an overshoot; a soldier brought to a halt (no speed
    // left, e.g. after trampling) stays where it is instead of jumping there.
    const bool se_pasa = !(sim::distance(nueva, s.destinos) < sim::distance(p, s.destinos));
    if (s.fvelreal > 0 && se_pasa) {
        const bool casi_al_final =
            sim::distance(s.destinos, v.destinos2) < static_cast<float>(v.fijo->speed);
        if (!v.combate && casi_al_final) s.destinos = v.destinos2;
        nueva = s.destinos;
    }
    v.posiciones = nueva;
    s.posicionesimpbuena2 = s.posicionesimpbuena;
    // The drawn height is the drawing's: it follows the ground under the new point.
    s.posicionesimpbuena = {nueva.x / soldados::milfloat, s.posicionesimpbuena.y,
                            nueva.z / soldados::milfloat};
}

void arrive(soldados& b, soldado& s) {
    soldadovar& v = s.variable;
    const vec3 p = v.posiciones;
    s.velocidad = 1;
    s.fvelreal = 0;
    b.request_state(s, v.combate ? soldados::combat1 : soldados::entrada);
    v.tiempos = 0;
    s.sumavelocidad = 0;
    s.contadort = soldados::maxcontadort;
    soldados::set_turn_request(s);
    if (s.llegaralfin) {
        s.destinos = p;
        v.destinos2 = p;
        s.llegaralfin = false;
        if (!s.recolocar) {
            s.destinos3 = p;
            s.destinos4 = p / soldados::milfloat;
        }
    }
    s.recolocar = false;
    v.parado = false;
    v.carga = false;
    s.fincarga = false;
    v.tipomov = soldados::mov_plain;
}

// Arrival, or the next leg once the leg end is reached.
void arrive_or_go_on(soldados& b, soldado& s, bool puedellegar) {
    soldadovar& v = s.variable;
    const vec3 p = v.posiciones;
    const bool en_su_sitio =
        p == s.destinos && p == v.destinos2 && (s.recolocar || p == s.destinos3);
    if ((s.llegaralfin && puedellegar) || en_su_sitio) {
        arrive(b, s);
        return;
    }
    if (!(p == s.destinos) || v.parado) return;
    const soldados::tipo_division* d = sim::division_of(b, s);
    if (d == nullptr) return;
    b.movesoldado(s, d->mododivision, d->recolocar, b.lider.centro, b.lider.destino,
                  d->divisione);
}

bool rival_near(const soldados& b, const soldado& s) {
    return sim::has_rival(b, s) && distance_to_rival(b, s) < lejos_del_rival;
}

// The walking or running state to show while moving.
void animate_moving(soldados& b, soldado& s) {
    const bool contra_rival = sim::has_rival(b, s) && (s.variable.carga || rival_near(b, s));
    int estado;
    if (s.fvelreal < velocidad_lenta) {
        estado = contra_rival ? soldados::combat1 : soldados::entrada;
    } else if (s.fvelreal <= s.variable.fijo->speed) {
        estado = contra_rival ? soldados::walk2 : soldados::walk;
    } else {
        estado = contra_rival ? soldados::charge : soldados::run;
    }
    b.request_moving_state(s, estado);
}

void choose_standing_state(soldados& b, soldado& s) {
    b.request_standing_state(s, rival_near(b, s) ? soldados::combat1 : soldados::entrada);
}

void come_to_stand(soldados& b, soldado& s) {
    choose_standing_state(b, s);
    s.variable.carga = false;
    s.posicionesimpbuena2 = s.posicionesimpbuena;
}

}  // namespace

void soldados::move_step(soldado& sold) {
    soldadovar& v = sold.variable;
    sim::step_memo memo;
    const bool amigo_cargando = pick_up_on_the_way(*this, sold, memo);
    start_charge(*this, sold, amigo_cargando, memo);
    const bool llegada = close_on_rival(*this, sold, memo);
    press_on(sold);
    note_straggling(sold);
    const sim::resultado_contacto contacto = sim::contact_scan(*this, sold, llegada, memo);
    sim::steer(*this, sold, contacto, memo);
    if (v.tiempos != 0) {
        choose_speed(*this, sold, memo);
        take_step(*this, sold);
        arrive_or_go_on(*this, sold, contacto.puedellegar);
    }
    if (v.tiempos == 0) {
        come_to_stand(*this, sold);
    } else {
        animate_moving(*this, sold);
    }
    update_footprint(v);
}

void soldados::out_of_reach_step(soldado& sold) {
    soldadovar& v = sold.variable;
    if (v.parado) look_around(sold);
    if (v.luchando) {
        v.luchando = false;
        sold.destinos = v.posiciones;
        sold.salidas = v.posiciones;
        sold.sumavelocidad = 0;
        v.tiempos = 0;
        sold.recolocar = false;
    }
    choose_standing_state(*this, sold);
}
