#include <cstdio>
#include <iostream>
#include <string>
#include <variant>

#include "app/app_job.h"
#include "app/launch_options.h"
#include "app/online_settings.h"
#include "app/tool_command.h"
#include "platform/device/message_box.h"
#include "platform/prefs/data_directory.h"
#include "platform/prefs/folder_lock.h"
#include "platform/prefs/profile_directory.h"
#include "platform/prefs/prefs_store.h"

namespace {

// The exit status of a start refused because another copy uses the data folder.
constexpr int folder_in_use_status = 3;

}  // namespace

int main(int argc, char** argv) {
    // Each line of output is written when it happens, also into a pipe or a log file.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    const auto parsed = parse_launch_options(argc, argv, std::cout, std::cerr);
    if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
    const launch_options& options = std::get<launch_options>(parsed);
    const auto player_dir = plat::player_directory(plat::data_directory(argc, argv), argc, argv);
    if (!player_dir) return 2;
    if (options.tool) return run_tool(*options.tool, options, *player_dir, std::cout, std::cerr);
    const auto online = online_settings_of(options.online, *player_dir);
    if (const std::string* why = std::get_if<std::string>(&online)) {
        std::cerr << *why << "\n";
        return 2;
    }
    // Two copies of the game on one folder would each save over the other's preferences.
    std::string busy;
    const auto held = plat::folder_lock::take(*player_dir, busy);
    if (!held) {
        const std::string line = "Ormgard Online cannot start: " + busy;
        std::cerr << line << "\n";
        if (options.mode == display_mode::window) plat::device::show_message("Ormgard Online", line);
        return folder_in_use_status;
    }
    plat::prefs_store prefs(plat::preferences_file(*player_dir));

    const int status = run_app(options, std::get<online_settings>(online), prefs, std::cout, std::cerr);

    // An orderly quit saves the preferences.
    const bool saved = prefs.save();
    if (status != 0) return status;
    return saved ? 0 : 1;
}
