#pragma once

#include <string>

#include "app/ranking/ranking_clients.h"
#include "online/online_links.h"

class advert_consent;
class listasoldados;
class troop_unlocks;

namespace plat {
class engine;
class input;
class prefs_store;
}  // namespace plat

// What the app's scenes take from the app; all of it outlives them.
struct app_context {
    plat::prefs_store* prefs = nullptr;
    listasoldados* catalogo = nullptr;
    troop_unlocks* desbloqueos = nullptr;
    advert_consent* consentimiento = nullptr;
    plat::input* toques = nullptr;  // none: nobody touches a battle, the machine plays both sides
    std::string store_link;         // the link the share text gives
    ranking_client_factory ranking;  // none: the rankings have no server
    online::online_links enlaces;   // what online battles run on
};

// Registers the start and transition scenes, the main menu, the battle menus and the
// battle scene, with the battle's ranking beside it, under their indices and keys.
void register_app_scenes(plat::engine& e, const app_context& contexto);
