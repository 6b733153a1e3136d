#include "app/picture_run.h"

#include "app/title_picture.h"
#include "platform/core/engine.h"
#include "platform/device/app_quit.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"
#include "platform/render/png.h"

bool show_title_picture(const launch_options& options, plat::engine& e, display& shown,
                        std::ostream& out, std::ostream& err) {
    plat::input touches;
    plat::sdl_input events(touches);
    plat::window* w = shown.window();
    if (w) {
        w->add_event_listener([&events](const SDL_Event& event) { events.handle(event); });
        e.on_input([w, &touches] {
            w->pump_events();
            touches.sample();
        });
    }
    build_title_picture(e);
    if (options.screenshot) shown.keep_pictures();

    const int frames = options.frames.value_or(w ? 0 : 1);
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        e.run_frame();
        if (w && w->quit_requested()) break;
        if (plat::device::quit_requested()) break;
    }
    if (!options.screenshot) return true;
    const auto picture = shown.last_picture();
    if (!picture || !plat::write_png(*options.screenshot, *picture)) {
        err << "The screenshot " << options.screenshot->string() << " was not written\n";
        return false;
    }
    out << "Screenshot written to " << options.screenshot->string() << "\n";
    return true;
}
