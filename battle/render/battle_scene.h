#pragma once

#include "battle/soldados.h"
#include "platform/core/engine.h"

#include <string>

class camara;

// A battle scene without its HUD, the least battle loading needs: the object "soldados"
// with the battle manager and its scene start (grids, queue, animation tables), the
// scene's shared pieces and templates, the quality distances and the routine that loads
// the shared materials; and the main camera with its battle camera, fixed over the field.
struct battle_scene {
    soldados& batalla;
    camara& camara_batalla;
};
battle_scene build_battle_scene(plat::engine& e, plat::prefs_store& prefs, const listasoldados& catalogo);

// Once the shared materials are ready, loads map `mapa` with these armies (slot 0 and 1);
// offline against the machine.
void load_battle_when_ready(soldados& batalla, std::string ejercito1, std::string ejercito2, int mapa);

// The stored army ("soldados"), or the default army when none is stored.
std::string stored_army(const plat::prefs_store& prefs);
