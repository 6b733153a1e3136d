/*
 * Connects the results screen's buttons to operations of battle_flow. A button is reached either
 * through a HUD handle or by its name inside a panel, and then gets a click listener that calls
 * one operation. A button that can't be found is passed over without stopping the others. The
 * listeners keep a plain reference to the battle_flow, so it must outlive them.
 */
#include "battle/control/flow/results_buttons.h"

#include <functional>
#include <string_view>

#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_lookup.h"
#include "battle/control/flow/battle_flow.h"
#include "platform/ui/button.h"

namespace {

// A null object, or one without a button component, is ignored, so callers can pass a lookup's
// result unchecked.
void on_click(plat::scene_object* o, std::function<void()> hacer) {
    plat::button* boton = o != nullptr ? o->get_component<plat::button>() : nullptr;
    if (boton == nullptr) return;
    boton->add_click_listener([hacer = std::move(hacer)](plat::scene_object&) { hacer(); });
}

void bind_buttons(control::battle_flow& f, control::battle_hud& h) {
    on_click(h.bestadistica.get(), [&f] { f.estadisticas(); });
    on_click(h.branking.get(), [&f] { f.inicio_online(); });
    on_click(h.bodialogo.get(), [&f] { f.verdialogoboton(); });
    const auto dentro = [](const control::rect_ref& panel, std::string_view n) {
        plat::rect_transform* r = panel.get();
        return r != nullptr ? control::find_in_tree(&r->object(), n) : nullptr;
    };
    on_click(dentro(h.pestadisticas, "estadisticasclose"), [&f] { f.estadisticasclose(); });
    on_click(dentro(h.onlinebattle, "closeonline"), [&f] { f.closeonline(); });
    plat::rect_transform* dialogo = h.dialogo.get();
    // These three buttons are searched for inside the dialog, so they come last: leaving here
    // skips nothing else.
    if (dialogo == nullptr) return;
    const auto parte = [dialogo](std::string_view n) { return control::find_in_tree(&dialogo->object(), n); };
    on_click(parte("dialogonextb"), [&f] { f.dialogonext(); });
    on_click(parte("dialogoprevb"), [&f] { f.dialogoprev(); });
    on_click(parte("dialogoclose"), [&f] { f.dialogoclose(); });
}

}  // namespace

namespace control {

void bind_results_buttons(battle_flow& f) {
    if (battle_hud* h = f.hud.get()) bind_buttons(f, *h);
}

}  // namespace control
