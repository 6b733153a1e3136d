/*
 * Advances one arrow a frame at a time and keeps its drawing matrix current. The start distance
 * decides once between an arc and a straight shot, and each later frame goes to the matching
 * flight function until that returns false.
 */
#include "battle/render/effects/arrow_flight.h"

#include <algorithm>

namespace crowd {

namespace {

constexpr float arco_por_distancia = 0.1f;  // a long shot rises a tenth of its length

void turn_along(vuelo_flecha& v, plat::vec3 pos) {
    // The first turn has no earlier point to look from, so it uses the whole line of the shot.
    const plat::vec3 direccion = v.girada ? pos - v.girada_en : v.destino - v.salida;
    v.matriz = arrow_matrix(pos, direccion);
    v.girada = true;
    v.girada_en = pos;
}

// Replaces only the translation column, so the last rotation and scale stay.
void move_to(vuelo_flecha& v, plat::vec3 pos) { v.matriz[3] = plat::vec4(pos, 1.0f); }

bool fly_long(vuelo_flecha& v, float dt) {
    if (v.progreso >= 1.0f) {
        v.en_suelo += dt;
        return v.en_suelo <= segundos_en_suelo;
    }
    v.progreso = std::min(v.progreso + dt, 1.0f);
    const plat::vec3 pos = arc_point(v.salida, v.destino, v.altura_arco, v.progreso);
    // The first frame turns whatever the phase; starting at phase 2, the arrow turns on frames 1,
    // 2 and 5.
    if (!v.girada || v.fase == 0) {
        turn_along(v, pos);
    } else {
        move_to(v, pos);
    }
    v.fase = (v.fase + 1) % 3;
    return true;
}

bool fly_short(vuelo_flecha& v, float dt) {
    v.segundos += dt;
    // Also keeps a zero-length direction out of the normalize below.
    if (!(v.distancia > 0.0f)) return false;
    if (v.segundos > segundos_en_suelo) return false;
    const plat::vec3 pos = plat::vec3(v.matriz[3]) +
                           glm::normalize(v.destino - v.salida) * (velocidad_tiro_corto * dt);
    const float queda = glm::distance(pos, v.destino);
    // A step past the target may still end closer: from 0.4 away, a 0.6 step leaves 0.2, and the
    // next would leave 0.4, which ends the flight.
    if (queda > v.distancia) return false;
    v.distancia = queda;
    move_to(v, pos);
    return true;
}

}  // namespace

plat::quat arrow_model_turn() { return plat::euler_degrees({0.0f, 90.0f, 0.0f}); }

plat::mat4 arrow_matrix(plat::vec3 pos, plat::vec3 direccion) {
    return plat::trs(pos, plat::look_rotation(direccion) * arrow_model_turn(), plat::vec3(escala_flecha));
}

plat::vec3 arc_point(plat::vec3 s, plat::vec3 t, float h, float p) {
    // A parabola, 0 at both ends and h at the middle: with h 4, progress 0.25 gives 3.
    const float subida = h * (1.0f - 4.0f * (p - 0.5f) * (p - 0.5f));
    return s + (t - s) * p + plat::vec3(0.0f, subida, 0.0f);
}

vuelo_flecha start_flight(const plat::mat4& inicio, plat::vec3 apunte, plat::vec3 pecho, int fase) {
    vuelo_flecha v;
    v.salida = plat::vec3(inicio[3]);
    v.matriz = inicio;
    v.fase = fase;
    const float d = glm::distance(v.salida, apunte);
    v.largo = d > tiro_largo;
    if (v.largo) {
        v.destino = apunte;
        v.altura_arco = d * arco_por_distancia;
        return v;
    }
    v.destino = pecho;
    v.distancia = glm::distance(v.salida, pecho);
    v.matriz = arrow_matrix(v.salida, pecho - v.salida);
    return v;
}

bool fly(vuelo_flecha& v, float dt) { return v.largo ? fly_long(v, dt) : fly_short(v, dt); }

}  // namespace crowd
