#pragma once

#include "battle/sim/soldados.h"

// How a drawn soldier turns: the heading it wants, and the turn toward it that the
// simulation asked for (`girar`: -2 at once, -1 smoothly, above 0 the steps still to go).
namespace crowd {

// The heading a soldier wants, of unit length (zero when it has none). `desde` is where
// it looks from, in millimetres: its drawn position while visible, else its simulated
// one. `w0` is its division's turn blend.
soldados::vec3 wanted_heading(const soldados::soldado& s, int speed, soldados::vec3 desde,
                              float w0);

// The turn state of one soldier.
struct giro {
    soldados::vec3 rotacion;  // drawn heading
    int girar = 0;
    float rotavel = 0.0f;     // radians a frame
};

struct paso_giro {
    bool redibujar = false;  // the heading changed: the soldier is redrawn
    bool ultimo = false;     // the turn ended with this step
};

// One frame of the turn toward `targetdir`, spreading a smooth turn over `fingirar`
// frames.
paso_giro turn_step(giro& g, soldados::vec3 targetdir, int fingirar);

// The angle between two headings, radians; 0 when either has no direction.
float heading_angle(soldados::vec3 a, soldados::vec3 b);

// `desde` turned toward `hacia` by at most `radianes`.
soldados::vec3 rotate_towards(soldados::vec3 desde, soldados::vec3 hacia, float radianes);

}  // namespace crowd
