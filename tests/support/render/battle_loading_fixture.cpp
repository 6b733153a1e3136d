#include "support/render/battle_loading_fixture.h"

#include "battle/control/flow/battle_scene.h"
#include "content/register_content.h"

namespace test_support {

battle_loading_fixture::battle_loading_fixture() : catalogo(std::make_unique<listasoldados>(prefs)) {
    plat::engine& e = runner.engine();
    content::register_content(e.content());
    control::register_battle_scene(e, {&prefs, catalogo.get()});
    e.load_scene(std::string(control::battle_scene_key));
    run_until([&e] { return control::battle_manager(e) != nullptr; });
    batalla = control::battle_manager(e);
    batalla->drawing().frames_before_load = [this](std::string_view key) {
        ++requested[std::string(key)];
        return delay ? delay(key) : 0;
    };
}

bool battle_loading_fixture::load(std::string ejercito1, std::string ejercito2, int mapa,
                                  const std::function<void(soldados&)>& before) {
    if (before) before(*batalla);
    load_battle_when_ready(*batalla, std::move(ejercito1), std::move(ejercito2), mapa);
    return run_until([this] { return batalla->loading_over(); });
}

bool battle_loading_fixture::run_until(const std::function<bool()>& condition, int frames) {
    return runner.run_until(condition, 0.02, frames);
}

}  // namespace test_support
