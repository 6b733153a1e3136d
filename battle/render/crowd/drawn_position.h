#pragma once

#include "battle/sim/soldados.h"

// Where a soldier is drawn: the drawn position P follows the simulated position B (and
// B2, the one a tick earlier) smoothly, so soldiers glide between ticks.
namespace crowd {

// The frame's steps, from the capped frame time: s1 is the frame time in ticks' worth of
// movement (a tick third is `multtdconst` seconds), s2 a tenth more for stragglers, `half`
// the distance within which a standing soldier snaps to B, `ease` the share of the gap
// closed by easing.
struct pasos_frame {
    float dt = 0.0f;
    float s1 = 0.0f;
    float s2 = 0.0f;
    float half = 0.0f;
    float ease = 0.0f;
};
pasos_frame frame_steps(float dt);

struct seguimiento {
    soldados::vec3 p;   // drawn position, world units
    soldados::vec3 b;   // latest simulated position, world units, y on the ground
    soldados::vec3 b2;  // the simulated position one tick earlier
    float v = 0.0f;     // the division's marching speed, world units a tick
    bool recien_visible = false;
    bool visible = false;
    bool de_pie = false;              // standing (`tiempos` 0)
    bool necesita_actualizar = false;  // its animation needs an update this frame
};

// P is within 1e-5 of B.
bool at_simulated(soldados::vec3 p, soldados::vec3 b);

// The drawn position after this frame.
soldados::vec3 follow(const seguimiento& s, const pasos_frame& f);

}  // namespace crowd
