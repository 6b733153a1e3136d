#pragma once

#include "app/launch_options.h"
#include "app/online_settings.h"
#include "app/tour.h"

#include <ostream>

namespace plat {
class prefs_store;
}

// The game as a player opens it: the start scene's intro, then the main menu, from which
// the battle menus lead to every offline battle and back. In a window it runs until the
// window closes or the player quits; headless and offscreen it makes the tour of `plan`
// (offscreen drawing its first frames, headless nothing), the machine commanding both
// sides of each battle. Each battle's progress and its results line are written to
// `out`. Returns 0; 2 when a battle could not be loaded or the tour lost its way (the
// reason written to `err`); 1 when the screenshot could not be made.
int run_app(const launch_options& options, const online_settings& online, plat::prefs_store& prefs,
            std::ostream& out, std::ostream& err, tour_plan plan = {});
