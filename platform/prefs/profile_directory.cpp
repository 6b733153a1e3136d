#include "platform/prefs/profile_directory.h"

#include "platform/core/log.h"

#include <algorithm>
#include <string>

namespace plat {

namespace {

constexpr std::string_view profile_option = "--profile";

}  // namespace

bool is_profile_name(std::string_view name) {
    return !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
           });
}

std::optional<std::filesystem::path> player_directory(const std::filesystem::path& data_dir, int argc,
                                                      const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        // "--profile NAME" or "--profile=NAME".
        const std::string_view arg = argv[i];
        std::string_view nombre;
        if (arg == profile_option) {
            if (i + 1 < argc) nombre = argv[i + 1];
        } else if (arg.starts_with(profile_option) && arg.substr(profile_option.size()).starts_with('=')) {
            nombre = arg.substr(profile_option.size() + 1);
        } else {
            continue;
        }
        if (!is_profile_name(nombre)) {
            log_error("--profile needs a name of letters, digits, '_' or '-' (at most 32)");
            return std::nullopt;
        }
        return data_dir / "profiles" / nombre;
    }
    return data_dir;
}

}  // namespace plat
