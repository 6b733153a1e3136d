#pragma once

#include "app/launch_options.h"
#include "app/online_settings.h"

#include <ostream>

namespace plat {
class prefs_store;
}

// The game's main job until the menus lead to a battle: the stored army (or the default
// army) against a generated opponent of about the same size on map 1, loaded as a battle
// and fought by the computer opponent on both sides. In a window it is shown until the
// window closes; offscreen the first frames asked are drawn, and headless nothing is; both
// then fight on to the battle's end. Writes the battle's progress and result. Returns 0,
// 2 when the battle could not be loaded (the reason written to `err`), 1 when the
// screenshot could not be made.
// The online clients are made from `online` and polled each frame.
int run_battle_job(const launch_options& options, const online_settings& online, plat::prefs_store& prefs,
                   std::ostream& out, std::ostream& err);
