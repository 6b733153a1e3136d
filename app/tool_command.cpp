/*
 * Checks that a tool can run, sets up offscreen drawing, runs one tool and turns the outcome into
 * an exit code. run_tool builds the context, the runner, the graphics and the content in that
 * order, then run picks the tool by its kind. Tools report through the shared tool_output, whose
 * written files and failures decide the final line and the result.
 */
#include "app/tool_command.h"

#include "battle/render/tools/tool_output.h"
#include "battle/render/tools/tool_runs.h"
#include "battle/sim/listasoldados.h"
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/gl_backend.h"
#include "platform/render/graphics.h"
#include "platform/render/offscreen_context.h"

#include <memory>
#include <string>

namespace {

constexpr int picture_width = 1280;
constexpr int picture_height = 720;
// The view shrinks to its minimum in nine steps; a few frames more show the timings there.
constexpr int resolution_frames = 12;

void run(const tool_request& tool, const launch_options& options, plat::headless_runner& runner,
         tools::tool_output& salida) {
    // An empty store: the tools read no player's unlocks.
    plat::prefs_store prefs;
    const listasoldados catalogo;
    switch (tool.kind) {
        case tool_kind::portraits:
            for (int slot = 0; slot < 4; ++slot) tools::take_portraits(runner, catalogo, salida, slot);
            break;
        case tool_kind::frames: tools::bake_frames(runner, catalogo, salida); break;
        case tool_kind::grass: tools::reset_grass(runner, tool.map, salida); break;
        case tool_kind::resolution:
            // A frame count given in the options replaces the default of 12.
            tools::try_resolutions(runner, options.frames.value_or(resolution_frames), salida);
            break;
        case tool_kind::primitives: tools::draw_primitives(runner, salida); break;
    }
}

}  // namespace

int run_tool(const tool_request& tool, const launch_options& options, const std::filesystem::path& data_dir,
             std::ostream& out, std::ostream& err) {
    // Refused before any context or output exists, so nothing is written.
    if (options.mode == display_mode::headless) {
        err << "The development tools draw with OpenGL and do not run headless: leave out --headless "
               "(they draw offscreen)\n";
        return 2;
    }
    std::string why_not;
    const auto context = plat::offscreen_context::create(picture_width, picture_height, why_not);
    if (!context) {
        err << "The development tools cannot draw offscreen (EGL): " << why_not << "\n";
        return 2;
    }
    plat::headless_runner runner;
    // The backend refers to the context and the graphics to the runner's engine, so both are
    // declared earlier: locals are destroyed in reverse order, and the graphics goes before
    // either.
    plat::graphics drawing(runner.engine(), std::make_unique<plat::gl_backend>(*context));
    content::register_content(runner.engine().content());
    tools::tool_output salida(data_dir);
    run(tool, options, runner, salida);
    for (const std::string& failure : salida.failures()) err << failure << "\n";
    // The summary is printed after failures too, for example "10 files written into X, 2
    // failures", with exit code 1.
    out << salida.files_written() << " files written into " << salida.resources().string();
    if (!salida.ok()) out << ", " << salida.failures().size() << " failures";
    out << "\n";
    return salida.ok() ? 0 : 1;
}
