/*
 * Turns life totals into a share per slot and a leader, and a share into a displayed percentage.
 */
#include "battle/render/crowd/life_ratios.h"

#include <algorithm>

namespace crowd {

namespace {

float share(int parte, int todo) {
    return todo > 0 ? static_cast<float>(parte) / static_cast<float>(todo) : 0.0f;
}

}  // namespace

reparto_vida life_ratios(const vidas& v) {
    reparto_vida out;
    const int slots = std::clamp(v.Playerss, 0, 4);
    for (int p = 0; p < slots; ++p) {
        const auto k = static_cast<std::size_t>(p);
        float r = share(v.vidasplayers[k], v.vidasplayersinicio[k]);
        // With 80 of 100 left but a battle total of 400 and 80 for the slot, the share drops from
        // 0.8 to 0.2.
        if (slots == 4) r = std::min(r, share(v.vidastotalplayers[k], v.vidatotal));
        if (v.vivos[k] <= 0) r = 0.0f;
        out.r[k] = r;
        // The strict comparison keeps the lower slot on a tie.
        if (r > out.r[static_cast<std::size_t>(out.playerganador)]) out.playerganador = p;
    }
    return out;
}

int shown_percentage(float r, bool sigue_vivo) {
    const int entero = static_cast<int>(100.0f * std::max(r, 0.0f));
    if (entero >= 1) return entero;
    return sigue_vivo ? 1 : 0;
}

}  // namespace crowd
