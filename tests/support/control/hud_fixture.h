#pragma once

// The battle scene's HUD on a headless engine: the HUD built over a small deployed battle,
// a battle camera on the main camera's object, the frame's touches and the UI, stored
// preferences in a file of their own, and the app manager's two calls counted.

#include <memory>
#include <vector>

#include "battle/control/flow/app_manager.h"
#include "battle/control/orders/battle_controls.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/camera/camara.h"
#include "battle/control/hud/hud_build.h"
#include "battle/sim/soldados.h"
#include "content/register_content.h"
#include "support/control/control_fixture.h"
#include "platform/core/headless_runner.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/support/temp_directory.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"

namespace control_test {

struct counting_app_manager final : control::app_manager {
    int quitarsonidos = 0;
    int cargarescena1s = 0;
    void quitarsonido() override { ++quitarsonidos; }
    void cargarescena1() override { ++cargarescena1s; }
};

// Two armies of two divisions: the king and infantry for each slot.
inline std::vector<fuerza> two_armies() {
    return {{0, 4, {300, 0, 100}, 1, true}, {0, 1, {280, 0, 120}, 12},
            {1, 4, {300, 0, 500}, 1, true}, {1, 1, {300, 0, 480}, 12}};
}

class hud_scene {
public:
    // A whole number of microseconds, so the clock's steps add up exactly.
    static constexpr double frame_seconds = 0.025;

    // The armies are deployed at the scene start, once the scene has made its grids.
    explicit hud_scene(std::vector<fuerza> armies = two_armies(), int players = 2, int width = 1280,
                       int height = 720)
        : ui(runner.engine()), armies_(std::move(armies)), players_(players) {
        plat::screen::set_size(width, height);
        plat::engine& e = runner.engine();
        content::register_content(e.content());
        e.on_input([this] { touches.sample(); });
        ui.attach(touches);
        manager_object = &e.create_object("soldados");
        batalla = &manager_object->add_component<soldados>();
        plat::scene_object& objeto_camara = e.create_object("Main Camera");
        camera = &objeto_camara.add_component<camara>();
        camera->soldadossript = batalla;
        camera->ordenes = &sink;
        camera->Playerss = batalla->Playerss;
        camera->jugar = true;
        camera->toques = &touches;
        batalla->playero = camera;
        batalla->prefs = &prefs;
        batalla->tienda = &app;
        hud = &control::build_battle_hud(*e.active_scene(), *batalla, *manager_object);
    }
    ~hud_scene() { plat::screen::set_size(1280, 720); }
    hud_scene(const hud_scene&) = delete;
    hud_scene& operator=(const hud_scene&) = delete;

    void start() {
        batalla->scene_start();
        // As battle loading does: a four-army intro films every army close up.
        if (players_ == 4) batalla->tipointro1 = batalla->tipointro2 = 0;
        deploy(*batalla, armies_, players_);
        camera->Playerss = batalla->Playerss;
    }
    void frames(int n) { runner.run_frames(n, frame_seconds); }
    plat::engine& engine() { return runner.engine(); }

    // The preferences as a new run of the game would read them from their file.
    plat::prefs_store stored() const { return plat::prefs_store(prefs.file()); }

    plat::headless_runner runner;
    soldados* batalla = nullptr;
    recording_sink sink;
    test_support::temp_directory folder;
    plat::prefs_store prefs{folder.path() / "preferences"};
    counting_app_manager app;
    plat::input touches;
    plat::ui_system ui;
    camara* camera = nullptr;
    plat::scene_object* manager_object = nullptr;
    control::battle_hud* hud = nullptr;

private:
    std::vector<fuerza> armies_;
    int players_;
};

}  // namespace control_test
