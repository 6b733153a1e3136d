/*
 * Decides who owns a touch, the HUD or the camera, and handles the help box, the exit question and
 * the end of the battle scene. take_touch_for_control() is the shared step: it raises `accionando`
 * and stops the camera's gestures. leave_battle() goes back through the app manager, while salir()
 * and Reset() end in limpiarsalir(), which destroys the scene's objects.
 */
#include "battle/control/hud/hud_touch.h"

#include <vector>

#include "battle/control/flow/app_manager.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/sim/soldados.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/waits.h"
#include "platform/input/input.h"

namespace control {

void take_touch_for_control(control::battle_flow& f) {
    // Set before the camera check, so the HUD's claim stands even without a camera.
    f.accionando = true;
    if (f.playero == nullptr) return;
    f.playero->isPanning = false;
    f.playero->isZooming = false;
}

int touches_down(const control::battle_flow& f) {
    if (f.playero == nullptr || f.playero->toques == nullptr) return 0;
    return f.playero->toques->touch_count();
}

namespace {

// An online battle's lobby lets go of its relay as the player leaves; an offline battle
// has no lobby.
void release_lobby_relay(const control::battle_flow& f) {
    if (f.dueno == nullptr) return;
    plat::scene_object* lobby = f.engine().find_object("lobby", true);
    if (lobby == nullptr) return;
    // Only a flag is raised here; the lobby's own component has to act on it.
    if (auto* salida = lobby->get_component<lobby_exit>()) salida->eliminarrelay = true;
}

}  // namespace

void leave_battle(control::battle_flow& f) {
    f.controltoque();
    release_lobby_relay(f);
    battle_hud* h = f.hud.get();
    // `apretesalir` lets the first press through. Later ones still claim the touch but do not ask
    // for the menu again.
    if (h == nullptr || h->apretesalir) return;
    h->apretesalir = true;
    f.accionando = false;
    set_shown(h->salirbuenoo, false);
    if (f.tienda != nullptr) f.tienda->cargarescena1();
}

}  // namespace control

namespace {

// `f` is held by reference across the wait, so the battle_flow must still exist when it ends.
plat::routine clear_after(control::battle_flow& f, float segundos) {
    co_await plat::wait_seconds(segundos);
    f.limpiarsalir();
}

}  // namespace

void control::battle_flow::controltoque() { control::take_touch_for_control(*this); }

void control::battle_flow::nada() { control::take_touch_for_control(*this); }

// Opened by code and not by a press, so it does not claim the touch as ayudaquitar() does.
void control::battle_flow::ayudamostrar(const std::string& text) {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    if (plat::text* t = h->ayudatext.get()) t->set_content(text);
    control::set_shown(h->ayuda1, true);
}

void control::battle_flow::ayudaquitar() {
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) control::set_shown(h->ayuda1, false);
}

void control::battle_flow::mostrar_salir() {
    // Closes the settings so the question does not share the screen with them; this also claims
    // the touch.
    quitarconfiguracion();
    accionando = true;
    if (control::battle_hud* h = hud.get()) control::set_shown(h->salirpanel, true);
}

void control::battle_flow::quitar_salir() {
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) control::set_shown(h->salirpanel, false);
}

void control::battle_flow::salirbueno() {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    for (const control::object_ref& o : {h->salirbuenoo, h->bestadistica, h->branking, h->bodialogo}) {
        control::set_shown(o, false);
    }
}

// The battle stops here; its records go with the scene.
void control::battle_flow::salir() {
    b.empezada = false;
    limpiarsalir();
}

void control::battle_flow::limpiarsalir() {
    control::battle_hud* h = hud.get();
    if (h == nullptr || h->object().scene() == nullptr) return;
    // The HUD belongs to this scene, so its own root is among those destroyed below.
    plat::scene& escena = *h->object().scene();
    // The scene that no load replaces, with the app manager, is a scene of its own.
    if (&escena == &h->engine().persistent_scene()) return;
    // Listed first and destroyed afterwards, because destroying while indexing could shift the
    // remaining roots and skip some.
    std::vector<plat::scene_object*> raices;
    for (std::size_t i = 0; i < escena.root_count(); ++i) raices.push_back(&escena.root(i));
    for (plat::scene_object* o : raices) h->engine().destroy(*o);
}

// Clears the scene after `Count` seconds. Unlike salir(), it leaves `b.empezada` untouched, and
// without a HUD nothing is scheduled.
void control::battle_flow::Reset(float Count) {
    if (control::battle_hud* h = hud.get()) h->start_routine(clear_after(*this, Count));
}
