/*
 * Gives the engine one builder function per scene, under the scene's key, and builds nothing
 * itself. Each builder copies what it needs out of the context: the pointers, links and client
 * factory. It passes these to the build function of its scene. The pointed-to objects stay shared
 * between the scenes, so they have to outlive every builder.
 */
#include "app/app_scenes.h"

#include "app/battle_menus/battle_menu_scenes.h"
#include "app/menu/main_menu_scene.h"
#include "app/ranking/battle_ranking_scene.h"
#include "app/shell/scene_keys.h"
#include "app/shell/start_scene.h"
#include "app/shell/tienda.h"
#include "app/troop_unlocks.h"
#include "battle/control/flow/battle_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

// The lambdas capture by value because the caller's context may be a temporary: `run_app` passes a
// braced list that is gone when this returns.
void register_app_scenes(plat::engine& e, const app_context& contexto) {
    e.register_scene(app_scenes::start_scene, "start", [contexto](plat::scene& escena) {
        build_start_scene(escena, *contexto.prefs, *contexto.consentimiento, contexto.enlaces);
    });
    e.register_scene(app_scenes::transition_scene, "transition",
                     [](plat::scene& escena) { build_transition_scene(escena); });
    // Put together once at registration; the menu's builder keeps its own copy.
    const main_menu_setup menu{contexto.prefs, contexto.catalogo, contexto.desbloqueos, contexto.toques,
                               contexto.store_link, contexto.ranking};
    e.register_scene(std::string(app_scenes::main_menu), [menu](plat::scene& escena) { build_main_menu(escena, menu); });
    e.register_scene(std::string(app_scenes::offline_menu), [contexto](plat::scene& escena) {
        build_offline_menu(escena, *contexto.prefs, *contexto.catalogo);
    });
    e.register_scene(std::string(app_scenes::online_menu),
                     [contexto](plat::scene& escena) { build_online_menu(escena, *contexto.prefs); });
    // The battle asks the app manager of the running app, which the start scene made.
    e.register_scene(std::string(app_scenes::battle), [contexto, &e](plat::scene& escena) {
        control::battle_scene_setup setup{contexto.prefs, contexto.catalogo, contexto.toques, tienda_of(e),
                                          contexto.desbloqueos};
        control::build_battle_scene(escena, setup);
        // The ranking goes into the same scene, after the battle has been built there.
        add_battle_ranking(escena, contexto.prefs, contexto.ranking);
    });
}
