// The one-finger pan: the pan target moves against the finger along the camera's ground
// axes, faster the higher the camera, and the camera eases toward it over the ground.
#include "battle/control/camera/camara.h"
#include "battle/control/camera/gesture_rules.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace {

// Pan per pixel grows with the height: k = posyc / multpvar + multpfijo.
constexpr float multpvar = 120.0f;
constexpr float multpfijo = 0.04f;

// The step on one axis is refused when it leaves [0, lado] beyond where the camera is.
bool refused(float nuevo, float actual, float lado) {
    return (nuevo > lado && nuevo > actual) || (nuevo < 0.0f && nuevo < actual);
}

}  // namespace

namespace control {

std::optional<plat::vec3> pan_target(const pan_frame& f) {
    const float k = f.posyc / multpvar + multpfijo;
    const float adelante = f.multmovex * f.factordy * f.delta.y * k;
    const float lado = f.multmovex * k * f.delta.x;
    const float x = f.move2.x - (adelante * f.forward.x + lado * f.right.x);
    const float z = f.move2.z - (adelante * f.forward.z + lado * f.right.z);
    const float borde = static_cast<float>(f.tamanomapa);
    if (refused(x, f.camara.x, borde) || refused(z, f.camara.z, borde)) return std::nullopt;
    return plat::vec3{x, f.move2.y, z};
}

}  // namespace control

void camara::pan_step() {
    const int dedos = toques->touch_count();
    if (dedos > 0) {
        // While an order drag holds touch 0 still, the second finger pans.
        const bool segundo = isZooming && dedos > 1 &&
                             toques->get_touch(0).phase != plat::touch_phase::moved;
        toucha = toques->get_touch(segundo ? 1 : 0);
        if (toucha.phase == plat::touch_phase::moved) {
            const plat::transform& t = camera->transform();
            const std::optional<plat::vec3> destino = control::pan_target(
                {move2, toucha.delta_position, posyc, multmovex, factordy, t.forward(), t.right(),
                 t.position(), tamanomapa});
            if (destino) move2 = *destino;
        }
    }
    camaraposicionbuena.x += (move2.x - camaraposicionbuena.x) * seguir;
    camaraposicionbuena.z += (move2.z - camaraposicionbuena.z) * seguir;
    camaraposicionbuena.y = ground_height(camaraposicionbuena.x, camaraposicionbuena.z) + posyc;
    camera->transform().set_position(camaraposicionbuena);
}
