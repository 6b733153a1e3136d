#pragma once

// The parts of the battle's HUD, each built under the HUD's canvas by its own file.
namespace control {
class battle_flow;
}

namespace plat {
class scene_object;
}

namespace control {

class battle_hud;

// What the player plays with: formation, arrangement and deselect panels, name and life
// bars, the markers' bar, the box-selection and settings buttons, the centre banner.
void build_play_hud(plat::scene_object& canvas, battle_hud& h, battle_flow& f);
// The black cover of the intro's cuts and the results' tour: over the battle and its play
// HUD, under every panel, dialog and button built after it.
void build_fade_cover(plat::scene_object& canvas, battle_hud& h);
// Panels opened over the battle: settings, tutorial, exit, and the results' statistics,
// ranking and unlock panels with their buttons.
void build_hud_panels(plat::scene_object& canvas, battle_hud& h, battle_flow& f);
// What covers the battle while it loads and opens: the letterbox with its caption, the
// start picture, the loading panel and bar, the black cover of the loading.
void build_hud_covers(plat::scene_object& canvas, battle_hud& h, battle_flow& f);
// The help box, over everything: what it says must be read while the battle loads too,
// as an online battle's refusals and notices are.
void build_help_box(plat::scene_object& canvas, battle_hud& h, battle_flow& f);

}  // namespace control
