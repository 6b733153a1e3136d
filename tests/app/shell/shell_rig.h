#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/advert_consent.h"
#include "app/shell/escenaintro.h"
#include "app/shell/scene_keys.h"
#include "app/shell/start_scene.h"
#include "app/shell/tienda.h"
#include "platform/device/consent_service.h"
#include "platform/core/engine.h"
#include "platform/core/headless_runner.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/ui_system.h"

namespace shell_test {

// A consent service that needs no form, answering after `answer_seconds`.
inline plat::device::consent_settings quick_consent(double answer_seconds = 0.1) {
    return {plat::device::consent_mode::not_required, false, answer_seconds};
}

// The start and transition scenes with stand-ins for the content scenes: each builds an
// object named after its key and notes that it was built; `failing` names one whose
// build fails.
struct shell_rig {
    plat::headless_runner runner;
    plat::prefs_store prefs;
    plat::input input;
    plat::ui_system ui{runner.engine()};
    plat::device::consent_service consent_service;
    advert_consent consent{&consent_service, nullptr, "", {}};
    std::vector<std::string> built;
    std::string failing;

    // `memory` keeps the consent service's answers across rigs, as across runs.
    explicit shell_rig(plat::device::consent_settings c = quick_consent(), plat::prefs_store* memory = nullptr)
        : consent_service(runner.engine(), c, memory) {
        plat::engine& e = runner.engine();
        runner.engine().on_input([this] { input.sample(); });
        ui.attach(input);
        e.register_scene(app_scenes::start_scene, "start",
                         [this](plat::scene& s) { build_start_scene(s, prefs, consent); });
        e.register_scene(app_scenes::transition_scene, "transition", [](plat::scene& s) { build_transition_scene(s); });
        for (std::string_view key : {app_scenes::main_menu, app_scenes::offline_menu, app_scenes::online_menu,
                                     app_scenes::battle}) {
            e.register_scene(std::string(key), [this, key = std::string(key)](plat::scene& s) {
                if (key == failing) throw std::runtime_error("no " + key + " here");
                built.push_back(key);
                s.create_object(key);
            });
        }
        e.load_scene(app_scenes::start_scene);
        frames(1);
    }

    plat::engine& e() { return runner.engine(); }
    tienda& t() { return *tienda_of(e()); }
    escenaintro& intro() { return *t().escena; }
    void frames(int n, double dt = 0.02) { runner.run_frames(n, dt); }
    bool run_until(const std::function<bool()>& condition, int limit = 5000, double dt = 0.02) {
        return runner.run_until(condition, dt, limit);
    }
    // The consent service has been asked.
    bool consent_asked() const { return !consent_service.history().empty(); }
    // The start-up done and the intro begun.
    void to_intro() { run_until([this] { return intro().empezada; }); }
    // Through the intro's tap to the main menu.
    void to_main_menu() {
        to_intro();
        intro().cargar();
        run_until([this] { return !t().changing_scene(); });
    }
    // The name of the content scene loaded last, or "" for none.
    std::string current() {
        tienda* m = tienda_of(runner.engine());
        plat::scene* s = m != nullptr ? m->sceneHandle.get() : nullptr;
        return s != nullptr ? s->name() : "";
    }
    std::vector<std::string> loaded_scenes() {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < e().scene_count(); ++i) names.push_back(e().scene_at(i).name());
        return names;
    }
};

}  // namespace shell_test
