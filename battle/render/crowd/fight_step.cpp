// The fight rules in the walk: a fighting soldier's shown state follows its blows, and an
// archer's arrow or a wizard's or dragon's fire leaves at the frame its attack clip
// throws it. Each division's clips are read once, at its first soldier.

#include "battle/render/crowd/animation_tables.h"
#include "battle/render/effects/arrow_flight.h"
#include "battle/render/crowd/fight_animation.h"
#include "battle/render/crowd/frame_walk.h"
#include "battle/render/effects/one_shot_sound.h"
#include "battle/sim/game_codes.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"

#include <array>
#include <bit>
#include <string_view>

namespace crowd {

namespace {

using soldado = soldados::soldado;

constexpr float altura_mano = 0.35f;   // an arrow leaves the bow this high
constexpr float altura_fuego = 0.5f;   // a wizard's fire this high
constexpr plat::vec3 boca_dragon{0.0f, 1.3f, 1.0f};  // a dragon's mouth, in its own frame

int clip_frames(const soldados& b, const bake_set& set, int estado) {
    const auto it = b.asociacionlistas.find(estado);
    if (it == b.asociacionlistas.end() || it->second >= soldados::estadosbase) return 0;
    return set.animaciones[static_cast<std::size_t>(it->second)].frames;
}

int wanted_state(int estados) {
    return animation_index::is_transition(estados)
               ? animation_index::state_hash(animation_index::target(estados))
               : estados;
}

bool throws_at_range(int tipo) { return tipo == sim::troop::archers || tipo == sim::troop::wizards; }

float controller_time(const turno& t) {
    const plat::animator* anim = t.sd.anim.get();
    return t.s.cerca && anim != nullptr ? anim->current_normalized_time() : 0.0f;
}

vista_combate view_of(const paso_frame& p, const division_en_curso& dv, const turno& t) {
    const soldado& s = t.s;
    const soldado* rival = s.soldrival;
    vista_combate v;
    v.tipo = s.variable.fijo->tipo;
    v.estado = wanted_state(s.estados);
    v.tiempoataque = s.tiempoataque;
    v.tiempo = p.b.tiempo;
    v.disparo = s.disparo;
    v.cerca = s.cerca;
    v.visible = s.visibles;
    v.rival_visible = rival != nullptr && rival->visibles;
    v.rival_vivo = rival != nullptr && rival->variable.vivo;
    v.rival_tipo = rival != nullptr && rival->variable.fijo ? rival->variable.fijo->tipo : 0;
    v.combate = s.variable.combate;
    v.moviendo = s.variable.tiempos >= 1;
    v.activar = s.activar;
    v.parreal = s.parreal;
    v.parsegundo = p.b.parsegundo;
    v.ataque_envuelto = dv.ataque_envuelto;
    v.ataque2_envuelto = dv.ataque2_envuelto;
    v.frametope = p.e.contadores.frametope;
    v.frame_disparo = dv.frame_disparo;
    v.normalizado = controller_time(t);
    v.puede_sonar = p.b.sonidos && s.distan > 0.0f && s.distan < p.b.distanciasonido &&
                    p.b.contadorsonidos6 <= 1;
    return v;
}

void play_hit(soldados& b, const soldado& s) {
    static constexpr std::array<std::string_view, 4> golpes = {"soulSound", "soulSound1", "soulSound2",
                                                               "soulSound3"};
    play_one_shot(b, golpes[static_cast<std::size_t>(s.parreal & 3)], heard_volume(b.distanciasonido, s.distan));
    ++b.contadorsonidos6;
}

void loose_arrow(paso_frame& p, const soldado& s, const soldado& rival) {
    const plat::vec3 desde = to_plat(s.posicionesimpbuena) + plat::vec3(0.0f, altura_mano, 0.0f);
    plat::vec3 hacia = to_plat(rival.posicionesimp) - to_plat(s.posicionesimp);
    hacia.y = rival.altura - s.altura;
    const plat::mat4 m = arrow_matrix(desde, hacia);
    p.b.start_routine(p.b.flechacall(std::bit_cast<soldados::mat4>(m), rival.variable.soy));
    if (p.b.sonidos && s.visibles && s.cerca && p.b.contadorsonidos <= 1) {
        play_one_shot(p.b, "arrowSound3", heard_volume(p.b.discerca, s.distan));
        ++p.b.contadorsonidos;
    }
}

plat::scene_object* fire_of(paso_frame& p, turno& t) {
    if (plat::scene_object* o = t.sd.fuego.get()) return o;
    const bool dragon = t.s.variable.fijo->tipo == sim::troop::dragon;
    const auto plantilla = p.b.engine().content().builtin<plat::object_template>(dragon ? "llamas" : "llamas2");
    if (!plantilla) return nullptr;
    plat::scene_object& o = p.b.engine().instantiate(plantilla->root());
    t.sd.fuego = o;
    return &o;
}

// Hidden and shown again, a fire starts anew from a spark.
void throw_fire(paso_frame& p, turno& t, const soldado& rival) {
    const soldado& s = t.s;
    plat::scene_object* fuego = fire_of(p, t);
    if (fuego == nullptr) return;
    const plat::vec3 b = to_plat(s.posicionesimpbuena);
    const plat::quat mira = plat::look_rotation(to_plat(rival.posicionesimpbuena) - b);
    const bool dragon = s.variable.fijo->tipo == sim::troop::dragon;
    const plat::vec3 pos = dragon ? to_plat(s.posicionesimp) + mira * boca_dragon
                                  : b + plat::vec3(0.0f, altura_fuego, 0.0f);
    fuego->transform().set_position(pos);
    fuego->transform().set_rotation(mira);
    fuego->set_active(false);
    fuego->set_active(true);
    const bool cerca_camara = glm::distance(to_plat(p.b.poscamara), to_plat(s.posicionesimp)) < p.b.discerca;
    if (p.b.sonidos && s.visibles && cerca_camara && p.b.contadorsonidos2 <= 1) {
        play_one_shot(p.b, "arrowSound2", heard_volume(p.b.distanciasonido, s.distan));
        ++p.b.contadorsonidos2;
    }
}

void launch(paso_frame& p, turno& t) {
    const soldado* rival = t.s.soldrival;
    if (rival == nullptr) return;
    if (t.s.variable.fijo->tipo == sim::troop::archers) {
        loose_arrow(p, t.s, *rival);
    } else {
        throw_fire(p, t, *rival);
    }
}

// Our flames burn until put out: a fire lasts as long as the attack that threw it.
void put_out_spent_fire(turno& t) {
    plat::scene_object* fuego = t.sd.fuego.get();
    if (fuego == nullptr || !fuego->active_self()) return;
    const int e = wanted_state(t.s.estados);
    if (e != soldados::attack && e != soldados::attackb) fuego->set_active(false);
}

}  // namespace

void read_fight_clips(paso_frame& p, division_en_curso& dv) {
    const bake_set* set = dv.dd->baked;
    if (!dv.elegible || set == nullptr) return;
    const contadores_frame& c = p.e.contadores;
    const int n_ataque = clip_frames(p.b, *set, soldados::attack);
    const int n_ataque2 = clip_frames(p.b, *set, soldados::attackb);
    if (c.frametope) {
        dv.ataque_envuelto = n_ataque > 0 && wrapped(c.contframe, c.frameant, n_ataque);
        dv.ataque2_envuelto = n_ataque2 > 0 && wrapped(c.contframe, c.frameant, n_ataque2);
    }
    // Each ranged division throws on its own attack clip's frame.
    if (throws_at_range(dv.td->tipobueno) && n_ataque > 0) dv.frame_disparo = c.contframe % n_ataque;
}

void animate_fight(paso_frame& p, const division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    put_out_spent_fire(t);
    if (!s.variable.luchando) return;
    const vista_combate v = view_of(p, dv, t);
    const jugada_combate j = fight_play(v);
    if (j.estado != v.estado) {
        s.estados = j.estado;
        if (s.cerca) s.activar = true;
    }
    if (j.ataqueanim != -1) s.ataqueanim = j.ataqueanim;
    s.disparo = j.disparo;
    if (j.giro && s.girar == 0) s.girar = -2;
    if (j.golpe) play_hit(p.b, s);
    if (j.lanza) launch(p, t);
}

}  // namespace crowd
