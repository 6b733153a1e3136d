// Calculate: two fingers pinch the camera's height and twist its yaw about the ground
// point under the screen centre; the camera keeps its height over the ground below it.
#include <algorithm>
#include <cmath>

#include "battle/control/camera/camara.h"
#include "battle/control/camera/gesture_rules.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace {

constexpr float degrees_per_radian = 57.29578f;
constexpr float pinchTurnRatio = 1.5707964f;  // degrees of yaw target per degree of twist
constexpr float pinchRatio = 0.2f;            // height per pixel of pinch
constexpr float minPinchDistance = 0.5f;
// Pixels of pinch per degree of twist a frame needs to zoom.
constexpr float first_frame_gate = 11.0f;
constexpr float after_zoom_gate = 2.0f;
constexpr float steady_gate = 40.0f;

bool moved(const plat::touch& t) { return t.phase == plat::touch_phase::moved; }

// The signed turn from `antes` to `ahora`, in (-180, 180].
float signed_turn(float antes, float ahora) {
    float d = std::fmod(ahora - antes, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d > 180.0f ? d - 360.0f : d;
}

}  // namespace

namespace control {

two_finger_reading read_two_fingers(const plat::touch& a, const plat::touch& b,
                                    bool primermovimiento, bool mismomovimiento) {
    two_finger_reading r;
    const plat::vec2 antes_a = a.position - a.delta_position;
    const plat::vec2 antes_b = b.position - b.delta_position;
    r.pinchDistance = glm::distance(a.position, b.position);
    r.pinchDistanceDelta = r.pinchDistance - glm::distance(antes_a, antes_b);
    r.turnAngle = camara::Angle(a.position, b.position);
    r.turnAngleDelta = signed_turn(camara::Angle(antes_a, antes_b), r.turnAngle);

    const float puerta = primermovimiento ? first_frame_gate
                         : mismomovimiento ? after_zoom_gate
                                           : steady_gate;
    if (std::abs(r.turnAngleDelta) * puerta > std::abs(r.pinchDistanceDelta) ||
        std::abs(r.pinchDistanceDelta) <= minPinchDistance) {
        r.pinchDistanceDelta = 0.0f;
        r.pinchDistance = 0.0f;
    } else {
        r.pinchDistanceDelta *= pinchRatio;
        r.zoomed = true;
    }
    if (r.turnAngleDelta == 0.0f || std::isnan(r.turnAngleDelta)) {
        r.turnAngle = 0.0f;
        r.turnAngleDelta = 0.0f;
    } else {
        r.turnAngleDelta *= pinchTurnRatio;
    }
    return r;
}

}  // namespace control

float camara::Angle(plat::vec2 pos1, plat::vec2 pos2) {
    const plat::vec2 d = pos2 - pos1;
    const float largo = glm::length(d);
    if (largo < 1e-15f) return 0.0f;
    const float grados = std::acos(std::clamp(d.x / largo, -1.0f, 1.0f)) * degrees_per_radian;
    return d.y < 0.0f ? 360.0f - grados : grados;
}

void camara::Calculate() {
    if (toques->touch_count() != 2) return;
    toucha = toques->get_touch(0);
    touchb = toques->get_touch(1);
    if (!moved(toucha) && !moved(touchb)) {
        primermovimiento = true;
    } else {
        const control::two_finger_reading r =
            control::read_two_fingers(toucha, touchb, primermovimiento, mismomovimiento);
        if (r.zoomed) posyc2 = std::clamp(posyc2 - r.pinchDistanceDelta, alturaminima, alturamaxima);
        posrc2 -= r.turnAngleDelta;
        mismomovimiento = r.zoomed;
        primermovimiento = false;
    }
    orbit_follow();
    sample_orbit_centre();
}

// Height and yaw ease toward their targets; the camera orbits the centre at the distance
// it stands from it and keeps its height over the ground below.
void camara::orbit_follow() {
    follow_height();
    const float h = ground_height(camaraposicionbuena.x, camaraposicionbuena.z);
    const float radio = glm::distance(
        plat::vec3{camaraposicionbuena.x, h + posyc, camaraposicionbuena.z}, orbitPosition);
    posrc += (posrc2 - posrc) * seguir;
    rotation = plat::euler_degrees({posrxc, posrc, 0.0f});
    const plat::vec3 p = orbitPosition + rotation * plat::vec3{0.0f, 0.0f, -radio};
    camaraposicionbuena = {p.x, ground_height(p.x, p.z) + posyc, p.z};
    camararotacionbuena = rotation;
    place_camera();
}

void camara::sample_orbit_centre() {
    const plat::vec2 centro{static_cast<float>(camera->pixel_width()) / 2.0f,
                            static_cast<float>(camera->pixel_height()) / 2.0f};
    if (const std::optional<plat::raycast_hit> suelo = screen_ray_hit(centro)) {
        orbitPosition = suelo->point;
    }
}
