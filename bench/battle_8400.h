#pragma once

// The 8,400-soldier battle the benchmarks measure the battle's work on. ORMGARD_BENCH_SMALL=1
// shrinks it to a few dozen soldiers so ctest can run each benchmark quickly.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "battle/sim/battle_harness.h"

namespace bench_battle {

inline bool small_run() {
    const char* flag = std::getenv("ORMGARD_BENCH_SMALL");
    return flag != nullptr && std::strcmp(flag, "1") == 0;
}

inline constexpr int undead = 3;

// A king and 14 divisions (twelve infantry, one of archers, one of spearmen) in two rows
// of seven, 22 m apart along the row and 16 m between rows.
inline std::vector<sim::division_inicial> army(int player, float cz) {
    std::vector<sim::division_inicial> a;
    const float atras = player == 0 ? -1.0f : 1.0f;
    a.push_back({undead, 0, 1, {300, 0, cz + atras * 40}});
    const int tipos[14] = {1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 6, 1, 1, 1};
    for (int k = 0; k < 14; ++k) {
        const float lateral = 22.0f * static_cast<float>(k % 7 - 3);
        const float profundo = atras * 16.0f * static_cast<float>(k / 7);
        a.push_back({undead, tipos[k], 2, {300 + lateral, 0, cz + profundo}});
    }
    return a;
}

// 3 367 soldiers against 5 056 (the offline enemy's divisions are half again as large),
// 200 m apart.
inline sim::battle_config battle_8400() {
    sim::battle_config c;
    c.ejercitos[0] = army(0, 200);
    c.ejercitos[1] = army(1, 400);
    c.multcant = 1.065f;
    c.multcant2 = 1.5f * 1.065f;
    if (small_run()) {
        c.multcant = 0.02f;
        c.multcant2 = 0.03f;
    }
    return c;
}

}  // namespace bench_battle
