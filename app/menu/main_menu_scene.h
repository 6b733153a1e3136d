#pragma once

#include <string>

#include "app/ranking/ranking_clients.h"

class listasoldados;
class troop_unlocks;

namespace plat {
class input;
class prefs_store;
class scene;
}  // namespace plat

// The main menu scene, "tessavar": its canvas with `entrada`, the background and title,
// the battle buttons, the ARMY section (the army builder), the status panel, the help box,
// the settings, the gold and news panels, the tutorial panel, the covers of its start-up
// and the rankings.
struct main_menu_setup {
    plat::prefs_store* prefs = nullptr;
    listasoldados* catalogo = nullptr;
    troop_unlocks* desbloqueos = nullptr;
    plat::input* toques = nullptr;
    std::string store_link;
    ranking_client_factory ranking;  // none: the rankings have no server
};
void build_main_menu(plat::scene& escena, const main_menu_setup& setup);
