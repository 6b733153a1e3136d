#include <iostream>

#include "app/army_string.h"
#include "app/headless_battle.h"

int main() {
    // Until the battle scene exists, the main job fights two default armies headless;
    // 15 000 ticks are the 900 seconds a battle may last.
    constexpr int tick_limit = 15000;
    std::cout << "Ormgard Online: a headless battle between two default armies\n";
    headless_battle::fight(default_army, default_army, tick_limit, std::cout);
    return 0;
}
