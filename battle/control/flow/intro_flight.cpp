/*
 * Flies the camera from its current pose to a point 25 units ahead and 10 above the ground there,
 * then hands over to play. camara::intro starts the routine, in which one eased fraction per frame
 * drives position, rotation and height together. Once that fraction passes 1 and a short settle
 * has run, the end pose is stored on the camera before finintro is called on the flow.
 */
#include <algorithm>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/flow/intro_motion.h"
#include "battle/sim/soldados.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"

namespace {

constexpr float flight_forward = 25.0f;
constexpr float flight_height = 10.0f;
constexpr float flight_seconds = 5.0f;
constexpr float pitch_start = 10.0f;
// The playing pitch at the height the flight ends at: 10 / 3.9 + 26.
constexpr float pitch_end = 28.564102f;
constexpr float settle_seconds = 0.5f;

// Both heights follow the flight: the gestures' own and the one the frame step reads.
void set_height(camara& c, float posyc) {
    c.posyc = posyc;
}

plat::routine final_flight(camara& c) {
    c.startMoving = true;
    plat::transform& t = c.transform();
    const plat::vec3 desde = t.position();
    const float yaw_desde = plat::to_euler_degrees(t.rotation()).y;
    plat::vec3 hasta = desde + t.forward() * flight_forward;
    // This replaces the height that the forward vector gave, so a tilted start cannot tilt the
    // flight: over ground at 3 it ends at 13.
    hasta.y = c.ground_height(hasta.x, hasta.z) + flight_height;
    const float inicio = c.engine().time().time();
    float tt = 0.0f;
    while (!(tt > 1.0f)) {
        const float ahora = c.engine().time().time();
        tt = control::chase_fraction(tt, c.engine().time().delta_time(), ahora - inicio,
                                     1.0f / flight_seconds);
        // tt ends slightly above 1, so the clamp makes the last step land exactly on `hasta`.
        const float f = std::clamp(tt, 0.0f, 1.0f);
        const plat::vec3 p = desde + (hasta - desde) * f;
        t.set_position(p);
        t.set_rotation(control::camera_rotation(pitch_start + (pitch_end - pitch_start) * f,
                                                control::lerp_angle(yaw_desde, c.posrcaux, f)));
        set_height(c, p.y - c.ground_height(p.x, p.z));
        co_await plat::next_frame{};
    }
    co_await plat::wait_seconds(settle_seconds);
    c.startMoving = false;
    c.camaraposicionbuena = t.position();
    c.camararotacionbuena = t.rotation();
    if (c.flujo != nullptr) c.flujo->finintro();
}

}  // namespace

void camara::intro() { start_routine(final_flight(*this)); }
