#pragma once

#include "battle/render/crowd/instance_lists.h"

// Level-of-detail bands: the distances of a division's bands, which band a visible soldier
// is drawn in, and the per-division drawing values read from its troop type. The troop
// type is the division's `tipobueno`: after loading, `tipo` holds the formation code.
namespace crowd {

// The level-of-detail distances of the quality setting (`configurarcalidad`), world
// units, the near ones as the frame step has shrunk or grown them: near distances of
// ordinary troops and of cavalry and large troops, their limits, the touch-pick
// distances, and the farthest a near band reaches.
struct distancias_calidad {
    float discerca = 10.0f;
    float discercac = 15.0f;
    int discercamax = 10;
    int discercacmax = 15;
    int discerca2 = 25;
    int discerca2c = 35;
    int maxcerca = 20;
};

// A division's near (N), far (F), touch-pick (T) and very far (V) distances, world units.
struct distancias_banda {
    float cerca = 0.0f;
    float lejos = 0.0f;
    float toque = 0.0f;
    float muylejos = 0.0f;
};

distancias_banda band_distances(int tipobueno, const distancias_calidad& q);

// The baked band of a visible soldier of an eligible division at `distan` from the camera
// centre: middle up to F, far up to V, very far beyond.
banda band_at(float distan, const distancias_banda& d);

// Degrees taken off the pitch of every instance rotation: the models are authored lying
// down on a child turned -90 degrees, except the giants of factions 1, 4 and 8.
float model_tilt(int tipobueno, int fraccion);

// How many pooled animated objects a division keeps: a quarter of its living soldiers,
// at most 20.
int pool_limit(int vivos);

// How much of a moving soldier's new heading the wanted heading takes at full speed:
// cavalry turn with their heading, the rest blend half of it in.
float turn_blend(int tipobueno);

}  // namespace crowd
