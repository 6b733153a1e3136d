// The camera's scene start and the pieces of its pose every gesture shares.
#include <algorithm>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/sim/soldados.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/device/vibration.h"
#include "platform/physics/scene_raycast.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/terrain/terrain.h"

namespace {

// The pan covers 1200 world units per screen width at the lowest height.
constexpr float pan_units_per_screen = 1200.0f;
// A finger that moves a thirtieth of the screen height pans.
constexpr float pan_start_share = 30.0f;

// A screen without a width yields 0 rather than a division by zero; 1200 units over 1920 pixels
// yield 0.625.
float per_pixel(float unidades, int pixeles) {
    return pixeles > 0 ? unidades / static_cast<float>(pixeles) : 0.0f;
}

}  // namespace

camara::camara() : multmovex(per_pixel(pan_units_per_screen, plat::screen::width())) {}

// Dereferences `flujo` unchecked, so it must be set before this or sesion() is called.
soldados& camara::batalla() const { return flujo->b; }

const battle_session& camara::sesion() const { return flujo->session; }

void camara::scene_start() {
    const int ancho = plat::screen::width();
    const int alto = plat::screen::height();
    // The division is between integers, so 1920 x 1080 gives 1 and 2400 x 1080 gives 2.
    factordy = alto > 0 ? static_cast<float>(ancho / alto) : 0.0f;
    mindista = static_cast<float>(alto) / pan_start_share;
    // Resets the height whatever the camera's pose, so start_controls must run later to derive it
    // from the ground.
    posyc = alturaminima;
    if (camera != nullptr) {
        camaraposicionbuena = camera->transform().position();
        camararotacionbuena = camera->transform().rotation();
    }
}

void camara::follow_height() {
    // Each call closes a quarter of the gap: from 20 toward 40 the height goes to 25, then 28.75.
    posyc = std::clamp(posyc + (posyc2 - posyc) * seguir, alturaminima, alturamaxima);
    // The pitch rises with the height until 39 units, where 39 / 3.9 + 26 reaches the cap of 36
    // degrees.
    posrxc = std::min(posyc / divcam + aumaltcr, maxangulo);
}

void camara::place_camera() const {
    if (camera == nullptr) return;
    camera->transform().set_position(camaraposicionbuena);
    camera->transform().set_rotation(camararotacionbuena);
}

float camara::ground_height(float x, float z) const {
    return terreno != nullptr ? terreno->height_at(x, z) : 0.0f;
}

// Without a camera there is no ray to cast, and the caller gets an empty result as for a miss.
std::optional<plat::raycast_hit> camara::screen_ray_hit(plat::vec2 punto) const {
    if (camera == nullptr) return std::nullopt;
    return plat::raycast(camera->engine(), camera->screen_point_to_ray({punto, 0.0f}));
}

void camara::vibrar() const {
    if (flujo != nullptr && flujo->vibracion) plat::device::vibrate();
}

// Game time in seconds, or 0 while the object belongs to no engine.
float camara::now() const {
    const plat::engine* e = object().engine();
    return e != nullptr ? e->time().time() : 0.0f;
}
