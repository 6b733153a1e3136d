#pragma once

#include "app/display.h"
#include "app/launch_options.h"

#include <ostream>

namespace plat {
class engine;
}

// Shows the title picture in the display for the frames the options ask (offscreen one,
// a window until it is closed or the game quits), with the window's events reaching the input step, and
// writes the last frame to the screenshot file when asked. False, with a line on `err`,
// when the screenshot could not be written.
bool show_title_picture(const launch_options& options, plat::engine& e, display& shown,
                        std::ostream& out, std::ostream& err);
