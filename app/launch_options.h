#pragma once

#include "app/tool_options.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <variant>

enum class display_mode { window, offscreen, headless };

// What the command line asks of a run of the game.
struct launch_options {
    display_mode mode = display_mode::window;
    std::optional<int> frames;                       // frames the picture runs for
    std::optional<std::filesystem::path> screenshot;  // PNG of the picture's last frame
    std::optional<tool_request> tool;                 // a development tool instead of the game
};

// The options, or the exit code to stop with once --help or an error has been written.
std::variant<launch_options, int> parse_launch_options(int argc, const char* const* argv,
                                                       std::ostream& out, std::ostream& err);
