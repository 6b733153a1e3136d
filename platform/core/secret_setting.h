#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plat {

// A secret setting, never taken from the command line itself: the text of `file` when
// one is named, else the environment variable's value, without surrounding white space.
// Nothing when the named file cannot be read (logged, without the secret) or neither
// is there.
std::optional<std::string> secret_setting(const std::filesystem::path& file, const char* environment_variable);

}  // namespace plat
