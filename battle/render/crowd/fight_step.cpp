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
#include <string_view>

namespace crowd {

namespace {

using soldado = soldados::soldado;

constexpr float altura_mano = 0.35f;   // an arrow leaves the bow this high
constexpr float altura_fuego = 0.5f;   // a wizard's fire this high
constexpr plat::vec3 boca_dragon{0.0f, 1.3f, 1.0f};  // a dragon's mouth, in its own frame

// Returns 0 when the state has no entry or its entry lies outside the base states. Callers must
// test for that before they divide by the result.
int clip_frames(const battle_drawing& d, const bake_set& set, int estado) {
    const auto it = d.asociacionlistas.find(estado);
    if (it == d.asociacionlistas.end() || it->second >= sim::estadosbase) return 0;
    return set.animaciones[static_cast<std::size_t>(it->second)].frames;
}

// During a transition this gives the state being blended into, so an attack on its way in already
// counts as an attack and is not started again.
int wanted_state(int estados) {
    return animation_index::is_transition(estados)
               ? animation_index::state_hash(animation_index::target(estados))
               : estados;
}

bool throws_at_range(int tipo) { return tipo == sim::troop::archers || tipo == sim::troop::wizards; }

// Without an animator the time reads 0, so a near soldier's attack does not count as over.
float controller_time(const turno& t) {
    const plat::animator* anim = t.sd.anim.get();
    return t.v.cerca && anim != nullptr ? anim->current_normalized_time() : 0.0f;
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
    v.cerca = t.v.cerca;
    v.visible = t.v.visibles;
    v.rival_visible = rival != nullptr && p.d.vistas[static_cast<std::size_t>(rival->variable.soy)].visibles;
    // With no rival this is false, which sends `fight_play` to its out-of-fight rule, where
    // nothing is thrown.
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
    // Two hits may be counted before the rest fall silent: the counter passes at 0 and 1, and
    // `play_hit` raises it each time.
    v.puede_sonar = p.d.sonidos && t.v.distan > 0.0f && t.v.distan < p.b.vista.distanciasonido &&
                    p.b.contadorsonidos6 <= 1;
    return v;
}

void play_hit(paso_frame& p, const turno& t) {
    static constexpr std::array<std::string_view, 4> golpes = {"soulSound", "soulSound1", "soulSound2",
                                                               "soulSound3"};
    // The low two bits choose among the four sounds, so the index stays within 0 to 3: a `parreal`
    // of 6 plays "soulSound2".
    p.d.play_one_shot(golpes[static_cast<std::size_t>(t.s.parreal & 3)],
                      heard_volume(p.b.vista.distanciasonido, t.v.distan));
    ++p.b.contadorsonidos6;
}

void loose_arrow(paso_frame& p, const turno& t, const soldado& rival) {
    const soldado& s = t.s;
    const soldier_drawing& sr = p.d.soldiers[static_cast<std::size_t>(rival.variable.soy)];
    // The arrow starts from the simulated position, but its direction is taken between the two
    // drawn bodies.
    const plat::vec3 desde = to_plat(s.posicionesimpbuena) + plat::vec3(0.0f, altura_mano, 0.0f);
    plat::vec3 hacia = to_plat(sr.posicionesimp) - to_plat(t.sd.posicionesimp);
    // The vertical part comes from the stored heights instead of the drawn points' own y.
    hacia.y = sr.altura - t.sd.altura;
    p.d.start_routine(p.d.flechacall(arrow_matrix(desde, hacia), rival.variable.soy));
    // Only the sound depends on sight, nearness and the counter; the arrow has already been
    // started.
    if (p.d.sonidos && t.v.visibles && t.v.cerca && p.b.contadorsonidos <= 1) {
        p.d.play_one_shot("arrowSound3", heard_volume(p.d.calidad.discerca, t.v.distan));
        ++p.b.contadorsonidos;
    }
}

// Creates the fire at the first throw and keeps it in `sd.fuego` for later ones. Returns null if
// the template is not found, and then no fire is shown though the shot still counts as spent.
plat::scene_object* fire_of(paso_frame& p, turno& t) {
    if (plat::scene_object* o = t.sd.fuego.get()) return o;
    const bool dragon = t.s.variable.fijo->tipo == sim::troop::dragon;
    const auto plantilla = p.d.engine().content().builtin<plat::object_template>(dragon ? "llamas" : "llamas2");
    if (!plantilla) return nullptr;
    plat::scene_object& o = p.d.engine().instantiate(plantilla->root());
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
    // Turning the mouth offset by `mira` keeps the fire at the dragon's mouth whichever way it
    // faces. A wizard's fire rises from its simulated position instead.
    const plat::vec3 pos = dragon ? to_plat(t.sd.posicionesimp) + mira * boca_dragon
                                  : b + plat::vec3(0.0f, altura_fuego, 0.0f);
    fuego->transform().set_position(pos);
    fuego->transform().set_rotation(mira);
    fuego->set_active(false);
    fuego->set_active(true);
    // Measured from the camera position that `refresh_view` last stored, not taken from `distan`.
    const bool cerca_camara =
        glm::distance(to_plat(p.d.poscamara), to_plat(t.sd.posicionesimp)) < p.d.calidad.discerca;
    if (p.d.sonidos && t.v.visibles && cerca_camara && p.b.contadorsonidos2 <= 1) {
        p.d.play_one_shot("arrowSound2", heard_volume(p.b.vista.distanciasonido, t.v.distan));
        ++p.b.contadorsonidos2;
    }
}

void launch(paso_frame& p, turno& t) {
    const soldado* rival = t.s.soldrival;
    if (rival == nullptr) return;
    if (t.s.variable.fijo->tipo == sim::troop::archers) {
        // Every other type that asks for a launch is a wizard or a dragon, because melee never
        // sets `lanza`.
        loose_arrow(p, t, *rival);
    } else {
        throw_fire(p, t, *rival);
    }
}

// Our flames burn until put out: a fire lasts as long as the attack that threw it.
void put_out_spent_fire(turno& t) {
    plat::scene_object* fuego = t.sd.fuego.get();
    if (fuego == nullptr || !fuego->active_self()) return;
    // Reading the wanted state puts the fire out as soon as a transition back to guard begins, not
    // when it ends.
    const int e = wanted_state(t.s.estados);
    if (e != soldados::attack && e != soldados::attackb) fuego->set_active(false);
}

}  // namespace

// Needs `dd`, `td` and `elegible` already set, so `open_division` calls it last among the
// division's values. The throw frame is the counter's place in the attack clip: with 40 frames and
// `contframe` at 95 it is 15, past the release frame.
void read_fight_clips(paso_frame& p, division_en_curso& dv) {
    const bake_set* set = dv.dd->baked;
    if (!dv.elegible || set == nullptr) return;
    const contadores_frame& c = p.e.contadores;
    const int n_ataque = clip_frames(p.d, *set, soldados::attack);
    const int n_ataque2 = clip_frames(p.d, *set, soldados::attackb);
    // While the counter stands still no clip can restart, so the wrap flags keep the values of the
    // freshly reset division.
    if (c.frametope) {
        dv.ataque_envuelto = n_ataque > 0 && wrapped(c.contframe, c.frameant, n_ataque);
        dv.ataque2_envuelto = n_ataque2 > 0 && wrapped(c.contframe, c.frameant, n_ataque2);
    }
    // Each ranged division throws on its own attack clip's frame.
    if (throws_at_range(dv.td->tipobueno) && n_ataque > 0) dv.frame_disparo = c.contframe % n_ataque;
}

void animate_fight(paso_frame& p, const division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    // Comes before the `luchando` test so that a soldier that has left the fight also loses its
    // fire.
    put_out_spent_fire(t);
    if (!s.variable.luchando) return;
    const vista_combate v = view_of(p, dv, t);
    const jugada_combate j = fight_play(v);
    // Written only on a real change: `v.estado` may be the target of a running transition, and
    // storing it every frame would cut that transition short.
    if (j.estado != v.estado) {
        s.estados = j.estado;
        if (t.v.cerca) s.activar = true;
    }
    if (j.ataqueanim != -1) s.ataqueanim = j.ataqueanim;
    // Stored every time, which is harmless when no rule acted because `fight_play` starts from the
    // old value.
    s.disparo = j.disparo;
    // A turn already under way is left alone; the snap is requested only when `girar` is 0.
    if (j.giro && s.girar == 0) s.girar = -2;
    if (j.golpe) play_hit(p, t);
    if (j.lanza) launch(p, t);
}

}  // namespace crowd
