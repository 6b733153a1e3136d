/*
 * Turns a life ratio into a whole percentage, cut and not rounded: 0.579 shows 57, and a negative
 * ratio counts as 0.
 */
#include "battle/control/hud/player_bars.h"

#include <algorithm>

namespace control {

int shown_percentage(float r, bool sigue_vivo) {
    const int entero = static_cast<int>(100.0f * std::max(r, 0.0f));
    if (entero >= 1) return entero;
    return sigue_vivo ? 1 : 0;
}

}  // namespace control
