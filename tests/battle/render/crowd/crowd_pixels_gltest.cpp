/*
 * Draws a loaded battle into a small offscreen picture and checks that soldiers appear where their
 * drawing positions project to. SetUp loads two armies in steps that depend on each other: the
 * scene, the map number, the drawing's readiness, then the battle itself. The test places the
 * camera, takes one picture before the battle starts and one after, and compares a single pixel
 * for each soldier in view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/control/flow/battle_scene.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/camera/camara.h"
#include "content/register_content.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "support/platform/offscreen_gl.h"

namespace {

const std::string ejercito_a = "101587199112100300132200300142300300162400300";
const std::string ejercito_b = "201587199212100300232200300242300300263400300";

class CrowdPixels : public test_support::offscreen_gl_test {
protected:
    void SetUp() override {
        offscreen_gl_test::SetUp();
        if (IsSkipped() || HasFailure()) return;
        resize(320, 240);
        content::register_content(engine().content());
        catalogo = std::make_unique<listasoldados>();
        control::register_battle_scene(engine(), {.prefs = &prefs, .catalogo = catalogo.get(), .with_hud = false});
        engine().load_scene(std::string(control::battle_scene_key));
        ASSERT_TRUE(runner.run_until([this] { return control::battle_manager_of(engine()) != nullptr; }, 0.02, 10));
        manager = control::battle_manager_of(engine());
        batalla = &manager->batalla;
        manager->sesion.mapa = 1;
        // Two waits are needed: the drawing must be ready before it is given the armies, and the
        // load that this starts then runs over further frames.
        ASSERT_TRUE(runner.run_until([this] { return manager->dibujo.todolisto; }, 0.02, 5000));
        manager->dibujo.rungame({ejercito_a, ejercito_b, {}, {}});
        ASSERT_TRUE(runner.run_until([this] { return manager->dibujo.loading_over(); }, 0.02, 5000));
        ASSERT_TRUE(manager->dibujo.todocargado);
    }
    // The soldier's own number indexes the drawing's arrays, both this one and the view flags read
    // in the test.
    const soldier_drawing& drawn(const soldados::soldado& s) const {
        return manager->dibujo.soldiers[static_cast<std::size_t>(s.variable.soy)];
    }

    plat::prefs_store prefs;
    std::unique_ptr<listasoldados> catalogo;
    control::battle_manager* manager = nullptr;
    soldados* batalla = nullptr;
};

TEST_F(CrowdPixels, ALoadedBattleDrawsItsSoldiersWhereTheSimulationHasThem) {
    // Slot 0's infantry seen from 12 m up and behind, in the middle and far bands.
    const soldados::soldado* infante = nullptr;
    for (const soldados::soldado& s : batalla->soldiers) {
        if (batalla->divisioneslista[s.variable.fijo->division].tipobueno == 1 &&
            s.variable.fijo->player == 0) {
            infante = &s;
            break;
        }
    }
    ASSERT_NE(infante, nullptr);
    const plat::vec3 hacia{drawn(*infante).posicionesimp.x, 0.0f, drawn(*infante).posicionesimp.z};
    const plat::vec3 desde = hacia + plat::vec3(0.0f, 12.0f, -20.0f);
    plat::camera* vista = plat::camera::main(engine());
    ASSERT_NE(vista, nullptr);
    vista->object().transform().set_position(desde);
    vista->object().transform().set_rotation(plat::look_rotation(hacia - desde));
    // The flow's player keeps a camera height of its own, set here to match the 12 m given to the
    // camera.
    manager->flujo.playero->posyc = 12.0f;

    // Copied, because it is compared after many more frames have been drawn.
    const plat::texture vacio = draw_frame();  // not started: nothing of the crowd drawn
    batalla->empezada = true;
    for (int i = 0; i < 30; ++i) draw_frame();
    const plat::texture& lleno = draw_frame();

    int vistos = 0;
    int cambiados = 0;
    for (const soldados::soldado& s : batalla->soldiers) {
        if (!manager->dibujo.vistas[static_cast<std::size_t>(s.variable.soy)].visibles || s.variable.fijo->player != 0) continue;
        const soldados::vec3 en = drawn(s).posicionesimp;
        // Aims 0.8 above the soldier's position, at the body and not at the ground under it.
        const plat::vec3 p = vista->world_to_screen_point({en.x, en.y + 0.8f, en.z});
        // A point behind the camera can still project inside the picture, so depth is tested as
        // well as the borders.
        if (p.z <= 0.0f || p.x < 0 || p.y < 0 || p.x >= 320 || p.y >= 240) continue;
        const int x = static_cast<int>(p.x);
        // Screen y counts from the bottom and picture rows from the top: y 0 is row 239.
        const int y = 239 - static_cast<int>(p.y);
        ++vistos;
        cambiados += vacio.pixel(x, y) != lleno.pixel(x, y);
    }
    // Keeps the share below from being met by a handful of soldiers, or by none.
    ASSERT_GT(vistos, 50);
    // Some misses are allowed, as one pixel can fall beside a body or match the ground's colour:
    // of 80 soldiers seen, more than 60 must have changed theirs.
    EXPECT_GT(cambiados, vistos * 3 / 4) << cambiados << " of " << vistos;
}

}  // namespace
