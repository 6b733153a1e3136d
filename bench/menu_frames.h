#pragma once

// Running the main menu headless in a benchmark: frames until a condition holds, closing
// the gold and news panels the menu shows on its way.

#include <string_view>

#include "platform/core/headless_runner.h"
#include "platform/ui/ui_system.h"

namespace bench_menu {

inline bool shown(const plat::engine& e, std::string_view path) {
    const plat::scene_object* o = plat::find_by_path(e, path);
    return o != nullptr && o->active_in_hierarchy();
}

template <class C>
bool frames_until(plat::headless_runner& runner, plat::ui_system& ui, C condition, int frame_limit,
                  double frame_seconds) {
    for (int i = 0; i < frame_limit; ++i) {
        if (condition()) return true;
        if (shown(runner.engine(), "nuevooro")) ui.tap("nuevooro/cerrar");
        if (shown(runner.engine(), "novedades")) ui.tap("novedades/cerrar");
        runner.run_frames(1, frame_seconds);
    }
    return false;
}

}  // namespace bench_menu
