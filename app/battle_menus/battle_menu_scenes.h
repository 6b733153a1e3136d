#pragma once

class listasoldados;

namespace plat {
class prefs_store;
class scene;
}  // namespace plat

// The battle menus' scenes, "battlesoffline" and "battlesonline", made for 1920 x 1080:
// the background, the tabs' column, the content, the exit and the sliding cover, with
// each menu's own tabs, buttons and windows.
void build_offline_menu(plat::scene& escena, plat::prefs_store& prefs, const listasoldados& catalogo);
void build_online_menu(plat::scene& escena, plat::prefs_store& prefs);
