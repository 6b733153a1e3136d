#pragma once

#include "platform/core/math.h"

// The flight of one archer's arrow, from the archer's hand to the ground by its target:
// a long shot flies an arc over one second of progress and lies where it landed for two
// seconds; a short one flies straight at its target until it stops getting closer. Only
// the picture: the hit was decided by the simulation.
namespace crowd {

inline constexpr float tiro_largo = 15.0f;       // beyond this the arrow flies an arc
inline constexpr float segundos_en_suelo = 2.0f;  // a landed arrow lies this long
inline constexpr float velocidad_tiro_corto = 30.0f;
inline constexpr float escala_flecha = 0.5f;

// The arrow mesh points along -x; this turn makes it point along +z, so a look rotation
// points it along its flight.
plat::quat arrow_model_turn();
// The matrix of an arrow at `pos` pointing along `direccion`.
plat::mat4 arrow_matrix(plat::vec3 pos, plat::vec3 direccion);

// Where a long shot from `s` to `t` with arc height `h` is at progress `p` (0 to 1).
plat::vec3 arc_point(plat::vec3 s, plat::vec3 t, float h, float p);

struct vuelo_flecha {
    plat::vec3 salida{0.0f};  // S
    plat::vec3 destino{0.0f};  // T, the aim point
    bool largo = false;
    float altura_arco = 0.0f;
    float progreso = 0.0f;        // long shots: 0 to 1
    float en_suelo = 0.0f;        // seconds lain after landing
    float segundos = 0.0f;        // short shots: seconds flown
    float distancia = 0.0f;       // short shots: distance left to the aim point
    int fase = 0;                 // long shots turn on frames where this is 0
    bool girada = false;          // turned at least once
    plat::vec3 girada_en{0.0f};   // where it was last turned
    plat::mat4 matriz{1.0f};
};

// A flight from the start matrix's point toward `apunte`, the target's simulated
// position moved by the aim's scatter and set at its ground height less 0.035; a short
// shot aims instead at `pecho`, the target's body. `fase` is the target's soldier number
// modulo 3, so arrows at one soldier turn on the same frames.
vuelo_flecha start_flight(const plat::mat4& inicio, plat::vec3 apunte, plat::vec3 pecho, int fase);

// One frame of flight; false once the arrow is gone. `matriz` is where it is drawn.
bool fly(vuelo_flecha& v, float dt);

}  // namespace crowd
