/*
 * Claims a touch by raising `accionando`, even without a `playero`, and stopping that object's pan
 * and zoom; a missing touch source counts as zero touches.
 */
#include "battle/control/hud_touch.h"

#include "battle/control/camara.h"
#include "battle/soldados.h"
#include "platform/input/input.h"

namespace control {

void take_touch_for_control(soldados& b) {
    b.accionando = true;
    if (b.playero == nullptr) return;
    b.playero->isPanning = false;
    b.playero->isZooming = false;
}

int touches_down(const soldados& b) {
    if (b.playero == nullptr || b.playero->toques == nullptr) return 0;
    return b.playero->toques->touch_count();
}

}  // namespace control
