/*
 * Puts the battle scene together in code: light, manager, camera, opponent and, if asked for, the
 * HUD with its offline set-up. The parts are joined by plain pointers and references, and only
 * after that are the battle, the drawing and the flow started, in that order. The same builder
 * serves a direct call and the scene registered under its key.
 */
#include "battle/control/flow/battle_scene.h"

#include <string>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/dialog_view.h"
#include "battle/control/hud/hud_build.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/opponent/computer_opponent.h"
#include "battle/control/setup/pantallainicio.h"
#include "battle/sim/battle_setup.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace control {

namespace {

// Before the intro takes it, the camera looks at the field from behind slot 0's side,
// high enough for both armies.
constexpr plat::vec3 camera_position{300.0f, 380.0f, -120.0f};
// Seen from the position above, this lies 380 down and 450 ahead, a view about 40 degrees below
// the horizon and some 589 units long.
constexpr plat::vec3 camera_target{300.0f, 0.0f, 330.0f};
// More than three times the distance to the target, so the far side of the field is not cut off.
constexpr float camera_far_clip = 2000.0f;
// The sun shines low from behind slot 0's side; the results raise it to light the tour.
constexpr plat::vec3 sun_direction{0.4f, -1.0f, 0.6f};
constexpr float sun_intensity = 1.0f;

// Leaves the flow's own pointer to the camera for the caller to set; here only the camera learns
// of the flow.
camara& main_camera(plat::scene& escena, battle_flow& flujo, const battle_scene_setup& setup) {
    plat::scene_object& o = escena.create_object("Main Camera");
    o.transform().set_position(camera_position);
    o.transform().set_rotation(plat::look_rotation(camera_target - camera_position));
    auto& vista = o.add_component<plat::camera>();
    vista.is_main = true;
    vista.far_clip = camera_far_clip;
    vista.culling_mask = world_layers;
    auto& c = o.add_component<camara>();
    c.flujo = &flujo;
    c.camera = &vista;
    c.toques = setup.toques;
    c.prefs = setup.prefs;
    return c;
}

// After the manager on its object, so within a fixed step it sees the tick just stepped.
computer_opponent& add_opponent(plat::scene_object& objeto, battle_manager& manager, const camara& c) {
    auto& o = objeto.add_component<computer_opponent>();
    o.batalla = &manager.batalla;
    o.sesion = &manager.sesion;
    o.vigia = &c;
    return o;
}

void sun(plat::scene& escena) {
    plat::scene_object& o = escena.create_object("luz3");
    o.transform().set_rotation(plat::look_rotation(sun_direction));
    o.add_component<plat::light>().intensity = sun_intensity;
}

// The offline set-up on "Pantalla", the HUD's screen, with the HUD's loading pieces.
void offline_setup(battle_hud& h, battle_flow& flujo) {
    // With no such child the HUD stays without an offline set-up, and armies_starting is left as
    // it was.
    plat::scene_object* pantalla = h.object().find_child("Pantalla");
    if (pantalla == nullptr) return;
    auto& p = pantalla->add_component<Pantallainicio>();
    p.flujo = &flujo;
    p.Barra = h.barra;
    p.salir = h.salirbuenoo;
    p.imagencarga = h.imagencarga;
    // Each piece is looked up on its own, so a missing one leaves just its field unset.
    if (plat::scene_object* barra = h.barra.get()) p.Texto = barra->find_child("Texto");
    if (plat::scene_object* carga = h.imagencarga.get()) {
        if (plat::scene_object* o = carga->find_child("nombre/nombre1")) p.nombre1 = o->get_component<plat::text>();
        if (plat::scene_object* o = carga->find_child("etapa/batallastage")) {
            p.batallastage = o->get_component<plat::text>();
        }
    }
    // The hook holds a handle and not the reference, so a call after the component has gone does
    // nothing.
    flujo.d.armies_starting = [q = plat::handle<Pantallainicio>(p)] {
        if (Pantallainicio* a = q.get()) a->empezarpartida();
    };
}

}  // namespace

void build_battle_scene(plat::scene& escena, const battle_scene_setup& setup) {
    sun(escena);
    plat::scene_object& objeto = escena.create_object("soldados");
    auto& manager = objeto.add_component<battle_manager>();
    battle_flow& flujo = manager.flujo;
    manager.batalla.listasoldado = setup.catalogo;
    manager.dibujo.prefs = setup.prefs;
    flujo.prefs = setup.prefs;
    flujo.tienda = setup.tienda;
    flujo.catalogo_dialogo = setup.catalogo_dialogo;
    flujo.playero = &main_camera(escena, flujo, setup);
    // The opponent keeps the address of the camera, so the camera has to be made first.
    flujo.maquina = &add_opponent(objeto, manager, *flujo.playero);
    // The HUD has to stand before the flow's scene start, which binds the results' and the
    // dialog's buttons.
    if (setup.with_hud) offline_setup(build_battle_hud(escena, flujo, objeto), flujo);
    sim::preparar_escena(manager.batalla);
    manager.dibujo.scene_start();
    flujo.scene_start();
}

void register_battle_scene(plat::engine& e, battle_scene_setup setup) {
    // The set-up is captured by value, so the caller's copy may go; what its pointers lead to must
    // last for every load.
    e.register_scene(std::string(battle_scene_key), [setup](plat::scene& escena) { build_battle_scene(escena, setup); });
}

}  // namespace control
