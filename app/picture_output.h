#pragma once

#include "app/display.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"

#include <filesystem>
#include <ostream>

namespace plat {
class engine;
}

// What every picture the game shows needs: the window's events reaching the touches in
// the input step, and the last frame written as a PNG.
struct window_input {
    plat::input touches;
    plat::sdl_input events{touches};

    void attach(plat::engine& e, plat::window& w);
};

// False, with a line on `err`, when the display kept no picture or the file could not be
// written.
bool write_screenshot(const std::filesystem::path& file, const display& shown, std::ostream& out,
                      std::ostream& err);
