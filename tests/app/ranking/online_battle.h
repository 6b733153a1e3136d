#pragma once

#include "../menu/menu_rig.h"
#include "app/shell/scene_keys.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/hud/battle_hud.h"

#include <gtest/gtest.h>

namespace test_support {

// The app's battle scene in the rig with a battle of two small armies loaded, the covers,
// the loading bar and the intro's letterbox put away as the intro leaves them; nullptr when it did not load.
inline control::battle_manager* open_small_battle(menu_test::menu_rig& r) {
    r.load(app_scenes::battle);
    control::battle_manager* m = control::battle_manager_of(r.e());
    if (m == nullptr) return nullptr;
    m->sesion.mapa = 1;
    if (!r.run_until([&] { return m->dibujo.todolisto; })) return nullptr;
    m->flujo.FadeImageinicio();
    m->dibujo.rungame({"101300560112200650", "201350560212400650", {}, {}});
    if (!r.run_until([&] { return m->dibujo.loading_over() && m->flujo.cargada; })) return nullptr;
    const control::battle_hud& h = *m->flujo.hud;
    for (plat::scene_object* o : {&h.fondonegro->object(), &h.negroimg->object(), h.imagencarga.get(),
                                  &h.imageninicio->object(), h.barra.get(), &h.cinema1->object(),
                                  &h.cinema2->object()}) {
        o->set_active(false);
    }
    return m;
}

// The battle ends as an online win of the local slot 0 with full rewards.
inline void win_online(control::battle_manager& m) {
    m.sesion.partidaonline = true;
    m.flujo.darpremio = true;
    m.batalla.playerganador = 0;
    m.flujo.playero->start = true;
    m.flujo.salirtiempo(0);
}

}  // namespace test_support
