/*
 * Switches and tests HUD objects through their handles; an object that is gone counts as hidden.
 */
#include "battle/control/hud/battle_hud.h"


namespace control {

void set_shown(const object_ref& o, bool shown) {
    if (plat::scene_object* objeto = o.get()) objeto->set_active(shown);
}

bool shown(const object_ref& o) {
    const plat::scene_object* objeto = o.get();
    return objeto != nullptr && objeto->active_self();
}

}  // namespace control
