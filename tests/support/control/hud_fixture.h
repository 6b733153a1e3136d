#pragma once

// The battle scene's HUD on a headless engine: the HUD built over a small deployed battle,
// a battle camera on the main camera's object, the frame's touches and the UI, stored
// preferences in a file of their own, and the app manager's two calls counted.

#include <memory>
#include <vector>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/app_manager.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_build.h"
#include "battle/control/orders/battle_controls.h"
#include "battle/sim/battle_setup.h"
#include "battle/sim/soldados.h"
#include "content/register_content.h"
#include "support/control/control_fixture.h"
#include "platform/core/headless_runner.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "support/platform/temp_directory.h"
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
        manager = &manager_object->add_component<control::battle_manager>();
        batalla = &manager->batalla;
        flujo = &manager->flujo;
        dibujo = &manager->dibujo;
        sesion = &manager->sesion;
        plat::scene_object& objeto_camara = e.create_object("Main Camera");
        camera = &objeto_camara.add_component<camara>();
        camera->flujo = flujo;
        camera->ordenes = &sink;
        camera->toques = &touches;
        sesion->jugar = true;
        flujo->playero = camera;
        flujo->prefs = &prefs;
        dibujo->prefs = &prefs;
        flujo->tienda = &app;
        hud = &control::build_battle_hud(*e.active_scene(), *flujo, *manager_object);
    }
    ~hud_scene() { plat::screen::set_size(1280, 720); }
    hud_scene(const hud_scene&) = delete;
    hud_scene& operator=(const hud_scene&) = delete;

    // The scene start of the battle's parts, then the battle deployed as loading leaves it,
    // without the drawing's content.
    void start() {
        sim::preparar_escena(*batalla);
        dibujo->scene_start();
        flujo->scene_start();
        // As battle loading does: a four-army intro films every army close up.
        if (players_ == 4) batalla->tipointro1 = batalla->tipointro2 = 0;
        sesion->Playerss = players_;
        deploy(*batalla, armies_, players_);
        const std::size_t n = batalla->soldiers.size();
        dibujo->soldiers.assign(n, {});
        dibujo->vistas.assign(n, {});
        batalla->vista.soldados = dibujo->vistas.data();
        dibujo->divisiones.resize(batalla->divisioneslista.size());
        flujo->marcadores.assign(batalla->divisioneslista.size(), {});
        flujo->ordenes.assign(batalla->divisioneslista.size(), 0);
    }
    void frames(int n) { runner.run_frames(n, frame_seconds); }
    plat::engine& engine() { return runner.engine(); }

    // The preferences as a new run of the game would read them from their file.
    plat::prefs_store stored() const { return plat::prefs_store(prefs.file()); }

    plat::headless_runner runner;
    control::battle_manager* manager = nullptr;
    soldados* batalla = nullptr;
    control::battle_flow* flujo = nullptr;
    battle_drawing* dibujo = nullptr;
    battle_session* sesion = nullptr;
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
