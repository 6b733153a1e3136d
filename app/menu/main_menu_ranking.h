#pragma once

#include "app/ranking/ranking_clients.h"
#include "app/ui/menu_widgets.h"

class entrada;

namespace plat {
class scene_object;
}

// The main menu's rankings on its canvas: `database` and `dbgames` beside `entrada`, the
// RANKING button among the battle buttons at `button_place`, the text under the settings'
// name input, the ranking panel with its pages, the hourly online panel and the loading
// indicator, drawn over the rest of the menu.
void build_menu_ranking(plat::scene_object& canvas, entrada& e, const ranking_client_factory& clients,
                        const menu_widgets::placement& button_place);
