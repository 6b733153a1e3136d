/*
 * Copies a battle's life totals into a plain snapshot, then reduces that snapshot to one life
 * share per slot and the index of the leading slot.
 */
#include "battle/sim/life_ratios.h"

#include <algorithm>

#include "battle/sim/soldados.h"

namespace sim {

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
        // A slot with 600 of its 800 left has 0.75, but 600 of a `vidatotal` of 3000 cuts that to
        // 0.2.
        if (slots == 4) r = std::min(r, share(v.vidastotalplayers[k], v.vidatotal));
        if (v.vivos[k] <= 0) r = 0.0f;
        out.r[k] = r;
        // Strictly greater, so the earlier slot keeps the lead on a tie.
        if (r > out.r[static_cast<std::size_t>(out.mejor)]) out.mejor = p;
    }
    return out;
}

vidas lives_of(const soldados& b) {
    vidas v;
    v.Playerss = b.Playerss;
    v.vidasplayers = b.vidasplayers;
    v.vidasplayersinicio = b.vidasplayersinicio;
    v.vidastotalplayers = b.vidastotalplayers;
    v.vidatotal = b.vidatotal;
    for (std::size_t k = 0; k < v.vivos.size() && k < b.soldadosmuertos.size(); ++k) v.vivos[k] = b.soldadosmuertos[k];
    return v;
}

}  // namespace sim
