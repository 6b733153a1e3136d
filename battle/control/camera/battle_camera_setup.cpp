/*
 * Prepares the camera, session and computer opponent of an offline battle, then places the camera
 * and starts the controls. The flow object ties them together: it holds the session, owns the
 * order sink through its controls, and leads the camera to the simulation. ready_offline_camera
 * has to come first, since look_over_own_army returns early without the flow and camera it sets.
 * start_controls reads whatever pose the camera has by then.
 */
#include "battle/control/camera/battle_camera_setup.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/control/orders/battle_controls.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/opponent/computer_opponent.h"
#include "battle/control/orders/order_sink.h"
#include "battle/control/camera/world_vectors.h"
#include "battle/sim/soldados.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"

namespace control {

namespace {

constexpr int local_slot = 0;
constexpr int machine_slot = 1;
constexpr float behind_army = 35.0f;
constexpr float playing_height = 20.0f;

struct medio {
    sim::vec3 suma;
    int n = 0;
    void add(sim::vec3 p) {
        suma += p;
        ++n;
    }
    // Needs at least one add() first, as `n` is the divisor; look_over_own_army checks `n` before
    // each call.
    sim::vec3 value() const { return suma / static_cast<float>(n); }
};

}  // namespace

void ready_offline_camera(camara& c, battle_flow& f, const camera_inputs& entradas) {
    c.flujo = &f;
    f.playero = &c;
    c.camera = c.object().get_component<plat::camera>();
    c.toques = entradas.toques;
    c.terreno = entradas.terreno;
    c.prefs = entradas.prefs;
    battle_controls& controles = f.controls();
    controles.ordenes = std::make_unique<offline_orders>(f.b);
    c.ordenes = controles.ordenes.get();
    battle_session& s = f.session;
    s.jugar = true;
    s.Playerjugar = local_slot;
    s.playerid = local_slot;
    s.enemigos = {machine_slot, local_slot, 0, 0};
    s.cantenemigos = entradas.toques != nullptr ? 1 : 2;
    if (computer_opponent* o = f.maquina) {
        // Stands in when no settings were passed; it lives only for this block.
        const plat::prefs_store sin_guardar;
        o->ordenes = c.ordenes;
        o->start_opponent(entradas.prefs != nullptr ? *entradas.prefs : sin_guardar, f.b.tiempobucle);
    }
    // Comes after `c.camera` is set, because it copies the pose from that camera.
    c.scene_start();
}

void look_over_own_army(camara& c) {
    if (c.flujo == nullptr || c.camera == nullptr) return;
    const soldados& b = c.batalla();
    const int slot = c.sesion().local_slot(battle_session::slot_field::commanded);
    medio propio;
    medio otros;
    const int divisiones = std::min(b.divisioncont, static_cast<int>(b.divisioneslista.size()));
    for (int i = 0; i < divisiones; ++i) {
        const soldados::tipo_division& d = b.divisioneslista[static_cast<std::size_t>(i)];
        // Divisions without soldiers would pull the middle toward places nobody stands.
        if (d.soldados <= 0) continue;
        (d.player == slot ? propio : otros).add(d.punto);
    }
    if (propio.n == 0) return;
    const plat::vec3 desde = to_plat(propio.value());
    plat::vec3 hacia{0.0f, 0.0f, 1.0f};
    if (otros.n > 0) {
        const plat::vec3 d = to_plat(otros.value()) - desde;
        // Two middles at the same ground point give no direction to normalize, so the +z default
        // stays.
        if (glm::length(plat::vec2(d.x, d.z)) > 0.0f) hacia = glm::normalize(plat::vec3(d.x, 0.0f, d.z));
    }
    // With the own middle at z = 100 and the others straight ahead at z = 500, the camera stands
    // at z = 65.
    plat::vec3 p = desde - hacia * behind_army;
    p.y = c.ground_height(p.x, p.z) + playing_height;
    const float yaw = glm::degrees(std::atan2(hacia.x, hacia.z));
    // The same formula as follow_height, so the pitch already suits this height: 20 / 3.9 + 26 is
    // about 31.1 degrees, under the cap of 36.
    const float pitch = std::min(playing_height / camara::divcam + camara::aumaltcr, camara::maxangulo);
    c.camera->transform().set_position(p);
    c.camera->transform().set_rotation(plat::euler_degrees({pitch, yaw, 0.0f}));
}

void start_controls(camara& c) {
    if (c.camera != nullptr) {
        const plat::vec3 p = c.camera->transform().position();
        c.posyc = std::clamp(p.y - c.ground_height(p.x, p.z), camara::alturaminima, camara::alturamaxima);
        // Equal heights leave follow_height no gap to close until a gesture changes the target.
        c.posyc2 = c.posyc;
        c.camaraposicionbuena = p;
        c.camararotacionbuena = c.camera->transform().rotation();
    }
    c.start = true;
    c.moverya = true;
}

}  // namespace control
