// `ordenador`: one decision turn of the computer opponent for the slot it commands. The
// divisions are examined from the highest index down; each may get one order, then the
// king follows its escort or, threatened, withdraws behind a guard that turns on the
// threat. Every draw comes from the opponent's own generator; what it decides reaches the
// battle only as orders.
#include <optional>

#include "battle/control/opponent/battle_draws.h"
#include "battle/control/opponent/computer_opponent.h"
#include "battle/control/opponent/opponent_search.h"
#include "battle/session/battle_session.h"
#include "battle/control/orders/order_sink.h"
#include "battle/sim/division_run.h"
#include "platform/core/log.h"

namespace {

using vec3 = sim::vec3;
using division = soldados::tipo_division;
using control::troop_class;

constexpr int first_draw_to_act = 81;       // of [1, 100): 19 turns in 99 act
constexpr int second_draw_to_keep = 91;     // of [1, 100), only while `movertodos` is clear
constexpr float ranged_reach = 120.0f;      // a ranged target this near is attacked
constexpr float ranged_step = 30.0f;        // ranged divisions close in by this much
constexpr float spearmen_step = 40.0f;
constexpr float spearmen_hold = 50.0f;      // spearmen this near the enemy hold their ground
constexpr float others_reach = 100.0f;      // from the destination point
constexpr float others_step = 50.0f;
constexpr float threat_reach = 150.0f;      // an enemy this near the king threatens it
constexpr vec3 opponent_move_origin{3.0f, 0.0f, 0.0f};

// A guard of the king: a computer division whose reference soldier was seen this turn.
struct guardia {
    int division = -1;
    vec3 posicion;
    bool existe() const { return division >= 0; }
};

// The memory of one turn.
struct turno {
    control::computer_opponent& c;
    const soldados& b;
    control::order_sink& ordenes;
    control::battle_draws& azar;
    int rey = 0;  // the computer's king division, 0 while unseen
    guardia primera{};  // the first two divisions seen after the escort
    guardia segunda{};
    vec3 escolta{};  // the escort's reference soldier, zero while unseen
    int amenaza = -1;
    vec3 amenaza_posicion{};
};

bool is_zero(vec3 v) { return v == vec3{}; }

// P + paso x the unit vector from P towards Q, on the ground.
vec3 step_towards(vec3 p, vec3 q, float paso) {
    const vec3 destino = p + sim::unit(q - p) * paso;
    return {destino.x, 0.0f, destino.z};
}

sim::typed_order move_order(const division& d, vec3 destino) {
    sim::typed_order o;
    o.kind = sim::order_kind::move;
    o.tocado = d.soldado;
    o.punto = {destino.x, 0.0f, destino.z};
    o.origen = opponent_move_origin;
    return o;
}

sim::typed_order attack_order(const division& d, const division& objetivo, vec3 en) {
    sim::typed_order o;
    o.kind = sim::order_kind::attack;
    o.tocado = d.soldado2;
    o.punto = {en.x, 0.0f, en.z};
    o.objetivo = objetivo.soldado;
    return o;
}

void send(turno& t, const sim::typed_order& orden) { t.ordenes.send_now(orden, t.c.playerenemigo); }

// A division's chosen action; with `movertodos` clear a second draw may drop it.
void carry_out(turno& t, const sim::typed_order& orden) {
    if (!t.c.movertodos && t.azar.range(1, 100) < second_draw_to_keep) return;
    send(t, orden);
}

bool computer_division(const turno& t, const division& d) {
    return d.player == t.c.playerenemigo && d.soldados > 0;
}

// A leader engaged or on the move holds its division back, except in hard mode.
bool free_to_act(const turno& t, const division& d) {
    if (t.c.mododificil) return true;
    if (!sim::valid_soldier(t.b, d.soldado)) return false;
    const soldados::soldadovar& lider = t.b.soldiers[d.soldado].variable;
    return !lider.combate && lider.tiempos == 0;
}

const division* division_at(const turno& t, int indice) {
    if (indice < 0 || indice >= static_cast<int>(t.b.divisioneslista.size())) return nullptr;
    return &t.b.divisioneslista[indice];
}

vec3 reference_of(const turno& t, const division& d) { return control::reference_position(t.b, d); }

// Closes in on the nearest enemy, or attacks it once within reach of its own soldiers.
void play_ranged(turno& t, const division& d) {
    if (d.divisione != -1) return;
    const vec3 r = reference_of(t, d);
    const division* e = division_at(t, t.c.buscarenemigo(r, t.c.playerenemigo));
    if (e == nullptr) return;
    const vec3 q = reference_of(t, *e);
    if (sim::distance(q, r) > ranged_reach) {
        carry_out(t, move_order(d, step_towards(d.punto, q, ranged_step)));
    } else {
        carry_out(t, attack_order(d, *e, q));
    }
}

// Attacks a ranged enemy within reach, else closes in on the nearest enemy unless it is
// already close.
void play_spearmen(turno& t, const division& d) {
    if (d.divisione != -1) return;
    const vec3 r = reference_of(t, d);
    if (const division* a = division_at(t, t.c.buscaraenemigo(r, t.c.playerenemigo))) {
        const vec3 qa = reference_of(t, *a);
        if (!(sim::distance(qa, r) > ranged_reach)) {
            carry_out(t, attack_order(d, *a, qa));
            return;
        }
    }
    const division* e = division_at(t, t.c.buscarenemigo(r, t.c.playerenemigo));
    if (e == nullptr) return;
    const vec3 q = reference_of(t, *e);
    if (sim::distance(q, r) < spearmen_hold) return;
    carry_out(t, move_order(d, step_towards(d.punto, q, spearmen_step)));
}

// A ranged enemy within reach is the target, else the nearest enemy: attacked once near
// the division's destination, else closed in on.
void play_others(turno& t, const division& d) {
    if (d.soyrey || d.divisione != -1) return;
    // The generator moves on as it always has, though the value is not used.
    t.azar.range(0.0f, 10.0f);
    const vec3 r = reference_of(t, d);
    const division* objetivo = division_at(t, t.c.buscaraenemigo(r, t.c.playerenemigo));
    if (objetivo != nullptr && sim::distance(reference_of(t, *objetivo), r) > ranged_reach) {
        objetivo = nullptr;
    }
    if (objetivo == nullptr) objetivo = division_at(t, t.c.buscarenemigo(r, t.c.playerenemigo));
    if (objetivo == nullptr) return;
    const vec3 q = reference_of(t, *objetivo);
    if (sim::distance(q, d.punto) > others_reach) {
        carry_out(t, move_order(d, step_towards(d.punto, q, others_step)));
    } else {
        carry_out(t, attack_order(d, *objetivo, q));
    }
}

void play_division(turno& t, const division& d) {
    switch (control::troop_class_of(control::leader_type(t.b, d))) {
        case troop_class::ranged: play_ranged(t, d); break;
        case troop_class::spearmen: play_spearmen(t, d); break;
        case troop_class::others: play_others(t, d); break;
    }
}

// While there is no escort the first free division met becomes it; the next two seen this
// turn are the guards the king may withdraw to.
void note_guards(turno& t, const division& d, int i) {
    if (t.c.divreypro == -1) t.c.divreypro = i;
    if (i == t.c.divreypro) {
        t.escolta = reference_of(t, d);
    } else if (!t.primera.existe()) {
        t.primera = {i, reference_of(t, d)};
    } else if (!t.segunda.existe()) {
        t.segunda = {i, reference_of(t, d)};
    }
    if (d.soyrey) t.rey = i;
}

// The lowest-index division of any slot but the commanded one, kings aside, whose leader
// is near the king's leader: whoever commands the computer's side, its enemies threaten.
void find_threat(turno& t) {
    const vec3 rey = control::leader_position(t.b, t.b.divisioneslista[t.rey]);
    for (int i = control::opponent_division_end(t.b, t.c.sesion->Playerss) - 1; i >= 1; --i) {
        const division& d = t.b.divisioneslista[i];
        if (d.player == t.c.playerenemigo || d.soldados <= 0 || d.soyrey) continue;
        const vec3 lider = control::leader_position(t.b, d);
        if (sim::distance(lider, rey) < threat_reach) {
            t.amenaza = i;
            t.amenaza_posicion = lider;
        }
    }
}

// The king withdraws to the guard and that guard and the escort turn on the threat; the
// guard becomes the new escort.
void withdraw_to(turno& t, const guardia& g) {
    const division& rey = t.b.divisioneslista[t.rey];
    const division& amenaza = t.b.divisioneslista[t.amenaza];
    send(t, move_order(rey, g.posicion));
    send(t, attack_order(t.b.divisioneslista[g.division], amenaza, g.posicion));
    if (const division* escolta = division_at(t, t.c.divreypro)) {
        send(t, attack_order(*escolta, amenaza, g.posicion));
    }
    t.c.divreypro = g.division;
}

void guard_king(turno& t) {
    if (t.rey <= 0) return;
    find_threat(t);
    if (t.amenaza < 0) {
        if (!is_zero(t.escolta)) send(t, move_order(t.b.divisioneslista[t.rey], t.escolta));
        return;
    }
    // Online the king does not answer a threat. A guard not seen this turn stands at the
    // zero point, and its distance is measured from there.
    if (!t.c.sesion->jugar) return;
    const float d_primera = sim::distance(t.amenaza_posicion, t.primera.posicion);
    const float d_segunda = sim::distance(t.amenaza_posicion, t.segunda.posicion);
    if (t.primera.existe() && d_segunda < d_primera) {
        withdraw_to(t, t.primera);
    } else if (!is_zero(t.segunda.posicion)) {
        withdraw_to(t, t.segunda);
    }
}

void examine_divisions(turno& t) {
    for (int i = control::opponent_division_end(t.b, t.c.sesion->Playerss) - 1; i >= 1; --i) {
        const division& d = t.b.divisioneslista[i];
        if (!computer_division(t, d) || !free_to_act(t, d)) continue;
        play_division(t, d);
        note_guards(t, d, i);
    }
}

}  // namespace

namespace control {

void computer_opponent::ordenador() {
    if (batalla == nullptr || sesion == nullptr || ordenes == nullptr) {
        plat::log_error("computer opponent idle: it serves no battle");
        return;
    }
    std::optional<generator_draws> propio;
    if (sorteos == nullptr) propio.emplace(azar);
    battle_draws& sorteo = sorteos != nullptr ? *sorteos : *propio;

    if (sorteo.range(1, 100) < first_draw_to_act) return;
    turno t{*this, *batalla, *ordenes, sorteo, 0, {}, {}, {}, -1, {}};
    examine_divisions(t);
    guard_king(t);
}

}  // namespace control
