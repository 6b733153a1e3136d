/*
 * Carries out scene changes one at a time. The cargarescena methods pick a destination and its
 * flags; change_scene() refuses or starts run_change(), which loads the transition scene on top,
 * waits for its signal, unloads the old content scene, loads the new one and keeps its handle in
 * `sceneHandle` for the next change. A failure at one of these steps leads to fall_back(), which
 * loads the main menu or, if that fails too, asks for the game to end.
 */
#include <string>
#include <utility>

#include "app/shell/scene_keys.h"
#include "app/shell/tienda.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/waits.h"
#include "platform/device/app_quit.h"

namespace {

// This relies on the numbering: no other battle type may lie between online_battle and
// four_army_battle.
bool online_type(int tipo) { return tipo >= control::online_battle && tipo <= control::four_army_battle; }

bool battle_type_open(int tipo) {
    if (tipo == control::story_battle || tipo == control::custom_battle_type || online_type(tipo)) return true;
    plat::log_warning("battle type " + std::to_string(tipo) + " is not a battle type");
    return false;
}

// A condition on a pending operation; the caller keeps it in a named local for its
// co_await, since it holds the operation.
template <class T>
auto done_waiting(const plat::pending<T>& p) {
    return plat::wait_until([p] { return p.done(); });
}

}  // namespace

void tienda::cargarescena0() {
    // The intro's scene goes with this change, and the start-up with it.
    arranque_.stop();
    espera_.stop();
    change_scene({std::string(app_scenes::main_menu), false, false});
}

void tienda::cargarescena1() { change_scene({std::string(app_scenes::main_menu), true, true}); }

void tienda::cargarescena3() { change_scene({std::string(app_scenes::online_menu), true, false}); }

void tienda::cargarescena4() { change_scene({std::string(app_scenes::offline_menu), true, false}); }

void tienda::cargarescena5(int tipobatalla) {
    // change_scene() would refuse as well, but only after `tipo_batalla` had been overwritten, and
    // the running change still reads it to decide whether to start an online battle.
    if (changing_scene()) {
        plat::log_warning("the battle is not started: a scene change is running");
        return;
    }
    if (!battle_type_open(tipobatalla)) return;
    tipo_batalla = tipobatalla;
    change_scene({std::string(app_scenes::battle), true, false});
}

void tienda::cargarescena5_directa(int tipobatalla) {
    arranque_.stop();
    espera_.stop();
    // Marks the intro as started: stopping the routines does not cancel a consent request already
    // under way, and its answer would otherwise start the intro during the battle.
    esperacarga = true;
    cargarescena5(tipobatalla);
}

void tienda::change_scene(scene_change cambio) {
    if (changing_scene()) {
        plat::log_warning("the change to \"" + cambio.destino + "\" is refused: a scene change is running");
        return;
    }
    cambio_ = start_routine(run_change(std::move(cambio)));
}

plat::routine tienda::run_change(scene_change cambio) {
    // Cleared before the transition scene loads, since that scene sets it; a true left from the
    // last change would end the wait below at once.
    cargahecha = false;
    const auto transicion = engine().load_scene(app_scenes::transition_scene, plat::load_mode::additive);
    auto transicion_hecha = done_waiting(transicion);
    co_await transicion_hecha;
    if (transicion.failed()) {
        auto atras = fall_back("the transition scene did not load: " + transicion.error_message());
        co_await atras;
        co_return;
    }
    co_await plat::wait_until([this] { return cargahecha; });
    // The handle is not alive when no content scene has been loaded yet, and there is then nothing
    // to unload.
    if (cambio.descargar && sceneHandle.alive()) {
        const auto descarga = engine().unload_scene(sceneHandle);
        auto descarga_hecha = done_waiting(descarga);
        co_await descarga_hecha;
        if (descarga.failed()) {
            auto atras = fall_back("the scene \"" + sceneHandle->name() + "\" did not unload: " + descarga.error_message());
            co_await atras;
            co_return;
        }
    }
    const auto carga = engine().load_scene(cambio.destino);
    auto carga_hecha = done_waiting(carga);
    co_await carga_hecha;
    if (carga.failed()) {
        auto atras = fall_back("the scene \"" + cambio.destino + "\" did not load: " + carga.error_message());
        co_await atras;
        co_return;
    }
    sceneHandle = carga.value();
    // The lobby starts inside the battle scene, so this comes after the load. Offline types never
    // reach the call, because the type is tested first.
    if (cambio.destino == app_scenes::battle && online_type(tipo_batalla) && !start_online_battle()) {
        auto atras = fall_back("the online battle did not start");
        co_await atras;
        co_return;
    }
    if (cambio.musica && activarsonido) sonidof();
}

// Loads the menu directly and not through change_scene(), which would refuse: `cambio_` is still
// running while run_change() waits for this task.
plat::task<> tienda::fall_back(std::string why) {
    plat::log_error(why + "; back to the main menu");
    const auto menu = engine().load_scene(std::string(app_scenes::main_menu));
    auto menu_hecho = done_waiting(menu);
    co_await menu_hecho;
    if (menu.failed()) {
        plat::log_error("the main menu did not load either: " + menu.error_message() + "; the game ends");
        plat::device::request_quit();
        co_return;
    }
    sceneHandle = menu.value();
    // The main menu is open now, so music faded for a battle comes back whatever the failed
    // change's `musica` said.
    if (activarsonido) sonidof();
}
