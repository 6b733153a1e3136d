#pragma once

#include <optional>

#include "online/LobbyHelloWorld.h"
#include "online/online_links.h"

namespace control {
class battle_flow;
}

namespace plat {
class engine;
class prefs_store;
class random;
}  // namespace plat

// The one call that starts an online battle, in place of the offline set-up: the app
// loads the battle scene, then calls it with the battle type and what its app manager
// (`tienda`) holds. Matchmaking begins once the scene's shared materials are ready.
namespace online {

struct online_battle_setup {
    online_request tienda;  // battle type 2, 3 or 4; a private battle's code and creator
    online_links links;
    const plat::prefs_store* prefs = nullptr;  // army, victories, streak and names
    plat::random* azar = nullptr;  // the lobby creator's draws; none: the app's generator
    // Nobody plays on this peer (a run without a screen): a computer stand-in plays its
    // slot through the same order road, as the machine plays both sides offline.
    bool suplente = false;
};

// The scene's online components.
struct online_scene {
    LobbyHelloWorld* lobby = nullptr;
    relayngo* relay = nullptr;
};

// In the loaded battle scene of `e`: the objects "lobby" and "relay" with their
// components, the move agreement as the road of the camera's and the computer opponent's
// orders, the lockstep horizon on the battle's fixed steps and the time limit by ticks.
// Nothing, with a log line, without a battle scene, for a battle type that is not online,
// or when a service is missing.
std::optional<online_scene> start_online_battle(plat::engine& e, online_battle_setup setup);

// The same for the battle of `flujo` without the battle manager's fixed steps (the
// horizon and the time limit are the manager's): the components and the order road.
online_scene attach_online_battle(plat::engine& e, control::battle_flow& flujo, const online_battle_setup& setup);

}  // namespace online
