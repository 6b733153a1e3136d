/*
 * Feeds the window's events to the touch input on each input step, and saves the display's last
 * picture on request.
 */
#include "app/picture_output.h"

#include "platform/core/engine.h"
#include "platform/device/app_focus.h"
#include "platform/render/png.h"

void window_input::attach(plat::engine& e, plat::window& w) {
    w.add_event_listener([this](const SDL_Event& event) {
        events.handle(event);
        // A share sheet or another app closing hands the window its focus back.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            plat::device::notify_focus_regained();
        }
    });
    // Events are pumped before the touches are sampled, so a touch that arrives now counts in this
    // frame and not the next.
    e.on_input([&w, this] {
        w.pump_events();
        touches.sample();
    });
}

bool write_screenshot(const std::filesystem::path& file, const display& shown, std::ostream& out,
                      std::ostream& err) {
    const auto picture = shown.last_picture();
    // The file is tried only when there is a picture; both failures give the same message.
    if (!picture || !plat::write_png(file, *picture)) {
        err << "The screenshot " << file.string() << " was not written\n";
        return false;
    }
    out << "Screenshot written to " << file.string() << "\n";
    return true;
}
