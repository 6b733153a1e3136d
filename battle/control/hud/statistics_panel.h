#pragma once

namespace plat {
class scene_object;
}

namespace control {

class battle_flow;
class battle_hud;

// The results' statistics panel: per player slot a title with the winner's mark, the
// division cards and the slot's totals, and a button that closes the panel.
void build_statistics_panel(plat::scene_object& canvas, battle_hud& h, battle_flow& f);
// Lays the slots' columns out for a battle of `jugadores` players: two share the panel one
// above the other, three or four take a quarter each.
void place_statistics_columns(plat::scene_object& panel, int jugadores);

}  // namespace control
