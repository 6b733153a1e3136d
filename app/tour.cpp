/*
 * Drives the app by itself, as a state machine advanced by one step call a frame. step picks the
 * branch for the current stage, which looks at what is on screen, taps what is ready and otherwise
 * returns to try again next frame. enter changes the stage and logs it. round_, pressed_ and
 * left_battle_ carry the progress between frames.
 */
#include "app/tour.h"

#include <utility>

#include "app/battle_menus/battlesoffline.h"
#include "app/menu/entrada.h"
#include "app/shell/escenaintro.h"
#include "app/shell/tienda.h"
#include "battle/control/flow/battle_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace {

// Null when there is no Canvas or it lacks the component; the stage handlers then wait for a later
// frame.
template <class C>
C* on_canvas(const plat::engine& e) {
    const plat::scene_object* canvas = e.find_object("Canvas");
    return canvas != nullptr ? canvas->get_component<C>() : nullptr;
}

}  // namespace

app_tour::app_tour(plat::engine& e, plat::ui_system& ui, tour_plan plan, std::ostream& out)
    : e_(e), ui_(ui), plan_(std::move(plan)), out_(out) {
    enter(stage::intro, "the intro");
}

void app_tour::enter(stage s, const std::string& name) {
    stage_ = s;
    stage_name_ = name;
    out_ << "tour: " << name << "\n";
}

bool app_tour::shown(const std::string& path) const {
    const plat::scene_object* o = plat::find_by_path(e_, path);
    return o != nullptr && o->active_in_hierarchy();
}

bool app_tour::tap_if_shown(const std::string& path) { return shown(path) && ui_.tap(path); }

void app_tour::step() {
    const tienda* t = tienda_of(e_);
    // Nothing to tap while a scene change runs.
    if (t != nullptr && t->changing_scene()) return;
    switch (stage_) {
        case stage::intro: {
            // A player answers the consent form first; it covers the intro until then.
            tap_if_shown("consent form/consent");
            const escenaintro* intro = t != nullptr ? t->escena.get() : nullptr;
            // The stage changes only when the tap is accepted; until then each step tries again.
            if (intro != nullptr && intro->empezada && ui_.tap("toque")) enter(stage::main_menu, "the main menu");
            break;
        }
        case stage::main_menu:
        case stage::back_in_menu:
            in_main_menu();
            break;
        case stage::offline_menu:
            in_offline_menu();
            break;
        case stage::battle:
            in_battle();
            break;
        case stage::done:
            break;
    }
}

void app_tour::in_main_menu() {
    entrada* menu = on_canvas<entrada>(e_);
    if (menu == nullptr) return;
    tap_if_shown("nuevooro/cerrar");
    tap_if_shown("novedades/cerrar");
    if (!menu->finintro) return;
    if (stage_ == stage::back_in_menu) {
        // Cleared before the callback, so it runs once per battle even if this stage lasts several
        // frames.
        if (left_battle_) {
            left_battle_ = false;
            if (plan_.on_menu_return) plan_.on_menu_return(round_, e_);
        }
        // Checked only after a battle: with rounds = 1 the first return quits, with 2 the tour
        // goes round once more.
        if (round_ >= plan_.rounds) {
            if (ui_.tap("finelegi2")) enter(stage::done, "quit from the main menu");
            return;
        }
    }
    // Tried before "battle", since once this button shows, "battle" needs no further tap.
    if (tap_if_shown("tutorial/battle2")) {
        enter(stage::offline_menu, "the offline battle menu");
        // Each round presses the composition from its first button.
        pressed_ = 0;
        return;
    }
    tap_if_shown("battle");
}

void app_tour::in_offline_menu() {
    battlesoffline* menu = on_canvas<battlesoffline>(e_);
    if (menu == nullptr || shown("fondonegro")) return;
    if (menu->tipo != 1) {
        ui_.tap("tab2");
        return;
    }
    if (pressed_ < plan_.composition.size()) {
        // One button a frame: with the default plan two steps press infantry and archers, and a
        // third taps the start.
        ui_.tap(plan_.composition[pressed_++]);
        return;
    }
    if (ui_.tap("startcb")) {
        ++round_;
        enter(stage::battle, "a custom battle, round " + std::to_string(round_));
    }
}

void app_tour::in_battle() {
    const control::battle_manager* m = control::battle_manager_of(e_);
    if (m == nullptr || !m->flujo.partida_acabada) return;
    // The unlock dialog may cover the way out after a win.
    tap_if_shown("dialogo/dialogoclose");
    if (tap_if_shown("salirbueno")) {
        left_battle_ = true;
        enter(stage::back_in_menu, "EXIT, back to the main menu");
    }
}
