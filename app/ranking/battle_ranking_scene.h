#pragma once

#include "app/ranking/ranking_clients.h"

namespace plat {
class prefs_store;
class scene;
}  // namespace plat

// Into a battle scene just built, with its HUD: the hourly list's table and row template
// in the results' panel "onlinebattle", and the object "NetworkManager" with the battle's
// ranking `relay` over them. A scene without the panel gets the ranking alone.
void add_battle_ranking(plat::scene& escena, plat::prefs_store* prefs, const ranking_client_factory& clients);
