/*
 * Brings up the battle scene in a headless engine and steps frames until its manager exists;
 * load() then feeds that manager a map and armies. Waiting goes through run_until, whose frame
 * limit turns a stalled load into a false result.
 */
#include "support/render/battle_loading_fixture.h"

#include "battle/control/flow/battle_scene.h"
#include "content/register_content.h"

#include <gtest/gtest.h>

namespace test_support {

battle_loading_fixture::battle_loading_fixture() : catalogo(std::make_unique<listasoldados>()) {
    plat::engine& e = runner.engine();
    content::register_content(e.content());
    control::register_battle_scene(e, {&prefs, catalogo.get()});
    e.load_scene(std::string(control::battle_scene_key));
    run_until([&e] { return control::battle_manager_of(e) != nullptr; });
    manager = control::battle_manager_of(e);
    // The delay is looked up at each request, so a test may set it after construction.
    manager->dibujo.frames_before_load = [this](std::string_view key) {
        ++requested[std::string(key)];
        return delay ? delay(key) : 0;
    };
}

// A load that ended in load_failure also returns true, so callers check that field to tell the two
// apart.
bool battle_loading_fixture::load(std::string ejercito1, std::string ejercito2, int mapa,
                                  const std::function<void(control::battle_manager&, armies&)>& before) {
    armies ejercitos = {std::move(ejercito1), std::move(ejercito2), {}, {}};
    manager->sesion.mapa = mapa;
    if (before) before(*manager, ejercitos);
    if (!run_until([this] { return manager->dibujo.todolisto; })) return false;
    manager->dibujo.rungame(std::move(ejercitos));
    // The flow takes the loaded battle over on the frame after the drawing finished.
    return run_until([this] { return manager->dibujo.load_failure.has_value() || manager->flujo.cargada; });
}

void battle_loading_fixture::look_from_above(plat::vec3 hacia, float altura) {
    plat::scene_object* camara = e().find_object("Main Camera");
    ASSERT_NE(camara, nullptr);
    // A height of 10 puts the camera 17 behind the point on z. The constant 2 keeps the viewing
    // direction from being zero at height 0.
    const plat::vec3 desde = hacia + plat::vec3(0.0f, altura, -1.5f * altura - 2.0f);
    camara->transform().set_position(desde);
    camara->transform().set_rotation(plat::look_rotation(hacia - desde));
    flow().playero->posyc = altura;
}

bool battle_loading_fixture::run_until(const std::function<bool()>& condition, int frames) {
    return runner.run_until(condition, 0.02, frames);
}

}  // namespace test_support
