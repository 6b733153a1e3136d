/*
 * Decides, one soldier at a time, whether it guards, attacks, throws or sounds a hit, without
 * touching the battle itself. `fight_play` copies the shown state and `disparo` into the answer,
 * and one rule, chosen by whether the fight is active and then by troop type, changes what it
 * must. `disparo` links the frames: 0 leaves a shot or hit pending, and -1 stops it from happening
 * twice.
 */
#include "battle/render/crowd/fight_animation.h"

#include "battle/sim/game_codes.h"
#include "battle/sim/soldados.h"

#include <cmath>

namespace crowd {

namespace {

constexpr int antes_del_golpe = 20;         // ticks before a blow its attack may start
constexpr int antes_del_fuego = 40;         // the same for wizards and dragons
constexpr int despues_del_golpe = 7;        // ticks after a blow a resting fighter guards
constexpr float golpe_audible = 0.6f;       // share of the attack clip where the blow lands
constexpr float aliento_de_dragon = 0.4f;   // share of a near dragon's attack where fire leaves

bool attack_state(int e) { return e == soldados::attack || e == soldados::attackb; }

// A near soldier has its own clip time. The others share their division's baked clip, so their
// attack ends when that clip wraps, and only the clip matching their state counts.
bool attack_over(const vista_combate& v) {
    if (v.cerca) return v.normalizado >= 1.0f;
    return (v.estado == soldados::attack && v.ataque_envuelto) ||
           (v.estado == soldados::attackb && v.ataque2_envuelto);
}

bool shot_over(const vista_combate& v) { return v.cerca ? v.normalizado >= 1.0f : v.frametope; }

// A moving soldier, or one with `activar` set, fails this test and the one in `rest` too, so its
// state stays as it was.
bool in_active_fight(const vista_combate& v) {
    return v.combate && !v.moviendo && v.rival_vivo && !v.activar;
}

bool seen(const vista_combate& v) { return v.visible || v.rival_visible; }

// For a blow at tick 100 and a lead of 20 this holds from tick 81. The -1 test is needed because
// -21 would be below any battle clock.
bool blow_near(const vista_combate& v, int antes) {
    return v.tiempoataque != -1 && v.tiempoataque - antes < v.tiempo;
}

void guard(jugada_combate& j) { j.estado = soldados::combat1; }

// Rule 1: out of the fight, a soldier lets its attack end and then stands on guard.
void rest(const vista_combate& v, jugada_combate& j) {
    if (!v.rival_vivo && v.estado != soldados::combat1 && !attack_over(v)) return;
    // After a blow at tick 100 the guard begins at tick 108, unless the soldier moves or still
    // waits for its controller.
    if (v.tiempoataque + despues_del_golpe < v.tiempo && !v.moviendo && !v.activar) {
        guard(j);
        j.ataqueanim = soldados::combat1;
    }
}

void melee(const vista_combate& v, jugada_combate& j) {
    if (v.tiempoataque == -1) {
        if (attack_over(v) || !attack_state(v.estado)) guard(j);
        // The blow has passed, so a hit not yet sounded is dropped.
        if (v.disparo == 0) j.disparo = -1;
        j.giro = v.rival_tipo > sim::troop::spearmen;
        return;
    }
    const bool segundo = v.parreal == v.parsegundo;
    const bool en_limite = segundo ? v.ataque2_envuelto : v.ataque_envuelto;
    // A soldier on a baked clip waits for the clip to restart, or it would appear in mid-swing. A
    // near one starts at once.
    if (blow_near(v, antes_del_golpe) && !attack_state(v.estado) && (v.cerca || en_limite)) {
        j.estado = segundo ? soldados::attackb : soldados::attack;
        j.ataqueanim = j.estado;
        // Arms the hit sound, which the test below spends once the clip reaches 0.6.
        if (v.cerca) j.disparo = 0;
        return;
    }
    if (v.puede_sonar && v.disparo == 0 && v.cerca && attack_state(v.estado) &&
        v.normalizado >= golpe_audible) {
        j.golpe = true;
        j.disparo = -1;
    }
}

void shoot_when_drawn(const vista_combate& v, jugada_combate& j) {
    // Tests the state just chosen, not the old one, so an attack begun this frame can throw at
    // once if the clip is past frame 12.
    if (attack_state(j.estado) && j.disparo == 0 && v.frame_disparo > framelanzarflecha) {
        j.lanza = true;
        j.giro = true;
        j.disparo = -1;
    }
}

void archer(const vista_combate& v, jugada_combate& j) {
    // An archer out of sight need not wait for the clip to restart. It still gets here when its
    // rival is visible.
    const bool en_limite = !v.visible || v.ataque_envuelto;
    if (blow_near(v, antes_del_golpe) && !attack_state(v.estado) && v.disparo == 0 && en_limite) {
        j.estado = soldados::attack;
    } else if ((v.disparo == -1 && attack_over(v)) ||
               !(attack_state(v.estado) || v.estado == soldados::combat1)) {
        guard(j);
    }
    shoot_when_drawn(v, j);
}

void start_fire_or_guard(const vista_combate& v, jugada_combate& j, bool a_tiempo) {
    // Needs `disparo` at 0, and the ranged rules only ever set it to -1, so it must be reset
    // outside them before another attack can start.
    if (blow_near(v, antes_del_fuego) && !attack_state(v.estado) && v.disparo == 0 && a_tiempo) {
        j.estado = soldados::attack;
    } else if (v.disparo == -1 && shot_over(v)) {
        guard(j);
    }
}

void wizard(const vista_combate& v, jugada_combate& j) {
    start_fire_or_guard(v, j, v.frametope || !v.visible);
    shoot_when_drawn(v, j);
}

void dragon(const vista_combate& v, jugada_combate& j) {
    start_fire_or_guard(v, j, true);
    float entero = 0.0f;
    // Only the fraction of the normalized time counts: 2.45 gives 0.45, past the 0.4 mark. A
    // dragon without its own object breathes as soon as it attacks.
    const bool aliento = !v.cerca || std::modf(v.normalizado, &entero) > aliento_de_dragon;
    if (attack_state(j.estado) && j.disparo == 0 && aliento) {
        j.lanza = true;
        j.giro = true;
        j.disparo = -1;
    }
}

}  // namespace

jugada_combate fight_play(const vista_combate& v) {
    jugada_combate j;
    j.estado = v.estado;
    j.disparo = v.disparo;
    if (!in_active_fight(v)) {
        rest(v, j);
        return j;
    }
    if (!seen(v)) return j;
    switch (v.tipo) {
        case sim::troop::archers: archer(v, j); break;
        case sim::troop::wizards: wizard(v, j); break;
        case sim::troop::dragon: dragon(v, j); break;
        default: melee(v, j); break;
    }
    return j;
}

}  // namespace crowd
