/*
 * Builds the title picture, runs its frames and saves the last one if asked.
 */
#include "app/picture_run.h"

#include "app/picture_output.h"
#include "app/title_picture.h"
#include "platform/core/engine.h"
#include "platform/device/app_quit.h"

bool show_title_picture(const launch_options& options, plat::engine& e, display& shown,
                        std::ostream& out, std::ostream& err) {
    window_input input;
    plat::window* w = shown.window();
    if (w) input.attach(e, *w);
    build_title_picture(e);
    // Pictures must be kept from before the first frame, or there would be none to write.
    if (options.screenshot) shown.keep_pictures();

    // Zero means no limit, so a window runs until a quit request.
    const int frames = options.frames.value_or(w ? 0 : 1);
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        e.run_frame();
        if (w && w->quit_requested()) break;
        if (plat::device::quit_requested()) break;
    }
    if (!options.screenshot) return true;
    return write_screenshot(*options.screenshot, shown, out, err);
}
