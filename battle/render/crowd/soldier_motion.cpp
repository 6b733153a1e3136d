// Steps 15 to 18 of the frame step: the ground under a soldier, where it is drawn, its
// near controller, how it turns, and the matrices its lists and shadow take.

#include "battle/render/crowd/frame_walk.h"
#include "battle/render/crowd/turning.h"

#include <algorithm>

namespace crowd {

namespace {

using soldado = soldados::soldado;
using vec3 = soldados::vec3;

constexpr float sobre_suelo = 0.07f;  // soldiers stand this far above the ground mesh
constexpr float velocidad_quieto = 0.3f;
// Running speeds as multiples of the soldier's base speed: at this multiple the run animation
// plays at full rate, before variation.
constexpr float carrera_caballo = 2.5f;
constexpr float carrera = 3.0f;

bool walks(int estado) { return estado == soldados::walk || estado == soldados::walk2; }
bool runs(int estado) { return estado == soldados::run || estado == soldados::charge; }
bool stands_still(int estado) { return estado == soldados::entrada || estado == soldados::combat1; }

// A standing soldier that stopped walking keeps the walk until it is drawn where it stands.
bool needs_update(const turno& t) {
    // A soldier that just turned near needs its controller set up even without a pending state
    // request, so this test precedes activar.
    const soldado& s = t.s;
    if (t.recien_cerca) return true;
    if (!s.activar) return false;
    const bool llega = s.variable.tiempos == 0 && !s.variable.luchando &&
                       walks(t.sd.estadosant) && stands_still(s.estados);
    return !llega || at_simulated(t.sd.posicionesimp, s.posicionesimpbuena);
}

// Spreads the terrain lookups over frames. With conframe at 4, a visible soldier that needs
// nothing sooner is sampled when contadorframe2 is 0, 4, 8 and so on; hidden ones use their own
// counter and interval.
bool height_due(const paso_frame& p, const turno& t) {
    const soldado& s = t.s;
    if (t.recien_visible || t.v.cerca || t.actualizar) return true;
    return t.v.visibles ? p.e.contadorframe2 % s.conframe == 0 : p.e.contadorframe3 % s.conframe2 == 0;
}

// The height goes into the simulated position too, because follow_simulated aims at that position.
// Running this first lets the drawn soldier head for the new ground height in the same frame.
void ground(paso_frame& p, turno& t) {
    const plat::terrain* terreno = p.d.terreno.get();
    if (terreno == nullptr || !height_due(p, t)) return;
    soldado& s = t.s;
    t.sd.altura = terreno->height_at(s.posicionesimpbuena.x, s.posicionesimpbuena.z) + sobre_suelo;
    s.posicionesimpbuena.y = t.sd.altura;
}

// Speed is divided by milfloat to match the scale of the drawn positions; turn multiplies by it to
// go the other way. movido is set only if the position really changed, which later decides whether
// the near object is touched.
void follow_simulated(paso_frame& p, turno& t) {
    soldado& s = t.s;
    seguimiento seg;
    seg.p = t.sd.posicionesimp;
    seg.b = s.posicionesimpbuena;
    seg.b2 = s.posicionesimpbuena2;
    seg.v = static_cast<float>(s.variable.fijo->speed) / soldados::milfloat;
    seg.recien_visible = t.recien_visible;
    seg.visible = t.v.visibles;
    seg.de_pie = s.variable.tiempos == 0;
    seg.necesita_actualizar = t.actualizar;
    const vec3 antes = t.sd.posicionesimp;
    t.sd.posicionesimp = follow(seg, p.pasos);
    t.movido = !(t.sd.posicionesimp == antes);
}

// A walker with speed 100 and real speed 50 plays at 0.5 plus variation; on foot, a runner needs
// 300 to reach full rate. The cap applies before the variation is added, so the result can exceed
// 1.
float gait_speed(const soldado& s, float variacion) {
    const float speed = static_cast<float>(s.variable.fijo->speed);
    const float real = static_cast<float>(s.fvelreal);
    if (walks(s.estados)) return std::min(1.0f, real / speed) + variacion;
    const float zancada = sim::is_cavalry(s.variable.fijo->tipo) ? carrera_caballo : carrera;
    if (runs(s.estados)) return std::min(1.0f, real / (speed * zancada)) + variacion;
    return 1.0f;
}

// Derived from the soldier's number, so it stays the same from call to call: soldier 37 with
// divisor 20 gets 0.35. It keeps neighbours from stepping in unison.
float variation(const soldado& s, float divisor) {
    return static_cast<float>(s.variable.soy % 10) / divisor;
}

// The baked pose the soldier was drawn in, so its controller takes over seamlessly.
float baked_phase(const paso_frame& p, const division_en_curso& dv, const soldado& s) {
    // Gives a fraction of the clip, or -1 when the division has no baked set or the state has no
    // base clip. With contframe 50 and 40 frames, the pose is frame 10, so 0.25.
    const bake_set* set = dv.dd->baked;
    const auto it = p.d.asociacionlistas.find(s.estados);
    if (set == nullptr || it == p.d.asociacionlistas.end() || it->second >= sim::estadosbase) {
        return -1.0f;
    }
    const int n = set->animaciones[static_cast<std::size_t>(it->second)].frames;
    return static_cast<float>(p.e.contadores.contframe % n) / static_cast<float>(n);
}

// Step 17.
void drive_near_controller(paso_frame& p, const division_en_curso& dv, turno& t) {
    // A controller that just came into use is played directly into its state, while one already
    // running gets a trigger so it can blend. estadosant is updated only after Operar_animator,
    // which reads the old value to reset its trigger.
    soldado& s = t.s;
    plat::animator* anim = t.sd.anim.get();
    if (!t.v.cerca || anim == nullptr) return;
    const int soy = s.variable.soy;
    if (t.actualizar || t.recien_visible) {
        if (t.recien_cerca && dv.elegible) {
            p.d.Operar_animator(soy, false, baked_phase(p, dv, s));
        } else if (t.recien_visible || t.recien_cerca) {
            p.d.Operar_animator(soy, false, -1.0f);
        } else {
            p.d.Operar_animator(soy, true, 0.0f);
        }
        t.sd.estadosant = s.estados;
        anim->set_speed(gait_speed(s, variation(s, 20.0f)));
    } else if (p.tiempo_cambio) {
        anim->set_speed(gait_speed(s, variation(s, 50.0f)));
    }
    // Standing, it eases into its place at a slower pace.
    const bool asentandose = t.movido && !at_simulated(t.sd.posicionesimp, s.posicionesimpbuena);
    if (!t.actualizar && s.variable.tiempos == 0 && stands_still(s.estados) && asentandose) {
        anim->set_speed(velocidad_quieto);
    }
}

// Only -1, -2 and positive values of girar ask for a turn. cercagirar skips the staggering by
// conframe2.
bool turn_due(const paso_frame& p, const soldado& s) {
    if (s.girar != -2 && s.girar != -1 && s.girar <= 0) return false;
    return s.cercagirar || p.e.contadorframe3 % s.conframe2 == 0;
}

// Step 18.
void turn(paso_frame& p, const division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    if (!turn_due(p, s)) return;
    // A visible soldier turns from where it is drawn, scaled up to simulation units; a hidden one
    // from its simulated position.
    const vec3 desde = t.v.visibles ? t.sd.posicionesimp * soldados::milfloat : s.variable.posiciones;
    s.targetdir = wanted_heading(s, s.variable.fijo->speed, desde, dv.w0);
    // turn_step works on a copy of the turning state, so all three values must be written back for
    // the turn to continue next time.
    giro g{t.sd.rotacion, s.girar, t.sd.rotavel};
    const paso_giro paso = turn_step(g, s.targetdir, p.e.fingirar);
    t.sd.rotacion = g.rotacion;
    s.girar = g.girar;
    t.sd.rotavel = g.rotavel;
    t.girado = paso.redibujar;
}

// A newly near object is placed even if the soldier stood still, since it was positioned before
// this frame's movement and turn.
void place_near_object(const turno& t) {
    plat::scene_object* o = t.sd.objeto.get();
    if (o == nullptr || !(t.movido || t.girado || t.recien_cerca)) return;
    o->transform().set_position(to_plat(t.sd.posicionesimp));
    o->transform().set_rotation(plat::look_rotation(to_plat(t.sd.rotacion)));
}

}  // namespace

// actualizar is worked out once, before activar may be cleared, and the height, following and
// controller steps all read it. Turning comes after following because it starts from the new drawn
// position, and the object is placed last to take both results.
void move_drawn(paso_frame& p, const division_en_curso& dv, turno& t) {
    soldado& s = t.s;
    t.actualizar = needs_update(t);
    // A settled soldier skips the terrain lookup and the following, so movido stays false, but it
    // can still turn.
    const bool quieto = !t.recien_visible && !t.actualizar &&
                        at_simulated(t.sd.posicionesimp, s.posicionesimpbuena);
    if (!quieto) {
        ground(p, t);
        follow_simulated(p, t);
    }
    drive_near_controller(p, dv, t);
    // A near soldier's request is served once its controller took it; a baked one's by
    // its list. A hidden soldier keeps it: it places the soldier when it stands.
    if (t.v.cerca ? t.actualizar : t.v.visibles) s.activar = false;
    turn(p, dv, t);
    place_near_object(t);
}

}  // namespace crowd
