#pragma once

#include "battle/sim/soldados.h"

#include <string>

namespace plat {
class prefs_store;
}

// An offline battle against the machine in a battle scene, set up as the offline set-up
// does until the battle menus lead to one.

// Once the shared materials are ready and one second more: the black cover lifts and map
// `mapa` loads with these armies (slot 0 and 1).
void load_battle_when_ready(soldados& batalla, std::string ejercito1, std::string ejercito2, int mapa);

// The stored army ("soldados"), or the default army when none is stored.
std::string stored_army(const plat::prefs_store& prefs);
