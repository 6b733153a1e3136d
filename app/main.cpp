#include <iostream>

#include "app/headless_battle.h"
#include "platform/prefs/data_directory.h"
#include "platform/prefs/profile_directory.h"
#include "platform/prefs/prefs_store.h"
#include "store/preference_keys.h"

int main(int argc, char** argv) {
    const auto player_dir = plat::player_directory(plat::data_directory(argc, argv), argc, argv);
    if (!player_dir) return 2;
    plat::prefs_store prefs(plat::preferences_file(*player_dir));

    // Until the battle scene exists, the main job fights two default armies headless;
    // 15 000 ticks are the 900 seconds a battle may last.
    constexpr int tick_limit = 15000;
    std::cout << "Ormgard Online: a headless battle between two default armies\n";
    headless_battle::fight(default_army, default_army, tick_limit, std::cout);

    // An orderly quit saves the preferences.
    return prefs.save() ? 0 : 1;
}
