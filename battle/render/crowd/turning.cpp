/*
 * Chooses where a soldier should face and brings its drawn heading there over one or more frames.
 * The wanted heading comes from a target point picked by whether the soldier moves, fights or
 * stands, flattened to the ground plane. A turn step then works through the request held in the
 * caller's turn state, which carries the rate and remaining steps from frame to frame.
 */
#include "battle/render/crowd/turning.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace crowd {

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;

plat::vec3 to_plat(vec3 v) { return {v.x, v.y, v.z}; }
vec3 from_plat(plat::vec3 v) { return {v.x, v.y, v.z}; }

bool has_direction(vec3 v) { return sim::length_squared(v) > 1e-10f; }

vec3 rival_position(const soldado& s) { return s.soldrival->variable.posiciones; }

bool fights_rival(const soldado& s) { return s.variable.luchando && s.soldrival != nullptr; }

// A leg that bends or steers blends its direction into the heading it had, more of it
// the faster it goes.
vec3 blended(const soldado& s, int speed, vec3 desde, float w0) {
    const vec3 n = sim::unit(s.destinos - desde);
    const float rapidez = static_cast<float>(s.fvelreal) / (3.0f * static_cast<float>(speed));
    // The weight grows with speed and stops at w0: with speed 4, fvelreal 6 and w0 0.4, rapidez is
    // 0.5 and w is 0.2.
    const float w = std::min(w0, w0 * rapidez);
    return n * w + s.targetdir * (1.0f - w);
}

vec3 moving_target(const soldado& s, int speed, vec3 desde, float w0) {
    const int tipomov = s.variable.tipomov;
    if (tipomov == soldados::mov_backing_off && (!s.variable.luchando || s.recolocar)) {
        return s.destinos3 - desde;
    }
    if (tipomov <= soldados::mov_plain) return s.variable.destinos2 - desde;
    // A fighter backing off gets past the first test only when recolocar is clear; without a rival
    // it falls through to the blend.
    if (fights_rival(s) && tipomov == soldados::mov_backing_off) return rival_position(s) - desde;
    return blended(s, speed, desde, w0);
}

vec3 standing_target(const soldado& s, vec3 desde) {
    if (fights_rival(s)) return rival_position(s) - desde;
    if (!s.variable.parado) return s.puntomedio - desde;
    return s.destinos3 - desde;
}

}  // namespace

vec3 wanted_heading(const soldado& s, int speed, vec3 desde, float w0) {
    desde.y = 0.0f;  // soldiers stay upright whatever the ground does
    const vec3 v = s.variable.tiempos > 0 ? moving_target(s, speed, desde, w0)
                                          : standing_target(s, desde);
    // Targets carry their own height, so the vertical part is dropped again before scaling to unit
    // length.
    return sim::unit(vec3{v.x, 0.0f, v.z});
}

float heading_angle(vec3 a, vec3 b) {
    if (!has_direction(a) || !has_direction(b)) return 0.0f;
    const float c = sim::dot(a, b) / std::sqrt(sim::length_squared(a) * sim::length_squared(b));
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return std::acos(std::clamp(c, -1.0f, 1.0f));
}

vec3 rotate_towards(vec3 desde, vec3 hacia, float radianes) {
    const float angulo = heading_angle(desde, hacia);
    // Taking the target itself avoids overshooting, and also covers a heading without direction,
    // whose angle counts as 0.
    if (angulo <= radianes) return sim::unit(hacia);
    plat::vec3 eje = glm::cross(to_plat(desde), to_plat(hacia));
    // Opposite headings have no plane of their own: turn about the vertical.
    if (glm::dot(eje, eje) < 1e-12f) eje = plat::world_up;
    const plat::quat giro = glm::angleAxis(radianes, glm::normalize(eje));
    return from_plat(glm::normalize(giro * to_plat(desde)));
}

paso_giro turn_step(giro& g, vec3 targetdir, int fingirar) {
    paso_giro paso;
    const bool con_rumbo = has_direction(targetdir);
    if (g.girar == -2) {
        g.rotavel = heading_angle(g.rotacion, targetdir);
        if (con_rumbo) g.rotacion = targetdir;
        g.girar = 0;
        paso.redibujar = true;
        paso.ultimo = true;
        return paso;
    }
    if (g.girar == -1) {
        // The rate is set once, and the first step follows in this same call: 1.5 radians over 10
        // frames gives 0.15 a frame.
        g.rotavel = heading_angle(g.rotacion, targetdir) / static_cast<float>(fingirar);
        // With no target direction, a single step ends the request and leaves the heading alone.
        g.girar = con_rumbo ? fingirar : 1;
    }
    if (g.girar > 0) {
        if (con_rumbo) g.rotacion = rotate_towards(g.rotacion, targetdir, g.rotavel);
        --g.girar;
        paso.redibujar = true;
        paso.ultimo = g.girar == 0;
    }
    return paso;
}

}  // namespace crowd
