/*
 * Declares the tools command with one nested command per table entry, and tells afterwards which
 * one was given. The constructor stores the command pointers and chosen reads them, so chosen has
 * an answer only once the command line is parsed.
 */
#include "app/tool_options.h"

#include <CLI/CLI.hpp>

namespace {

struct tool_entry {
    tool_kind kind;
    const char* name;
    const char* what;
};

// Keep this in the order of tool_kind and at the five entries commands_ holds: the constructor
// fills commands_ by table position but finds grass by its enum value, 2.
constexpr tool_entry entries[] = {
    {tool_kind::portraits, "portraits",
     "The portrait of every troop in the four team colours: Resources/capturas{,2,3,4}/T-F.png"},
    {tool_kind::frames, "frames",
     "The animation frames of every troop model: Resources/animaciones/T-F-state.fra"},
    {tool_kind::grass, "grass", "Reset a battlefield's grass: Resources/modelarmapa/sueloN.txt"},
    {tool_kind::resolution, "resolution",
     "Shrink the view a step a frame (--frames N, default 12) and log the frame timings: "
     "Resources/DynamicResolutionTest.txt"},
    {tool_kind::primitives, "primitives",
     "Draw a troop mesh from GPU buffers: Resources/renderprimitives.png"},
};

}  // namespace

tool_commands::tool_commands(CLI::App& cli)
    : tools_(cli.add_subcommand("tools", "Development tools: each writes its files into Resources/ of the data "
                                         "folder, drawing offscreen (EGL); never with --headless")) {
    tools_->require_subcommand(1, 1);
    // Fallthrough is needed at both levels: an option unknown to the tool, such as --frames,
    // climbs to tools and then to the main command line.
    tools_->fallthrough();
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        commands_[i] = tools_->add_subcommand(entries[i].name, entries[i].what);
        commands_[i]->fallthrough();
    }
    commands_[static_cast<std::size_t>(tool_kind::grass)]
        ->add_option("--map", map_, "The battlefield, 1 to 8 (default 1)")
        ->type_name("N")
        ->check(CLI::Range(1, 8));
}

std::optional<tool_request> tool_commands::chosen() const {
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        // map_ goes along whichever tool was chosen and stays 1 unless --map changed it.
        if (commands_[i]->parsed()) return tool_request{entries[i].kind, map_};
    }
    return std::nullopt;
}
