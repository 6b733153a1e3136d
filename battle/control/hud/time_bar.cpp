// The time bar: at every grid refresh tick it stands where the battle's elapsed time puts
// it, sliding out of its track to the left as the time limit comes near.

#include "battle/control/flow/battle_flow.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/sim/soldados.h"

void control::battle_flow::place_time_bar(float transcurrido) {
    control::battle_hud* h = hud.get();
    plat::rect_transform* barra = h != nullptr ? h->barratiempo.get() : nullptr;
    if (barra == nullptr) return;
    barra->set_anchored_position({transcurrido / soldados::tiempopartida * -time_bar_length, 0.0f});
}
