/*
 * Wires a camera to an offline battle and later sets its controls going. ready_offline_camera
 * links the two to each other, passes on the inputs and fills in the player slots before running
 * the scene start. start_controls then takes the working height from the camera's pose and raises
 * the start flags.
 */
#include "battle/control/battle_camera_setup.h"

#include <algorithm>
#include <memory>

#include "battle/control/battle_controls.h"
#include "battle/control/camara.h"
#include "battle/control/order_sink.h"
#include "battle/soldados.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace control {

namespace {

constexpr int local_slot = 0;
constexpr int machine_slot = 1;

}  // namespace

void ready_offline_camera(camara& c, soldados& b, const camera_inputs& entradas) {
    c.soldadossript = &b;
    b.playero = &c;
    c.camera = c.object().get_component<plat::camera>();
    c.toques = entradas.toques;
    c.terreno = entradas.terreno;
    c.prefs = entradas.prefs;
    battle_controls& controles = b.controls();
    controles.ordenes = std::make_unique<offline_orders>(b);
    // A borrowed pointer: `controles` owns the sink, so replacing it there means setting this
    // again.
    c.ordenes = controles.ordenes.get();
    c.Playerss = b.Playerss;
    c.jugar = true;
    c.Playerjugar = local_slot;
    b.playerid = local_slot;
    c.enemigos = {machine_slot, local_slot, 0, 0};
    // How much of `enemigos` is in use: slot 1 alone with touches, slots 1 and 0 without.
    c.cantenemigos = entradas.toques != nullptr ? 1 : 2;
    c.scene_start();
}

void start_controls(camara& c) {
    if (c.camera != nullptr) {
        const plat::vec3 p = c.camera->transform().position();
        c.posyc = std::clamp(p.y - c.ground_height(p.x, p.z), camara::alturaminima, camara::alturamaxima);
        c.posyc2 = c.posyc;
        // Rebuilt from the clamped height, so place_camera brings a camera outside the limits back
        // within them.
        c.camaraposicionbuena = {p.x, c.ground_height(p.x, p.z) + c.posyc, p.z};
        c.camararotacionbuena = c.camera->transform().rotation();
        c.place_camera();
    }
    if (c.soldadossript != nullptr) {
        c.soldadossript->posyc = c.posyc;
        c.soldadossript->playero_start = true;
    }
    c.start = true;
    c.moverya = true;
}

}  // namespace control
