// An online battle's start once its scene is loaded, in place of the offline set-up.

#include "app/shell/tienda.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_manager.h"
#include "online/online_battle.h"
#include "platform/core/engine.h"

bool tienda::start_online_battle() {
    const control::battle_manager* m = control::battle_manager_of(engine());
    online::online_battle_setup setup{{tipo_batalla, codigo, creador}, enlaces, prefs, nullptr};
    // Where nobody touches the battle, the machine plays this player's side too.
    setup.suplente = m != nullptr && (m->flujo.playero == nullptr || m->flujo.playero->toques == nullptr);
    return online::start_online_battle(engine(), setup).has_value();
}
