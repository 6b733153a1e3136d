#pragma once

class entrada;

namespace plat {
class input;
class scene_object;
}  // namespace plat

// The ARMY section of the main menu scene: the army map (its object with the map camera
// and its view, which draws into a picture the section shows), the divisions bar, the
// formation panel and the delete button over it, and the soldier categories with their
// card list and the unlock's confirmation. Built on the menu's canvas between the status
// panel and the cover, so the cover and the help box lie over it.
void build_army_section(plat::scene_object& canvas, entrada& e, plat::input* toques);
