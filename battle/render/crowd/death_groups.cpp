/*
 * Splits dying bodies into three staggered groups and moves each group to the ground when its clip
 * wraps. Choosing a group and handing it over both rely on death_offsets, so the groups stay in
 * step.
 */
#include "battle/render/crowd/death_groups.h"

#include <array>

#include "battle/render/crowd/frame_counters.h"
#include "battle/sim/detmath.h"

namespace crowd {

desfases_muerte death_offsets(int dframes) {
    return {dframes / 3, sim::round_to_int(static_cast<float>(dframes) / 1.5f)};
}

int death_group(int dframes, int contframe) {
    if (dframes <= 0) return 0;
    const desfases_muerte k = death_offsets(dframes);
    const int a0 = contframe % dframes;
    const int a1 = (contframe + k.k1) % dframes;
    const int a2 = (contframe + k.k2) % dframes;
    // The lowest non-zero frame wins. With 30 frames and counter 12 the groups stand at 12, 22 and
    // 2, so group 2 is joined; at counter 10 group 2 stands at 0 and is passed over for group 0.
    if (0 < a2 && a2 < a1 && a2 < a0) return 2;
    if (0 < a1 && a1 < a2 && a1 < a0) return 1;
    return 0;
}

matrix_list& dying_list(listas_division& l, int grupo) {
    if (grupo == 2) return l.transformListDeath3;
    return grupo == 1 ? l.transformListDeath2 : l.transformListDeath;
}

matrix_list& lying_list(listas_division& l, int grupo) {
    if (grupo == 2) return l.transformListDeathSuelo3;
    return grupo == 1 ? l.transformListDeathSuelo2 : l.transformListDeathSuelo;
}

void hand_over_or_sink(listas_division& l, int dframes, int contframe, int frameant, float dt) {
    const desfases_muerte k = death_offsets(dframes);
    const std::array<int, 3> desfase = {0, k.k1, k.k2};
    for (int g = 0; g < 3; ++g) {
        matrix_list& muriendo = dying_list(l, g);
        matrix_list& suelo = lying_list(l, g);
        if (wrapped(contframe, frameant, dframes, desfase[g])) {
            // Overwriting drops the bodies of the previous round, so the ground list holds one
            // round at a time.
            suelo = muriendo;
            muriendo.clear();
            continue;
        }
        for (plat::mat4& m : suelo) m[3][1] -= dt;
    }
}

}  // namespace crowd
