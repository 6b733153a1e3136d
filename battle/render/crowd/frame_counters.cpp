/*
 * Counts summed frame time in 30ths of a second, so baked clips keep their pace at any frame rate.
 */
#include "battle/render/crowd/frame_counters.h"

#include <algorithm>
#include <cmath>

#include "battle/sim/detmath.h"

namespace crowd {

namespace {

constexpr float frames_por_segundo = 30.0f;
constexpr int frames_giro_minimos = 5;

}  // namespace

float capped_frame_time(float dt) { return std::min(dt, tope_dt); }

void advance_frame_counters(contadores_frame& c, float dt) {
    c.frameant = c.contframe;
    c.frametope = false;
    c.frame_tiempo += dt;
    // Times 30 rather than over 1/30: one second of frames then counts 30, not 29.
    c.contframe = static_cast<int>(c.frame_tiempo * frames_por_segundo);
    if (c.contframe != c.frameant) {
        c.frametope = true;
        c.contframe2 = c.contframe / 3;
    }
}

bool wrapped(int contframe, int frameant, int n, int desfase) {
    if (n <= 0) return false;
    // With 9 frames, going from 8 to 9 enters cycle 1 and counts; 9 to 10 does not.
    return (contframe + desfase) / n != (frameant + desfase) / n;
}

int turn_frames(float dt) {
    // A frame of 1/60 second gives 30 frames, while 1/4 second gives 2, raised to 5.
    const int f = sim::round_to_int(0.5f / dt);
    return f <= frames_giro_minimos ? frames_giro_minimos : f;
}

}  // namespace crowd
