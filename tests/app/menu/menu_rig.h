#pragma once

#include <cstdlib>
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
#include "platform/render/gl_backend.h"
#include "platform/render/graphics.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/png.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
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
    advert_consent consent;  // no adverts unless a test gives it services

    // Without `battle_touches` nobody touches a battle: the machine plays both sides.
    // Without `rankings` the rankings have no server.
    explicit menu_rig(bool battle_touches = true, ranking_client_factory rankings = {}) {
        plat::screen::set_size(1280, 720);
        content::register_content(runner.engine().content());
        runner.engine().on_input([this] { input.sample(); });
        ui.attach(input);
        register_app_scenes(runner.engine(), {&prefs, &catalogo, &desbloqueos, &consent, battle_touches ? &input : nullptr,
                                             "https://example.test/ormgard", std::move(rankings), {}});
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
    // The text shown at the path, or in the first text below it.
    std::string text_at(std::string_view path) {
        const plat::scene_object* o = plat::find_by_path(e(), path);
        const plat::text* t = o != nullptr ? o->get_component_in_children<plat::text>(true) : nullptr;
        return t != nullptr ? t->content() : "<none>";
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

// The rig drawn offscreen at 1280 x 720, each frame's picture kept; where EGL cannot
// start, `start` says why (and the test skips, or fails under CI).
struct drawn_menu_rig : menu_rig {
    explicit drawn_menu_rig(ranking_client_factory rankings = {}) : menu_rig(true, std::move(rankings)) {}

    std::unique_ptr<plat::offscreen_context> context;
    plat::gl_backend* gl = nullptr;
    std::unique_ptr<plat::graphics> graphics;

    bool start(std::string& why_not) {
        context = plat::offscreen_context::create(1280, 720, why_not);
        if (!context) return false;
        auto backend = std::make_unique<plat::gl_backend>(*context);
        gl = backend.get();
        gl->set_capture(true);
        graphics = std::make_unique<plat::graphics>(e(), std::move(backend));
        return true;
    }
    ~drawn_menu_rig() {
        graphics.reset();
        context.reset();
    }
    const plat::texture& picture() const { return *gl->last_capture(); }
    // The last frame written to `file` in the working folder.
    bool write(const char* file) const { return plat::write_png(file, picture()); }
};

}  // namespace menu_test

// Sets up a drawn rig named `r` (its rankings' factory after it, if any), skipping the
// test where offscreen GL cannot start.
#define DRAWN_MENU_RIG(r, ...)                                  \
    menu_test::drawn_menu_rig r{__VA_ARGS__};                   \
    {                                                           \
        std::string why_not;                                    \
        if (!r.start(why_not)) {                                \
            if (std::getenv("CI")) FAIL() << why_not;           \
            GTEST_SKIP() << why_not;                            \
        }                                                       \
    }
