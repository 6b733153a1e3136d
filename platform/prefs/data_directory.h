#pragma once

#include <filesystem>

namespace plat {

// The folder that holds the app's files: DIR when the command line has "--data-dir DIR" or
// "--data-dir=DIR", else $XDG_DATA_HOME/ormgard-online, else
// $HOME/.local/share/ormgard-online. A relative $XDG_DATA_HOME is ignored, as the XDG rules
// ask. The folder need not exist yet.
std::filesystem::path data_directory(int argc, const char* const* argv);

// The stored preferences file inside a data directory.
std::filesystem::path preferences_file(const std::filesystem::path& data_dir);

}  // namespace plat
