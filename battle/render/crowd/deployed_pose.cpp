// Where deployment leaves a soldier for the drawing: its first drawn position and
// heading, and its shadow lying flat under it.

#include "battle/render/crowd/frame_walk.h"
#include "battle/sim/battle_setup.h"
#include "battle/sim/soldados.h"

namespace crowd {

namespace {

float shadow_scale(int tipo) {
    switch (tipo) {
        case 4: return 1.1f;
        case 9: return 1.5f;
        case 7: return 3.0f;
        default: return 0.7f;
    }
}

// The shadow lies flat: the body's rotation turned 90 degrees about x, then scaled.
plat::mat4 flat_shadow(float k, plat::vec3 en) {
    plat::mat4 m{1.0f};
    m[0] = {k, 0.0f, 0.0f, 0.0f};
    m[1] = {0.0f, 0.0f, k, 0.0f};
    m[2] = {0.0f, -k, 0.0f, 0.0f};
    m[3] = {en, 1.0f};
    return m;
}

}  // namespace

void place_deployed(const soldados& b, const soldados::soldado& s, soldier_drawing& sd) {
    sd.posicionesimp = s.posicionesimpbuena;
    sd.altura = s.posicionesimpbuena.y;
    sd.rotacion = sim::first_facing(b, s);
    sd.sombramatrix = flat_shadow(shadow_scale(s.variable.fijo->tipo), to_plat(sd.posicionesimp));
}

}  // namespace crowd
