/*
 * Connects the simulation's callbacks and the HUD's buttons to the functions that answer them. All
 * of them hold the simulation by reference, so it must live as long as a button can still be
 * clicked.
 */
#include "battle/control/flow/flow_hooks.h"

#include <functional>
#include <string_view>

#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_lookup.h"
#include "battle/control/hud/markers.h"
#include "battle/sim/soldados.h"
#include "platform/ui/button.h"

namespace {

// An empty object, or one without a button, is passed over, so a HUD may lack some of these.
void on_click(plat::scene_object* o, std::function<void()> hacer) {
    plat::button* boton = o != nullptr ? o->get_component<plat::button>() : nullptr;
    if (boton == nullptr) return;
    boton->add_click_listener([hacer = std::move(hacer)](plat::scene_object&) { hacer(); });
}

void bind_buttons(soldados& b, control::battle_hud& h) {
    on_click(h.bestadistica.get(), [&b] { b.estadisticas(); });
    on_click(h.branking.get(), [&b] { b.inicio_online(); });
    on_click(h.bodialogo.get(), [&b] { b.verdialogoboton(); });
    plat::rect_transform* dialogo = h.dialogo.get();
    // The three buttons above work without a dialog; the ones below are searched for inside it.
    if (dialogo == nullptr) return;
    const auto parte = [dialogo](std::string_view n) { return control::find_in_tree(&dialogo->object(), n); };
    on_click(parte("dialogonextb"), [&b] { b.dialogonext(); });
    on_click(parte("dialogoprevb"), [&b] { b.dialogoprev(); });
    on_click(parte("dialogoclose"), [&b] { b.dialogoclose(); });
}

}  // namespace

namespace control {

void install_flow_hooks(soldados& b) {
    b.al_salirtiempo = [&b] { b.end_battle(); };
    b.al_quitarmarcadod = [&b](int division) { quitarmarcadod(b, division); };
    if (battle_hud* h = b.hud.get()) bind_buttons(b, *h);
}

}  // namespace control
