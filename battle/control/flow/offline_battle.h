#pragma once

#include <array>
#include <string>

namespace plat {
class prefs_store;
}

// An offline battle against the machine in a battle scene, set up as the offline set-up
// does until the battle menus lead to one.
namespace control {

class battle_flow;

// Once the shared materials are ready and one second more: the black cover lifts and map
// `mapa` loads with these armies, one per slot of the session's players.
void load_battle_when_ready(battle_flow& f, std::array<std::string, 4> ejercitos, int mapa);

// The stored army ("soldados"), or the default army when none is stored.
std::string stored_army(const plat::prefs_store& prefs);

}  // namespace control
