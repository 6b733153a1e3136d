#pragma once

#include "app/launch_options.h"
#include "platform/render/graphics.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

#include <memory>
#include <ostream>

namespace plat {
class engine;
}

// What the game draws with: a window, offscreen GL, or nothing but the recording backend.
class display {
public:
    // Opens the mode asked for; where it cannot start, says so in one line on `out` and
    // runs headless.
    display(display_mode wanted, plat::engine& e, std::ostream& out);
    ~display();
    display(const display&) = delete;
    display& operator=(const display&) = delete;

    display_mode mode() const { return mode_; }
    plat::graphics& graphics() { return *graphics_; }
    // nullptr unless in a window.
    plat::window* window() { return window_.get(); }
    // Keeps each frame's picture from now on; the last one comes from last_picture.
    void keep_pictures();
    std::shared_ptr<plat::texture> last_picture() const;

private:
    display_mode mode_ = display_mode::headless;
    std::unique_ptr<plat::window> window_;
    std::unique_ptr<plat::offscreen_context> offscreen_;
    std::unique_ptr<plat::graphics> graphics_;
};
