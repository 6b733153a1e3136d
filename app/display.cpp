/*
 * Opens a window or an offscreen GL context and builds the graphics over whichever exists, or over
 * the recording backend when neither does. A window that fails to open leads straight to headless,
 * not to offscreen drawing. mode_ records what was really opened, so callers must ask mode() and
 * not rely on the mode they wanted.
 */
#include "app/display.h"

#include "platform/render/gl_backend.h"
#include "platform/render/recording_backend.h"

#include <string>

namespace {

// The size of the offscreen picture only; the window is opened without it.
constexpr int default_width = 1280;
constexpr int default_height = 720;

}  // namespace

display::display(display_mode wanted, plat::engine& e, std::ostream& out) {
    std::string why_not;
    if (wanted == display_mode::window) {
        window_ = plat::window::open({}, why_not);
        if (!window_) out << "No window (" << why_not << "): running headless\n";
    } else if (wanted == display_mode::offscreen) {
        offscreen_ = plat::offscreen_context::create(default_width, default_height, why_not);
        if (!offscreen_) out << "No offscreen drawing (" << why_not << "): running headless\n";
    }
    if (window_) {
        mode_ = display_mode::window;
        graphics_ = std::make_unique<plat::graphics>(e, std::make_unique<plat::gl_backend>(*window_));
    } else if (offscreen_) {
        mode_ = display_mode::offscreen;
        graphics_ = std::make_unique<plat::graphics>(e, std::make_unique<plat::gl_backend>(*offscreen_));
    } else {
        mode_ = display_mode::headless;
        graphics_ = std::make_unique<plat::graphics>(e, std::make_unique<plat::recording_backend>());
    }
}

display::~display() {
    // The backend's GL objects go before their context.
    graphics_.reset();
}

void display::keep_pictures() { graphics_->backend().set_capture(true); }

std::shared_ptr<plat::texture> display::last_picture() const {
    return graphics_->backend().last_capture();
}
