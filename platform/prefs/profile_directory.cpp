/*
 * Picks the folder for a player's files from the command line, checking the profile name before it
 * becomes part of a path.
 */
#include "platform/prefs/profile_directory.h"

#include "platform/core/log.h"
#include "platform/prefs/option_argument.h"

#include <algorithm>
#include <string>

namespace plat {

namespace {

constexpr std::string_view profile_option = "--profile";

}  // namespace

// Plain ASCII ranges keep the answer independent of the locale. Dots and slashes fail, so ".." or
// "a/b" cannot lead out of "profiles".
bool is_profile_name(std::string_view name) {
    return !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
           });
}

std::optional<std::filesystem::path> player_directory(const std::filesystem::path& data_dir, int argc,
                                                      const char* const* argv) {
    // Starts at 1 to skip the program name. The first --profile found decides, and a bad name ends
    // the search instead of falling back to the shared data directory.
    for (int i = 1; i < argc; ++i) {
        const std::optional<std::string_view> nombre = option_argument(profile_option, argc, argv, i);
        if (!nombre) continue;
        if (!is_profile_name(*nombre)) {
            log_error("--profile needs a name of letters, digits, '_' or '-' (at most 32)");
            return std::nullopt;
        }
        return data_dir / "profiles" / *nombre;
    }
    return data_dir;
}

}  // namespace plat
