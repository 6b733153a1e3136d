/*
 * Picks the data folder from the first source that gives one: the command line, XDG_DATA_HOME,
 * HOME, then the current folder. A folder from the command line is used as it stands, while the
 * other sources get app_folder appended. Nothing here creates the folder or checks that it exists.
 */
#include "platform/prefs/data_directory.h"

#include "platform/core/log.h"
#include "platform/prefs/option_argument.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace plat {

namespace {

constexpr std::string_view app_folder = "ormgard-online";
constexpr std::string_view data_dir_option = "--data-dir";

std::optional<std::filesystem::path> data_dir_argument(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::optional<std::string_view> folder = option_argument(data_dir_option, argc, argv, i);
        if (!folder) continue;
        if (!folder->empty()) return std::filesystem::path(*folder);
        // The scan goes on after an empty value, so a later --data-dir can still be chosen; the
        // first non-empty one wins.
        log_error("--data-dir needs a folder after it; using the usual data directory.");
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> environment_path(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path user_data_home() {
    if (auto xdg = environment_path("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg;
    if (auto home = environment_path("HOME")) return *home / ".local" / "share";
    log_warning("Neither XDG_DATA_HOME nor HOME is set; keeping data under the current folder.");
    return ".";
}

}  // namespace

std::filesystem::path data_directory(int argc, const char* const* argv) {
    if (auto chosen = data_dir_argument(argc, argv)) return *chosen;
    return user_data_home() / app_folder;
}

std::filesystem::path preferences_file(const std::filesystem::path& data_dir) {
    return data_dir / "prefs";
}

}  // namespace plat
