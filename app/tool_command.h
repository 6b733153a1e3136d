#pragma once

#include "app/launch_options.h"

#include <filesystem>
#include <ostream>

// Runs a development tool instead of the game. It draws offscreen (EGL), with a display
// or without one, never inside a play scene, and writes its files into Resources/ of
// `data_dir`; it reads and writes no player's preferences. Returns 0 when every file was
// written, 1 when any was lost (each failure on `err` with its path and reason), 2 when
// the tool cannot run: headless, or without offscreen drawing.
int run_tool(const tool_request& tool, const launch_options& options, const std::filesystem::path& data_dir,
             std::ostream& out, std::ostream& err);
