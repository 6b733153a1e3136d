#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {

// A profile name: 1 to 32 of [A-Za-z0-9_-], so it names one folder and nothing else.
bool is_profile_name(std::string_view name);

// The folder of the player who runs this process: with "--profile NAME" (or
// "--profile=NAME") on the command line, "profiles/NAME" inside the data directory, so
// several game processes on one machine each keep their own preferences and sign-in;
// without it, the data directory.
// Nothing (with a log line) for a missing or malformed name.
std::optional<std::filesystem::path> player_directory(const std::filesystem::path& data_dir, int argc,
                                                      const char* const* argv);

}  // namespace plat
