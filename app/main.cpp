#include <iostream>
#include <variant>

#include "app/display.h"
#include "app/headless_battle.h"
#include "app/launch_options.h"
#include "app/picture_run.h"
#include "platform/audio/audio_output.h"
#include "platform/core/engine.h"
#include "platform/prefs/data_directory.h"
#include "platform/prefs/profile_directory.h"
#include "platform/prefs/prefs_store.h"
#include "store/preference_keys.h"

int main(int argc, char** argv) {
    const auto parsed = parse_launch_options(argc, argv, std::cout, std::cerr);
    if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
    const launch_options& options = std::get<launch_options>(parsed);
    const auto player_dir = plat::player_directory(plat::data_directory(argc, argv), argc, argv);
    if (!player_dir) return 2;
    plat::prefs_store prefs(plat::preferences_file(*player_dir));

    // Until the battle scene exists, the main job fights two default armies headless;
    // 15 000 ticks are the 900 seconds a battle may last.
    constexpr int tick_limit = 15000;
    std::cout << "Ormgard Online: a headless battle between two default armies\n";
    headless_battle::fight(default_army, default_army, tick_limit, std::cout);

    bool pictured = true;
    if (options.mode != display_mode::headless) {
        plat::engine e;
        display shown(options.mode, e, std::cout);
        // Sound wherever there is a picture (SDL's dummy driver without a sound card);
        // headless there is no device.
        plat::audio_output sound(shown.mode() == display_mode::headless ? plat::audio_mode::none
                                                                         : plat::audio_mode::device);
        if (shown.mode() != display_mode::headless) {
            pictured = show_title_picture(options, e, shown, std::cout, std::cerr);
        } else if (options.screenshot) {
            std::cerr << "No screenshot without a picture\n";
            pictured = false;
        }
    }

    // An orderly quit saves the preferences.
    const bool saved = prefs.save();
    return saved && pictured ? 0 : 1;
}
