#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/app_scenes.h"
#include "app/menu/entrada.h"
#include "app/shell/advert_consent.h"
#include "app/shell/tienda.h"
#include "app/troop_unlocks.h"
#include "battle/sim/listasoldados.h"
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"

namespace menu_test {

// The app's scenes with the game's content on a headless engine whose UI hears the
// injected input, on a 1280 x 720 screen; a menu scene is loaded on its own, without the
// app manager, unless the test starts the app.
struct menu_rig {
    plat::headless_runner runner;
    plat::prefs_store prefs;
    plat::input input;
    plat::ui_system ui{runner.engine()};
    listasoldados catalogo;
    troop_unlocks desbloqueos{catalogo, prefs};
    no_advert_consent consent;

    // Without `battle_touches` nobody touches a battle: the machine plays both sides.
    explicit menu_rig(bool battle_touches = true) {
        plat::screen::set_size(1280, 720);
        content::register_content(runner.engine().content());
        runner.engine().on_input([this] { input.sample(); });
        ui.attach(input);
        register_app_scenes(runner.engine(), {&prefs, &catalogo, &desbloqueos, &consent, battle_touches ? &input : nullptr,
                                             "https://example.test/ormgard"});
    }

    plat::engine& e() { return runner.engine(); }
    void frames(int n, double dt = 0.02) { runner.run_frames(n, dt); }
    bool run_until(const std::function<bool()>& condition, int limit = 5000, double dt = 0.02) {
        return runner.run_until(condition, dt, limit);
    }
    void load(std::string_view key) {
        e().load_scene(std::string(key));
        frames(1);
    }
    entrada& menu() { return *e().find_object("Canvas")->get_component<entrada>(); }
    template <class C>
    C& controller() {
        return *e().find_object("Canvas")->get_component<C>();
    }
    // An app manager kept across loads, as the start scene makes it, without its start-up.
    tienda& app_manager() {
        plat::scene_object& o = e().create_object("tienda");
        tienda& t = o.add_component<tienda>();
        t.prefs = &prefs;
        frames(1);
        return t;
    }
    // Whether the object at the path is there and shown.
    bool shown(std::string_view path) {
        const plat::scene_object* o = plat::find_by_path(e(), path);
        return o != nullptr && o->active_in_hierarchy();
    }
    // Taps through the main menu's start-up panels until its battle buttons work.
    bool through_start_up() {
        return run_until([this] {
            if (shown("nuevooro")) ui.tap("nuevooro/cerrar");
            if (shown("novedades")) ui.tap("novedades/cerrar");
            return menu().finintro;
        });
    }
};

}  // namespace menu_test
