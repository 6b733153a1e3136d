#include "battle/control/hud/hud_touch.h"

#include <vector>

#include "battle/control/flow/app_manager.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/camera/camara.h"
#include "battle/sim/soldados.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/waits.h"
#include "platform/input/input.h"

namespace control {

void take_touch_for_control(soldados& b) {
    b.accionando = true;
    if (b.playero == nullptr) return;
    b.playero->isPanning = false;
    b.playero->isZooming = false;
}

int touches_down(const soldados& b) {
    if (b.playero == nullptr || b.playero->toques == nullptr) return 0;
    return b.playero->toques->touch_count();
}

void leave_battle(soldados& b) {
    b.controltoque();
    battle_hud* h = b.hud.get();
    if (h == nullptr || h->apretesalir) return;
    h->apretesalir = true;
    b.accionando = false;
    set_shown(h->salirbuenoo, false);
    if (b.tienda != nullptr) b.tienda->cargarescena1();
}

}  // namespace control

namespace {

plat::routine clear_after(soldados& b, float segundos) {
    co_await plat::wait_seconds(segundos);
    b.limpiarsalir();
}

}  // namespace

void soldados::controltoque() { control::take_touch_for_control(*this); }

void soldados::nada() { control::take_touch_for_control(*this); }

void soldados::ayudamostrar(const std::string& text) {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    if (plat::text* t = h->ayudatext.get()) t->set_content(text);
    control::set_shown(h->ayuda1, true);
}

void soldados::ayudaquitar() {
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) control::set_shown(h->ayuda1, false);
}

void soldados::mostrar_salir() {
    quitarconfiguracion();
    accionando = true;
    if (control::battle_hud* h = hud.get()) control::set_shown(h->salirpanel, true);
}

void soldados::quitar_salir() {
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) control::set_shown(h->salirpanel, false);
}

void soldados::salirbueno() {
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    for (const control::object_ref& o : {h->salirbuenoo, h->bestadistica, h->branking, h->bodialogo}) {
        control::set_shown(o, false);
    }
}

void soldados::salir() {
    empezada = false;
    divisioneslista.clear();
    posiciones.clear();
    posiciones2.clear();
    limpiarsalir();
    soldiers.clear();
}

void soldados::limpiarsalir() {
    control::battle_hud* h = hud.get();
    if (h == nullptr || h->object().scene() == nullptr) return;
    plat::scene& escena = *h->object().scene();
    // The scene that no load replaces, with the app manager, is a scene of its own.
    if (&escena == &h->engine().persistent_scene()) return;
    std::vector<plat::scene_object*> raices;
    for (std::size_t i = 0; i < escena.root_count(); ++i) raices.push_back(&escena.root(i));
    for (plat::scene_object* o : raices) h->engine().destroy(*o);
}

void soldados::Reset(float Count) {
    if (control::battle_hud* h = hud.get()) h->start_routine(clear_after(*this, Count));
}
