#pragma once

// The battle scene with its HUD drawn offscreen, with no battle loaded, to look at the
// HUD's pieces.

#include <memory>
#include <string>

#include "battle/control/hud/battle_hud.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/flow/battle_scene.h"
#include "battle/sim/soldados.h"
#include "content/register_content.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "support/platform/offscreen_gl.h"
#include "platform/ui/ui_system.h"

namespace control_test {

class hud_picture : public test_support::offscreen_gl_test {
protected:
    void SetUp() override {
        ui = std::make_unique<plat::ui_system>(engine());
        ui->attach(touches);
        offscreen_gl_test::SetUp();
    }

    // Loads the scene on a screen of this size; without a battle the loading covers would
    // hide everything, so they are put away.
    void open_battle_scene(int screen_width, int screen_height) {
        resize(screen_width, screen_height);
        content::register_content(engine().content());
        catalogo = std::make_unique<listasoldados>();
        control::register_battle_scene(engine(), {.prefs = &prefs, .catalogo = catalogo.get()});
        engine().load_scene(std::string(control::battle_scene_key));
        ASSERT_TRUE(runner.run_until([this] { return control::battle_manager_of(engine()) != nullptr; }, 0.02, 10));
        manager = control::battle_manager_of(engine());
        flujo = &manager->flujo;
        control::battle_hud& h = *flujo->hud;
        for (plat::scene_object* o : {&h.fondonegro->object(), &h.negroimg->object(), h.imagencarga.get(),
                                      &h.imageninicio->object()}) {
            o->set_active(false);
        }
    }

    // Loads a battle of the two armies on map 1 into the opened scene, as the offline
    // set-up does; the intro is left to run or not by the caller.
    void load_battle(const std::string& ejercito1, const std::string& ejercito2) {
        manager->sesion.mapa = 1;
        ASSERT_TRUE(runner.run_until([this] { return manager->dibujo.todolisto; }, 0.02, 5000));
        flujo->FadeImageinicio();
        manager->dibujo.rungame({ejercito1, ejercito2, {}, {}});
        ASSERT_TRUE(runner.run_until([this] { return manager->dibujo.loading_over() && flujo->cargada; }, 0.02, 5000));
        ASSERT_TRUE(manager->dibujo.todocargado);
    }

    plat::input touches;
    std::unique_ptr<plat::ui_system> ui;
    plat::prefs_store prefs;
    std::unique_ptr<listasoldados> catalogo;
    control::battle_manager* manager = nullptr;
    control::battle_flow* flujo = nullptr;
};

}  // namespace control_test
