// Where the walk hands a dead soldier over, once: it leaves the bands, the shadow list and
// the touch pick, its fire goes out, a fire kill leaves the ground burning, and its body
// goes to the death it is drawn with. A soldier with an animated object (near, or of a
// division without a baked death) plays its death on that object; the others join the
// baked dying group whose clip began last. A body out of view simply goes, but for the
// death that decided the battle.

#include "battle/render/crowd/death_groups.h"
#include "battle/render/crowd/frame_walk.h"
#include "battle/sim/game_codes.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"

namespace crowd {

namespace {

using soldado = soldados::soldado;

constexpr float arde_suelo = 1.5f;        // seconds a fire kill leaves the ground burning
constexpr float sobre_cuerpo = 0.5f;
constexpr float golpe_de_pie = 0.3f;     // a standing soldier falls after this
constexpr float golpe_de_gigante = 0.7f;  // struck by a giant

bool killed_by_fire(const soldado& s) { return sim::breathes_fire(s.rival); }

void burn_ground(paso_frame& p, const turno& t) {
    plat::engine& e = p.d.engine();
    const auto plantilla = e.content().builtin<plat::object_template>("incendio");
    if (!plantilla) return;
    const soldado& s = t.s;
    const plat::vec3 en{s.posicionesimpbuena.x, t.sd.altura + sobre_cuerpo, s.posicionesimpbuena.z};
    plat::scene_object& fuego = e.instantiate(plantilla->root(), en, plat::look_rotation(to_plat(t.sd.rotacion)));
    e.destroy(fuego, arde_suelo);
}

void put_out_fire(const turno& t) {
    if (plat::scene_object* fuego = t.sd.fuego.get()) fuego->set_active(false);
}

// The delay a death routine starts with: none for a soldier cut down on the move.
float fall_delay(const soldado& s) {
    if (s.variable.tiempos > 0) return 0.0f;
    return s.rival == sim::troop::giant ? golpe_de_gigante : golpe_de_pie;
}

void die_animated(paso_frame& p, const soldado& s) {
    if (sim::is_large(s.variable.fijo->tipo)) {
        p.d.start_routine(p.d.LateCallespecial(s.variable.soy));
    } else {
        p.d.start_routine(p.d.LateCall(s.variable.soy, fall_delay(s)));
    }
}

// A body of a division without a baked death takes an animated object where it stood.
void give_body_an_object(paso_frame& p, division_en_curso& dv, turno& t) {
    take_near_object(p, dv, t);
    if (plat::animator* anim = t.sd.anim.get()) anim->play(soldados::combat1);
}

void leave_lists(paso_frame& p, division_en_curso& dv, turno& t) {
    keep_listed(dv.dd->listas, p.e.posiciones, t.sd.listado, lugar{}, false, {});
    t.sd.listado = {};
    keep_shadow(dv.dd->listas, p.e.posiciones, t.sd.sombra, false, false, {});
    t.sd.sombra = false;
}

void remove_objects(turno& t) {
    if (plat::scene_object* o = t.sd.objeto.get()) {
        if (plat::engine* e = o->engine()) e->destroy(*o);
    }
    t.sd.objeto = {};
    t.sd.anim = {};
}

void show_body(paso_frame& p, division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    if (t.v.cerca) {
        die_animated(p, s);
        return;
    }
    const bake_set* set = dv.dd->baked;
    if (set == nullptr || set->dframes <= 0) {
        give_body_an_object(p, dv, t);
        die_animated(p, s);
        return;
    }
    const int grupo = death_group(set->dframes, p.e.contadores.contframe);
    dying_list(dv.dd->listas, grupo).push_back(instance_matrix(t.sd.posicionesimp, t.sd.rotacion, dv.inclinacion));
}

}  // namespace

void hand_over_death(paso_frame& p, division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    leave_touch_pick(p.d, s);
    leave_lists(p, dv, t);
    if (killed_by_fire(s) && t.v.visibles) burn_ground(p, t);
    if (sim::breathes_fire(s.variable.fijo->tipo)) put_out_fire(t);
    // The death that decided the battle is shown wherever it fell: the results film it.
    const bool decisiva = p.b.decidida && p.b.muertedecisiva == s.variable.soy;
    if (t.v.visibles || decisiva) {
        show_body(p, dv, t);
    } else {
        s.estados = soldados::death;
        remove_objects(t);
    }
    // The view forgets the body at once; its death routine remembers it was seen.
    t.sd.visto_al_morir = t.v.visibles;
    t.v.visibles = t.v.cerca = false;
    t.sd.precerca = t.sd.lejos = t.sd.muylejos = false;
    t.sd.procesarmuerte = true;
}

}  // namespace crowd
