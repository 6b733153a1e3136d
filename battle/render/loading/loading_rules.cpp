/*
 * Computes the loading rules from the arguments alone: fixed choices for terrains and trees, and
 * arithmetic for distances, the boundary and soldier counts. Nothing is kept between calls.
 */
#include "battle/render/loading/loading_rules.h"

#include "battle/sim/detmath.h"

namespace loading_rules {

map_terrain terrain_of(int mapa) {
    switch (mapa) {
        case 0: return {3, 1, "attack2"};
        case 1: return {1, 6, "stepSound4"};
        case 2: return {2, 5, "attack1"};
        case 3: return {4, 2, "attack2"};
        case 4: return {5, 3, "attack2"};
        case 5: return {6, 4, "attack2"};
        case 6: return {7, 7, "attack2", true};
        default: return {8, 0, "attack2"};
    }
}

bool tree_counts(int mapa, int prototype) {
    if (mapa == 1) return prototype == 6;
    if (mapa == 0) return prototype != 2;
    return true;
}

// For c = 0.5, 15 * c is 7.5 and rounds to 8, so discercamax is 13 and discercacmax 23. At c = 0
// only the added constants remain.
crowd::distancias_calidad distances_of(float c) {
    const auto scaled = [c](float k) { return sim::round_to_int(k * c); };
    crowd::distancias_calidad q;
    q.discercamax = scaled(15.0f) + 5;
    q.discercacmax = scaled(15.0f) + 15;
    q.discerca = static_cast<float>(scaled(10.0f) + 5);
    q.discercac = static_cast<float>(scaled(10.0f) + 15);
    q.discerca2 = scaled(40.0f) + 20;
    q.discerca2c = scaled(50.0f) + 30;
    q.maxcerca = scaled(40.0f) + 10;
    return q;
}

std::array<sim::vec3, limits_points> limits_line_ground() {
    std::array<sim::vec3, limits_points> p{};
    for (int j = 0; j < 100; ++j) {
        const float f = static_cast<float>(j);
        p[j] = {30.0f + 5.47f * f, 0.0f, 30.0f};
        p[100 + j] = {577.0f, 0.0f, 30.0f + 5.47f * f};
        p[200 + j] = {577.0f - 5.0f * f, 0.0f, 577.0f};
        // The fourth side has one point fewer, which leaves index 399 for the closing point below;
        // j = 99 would land on it.
        if (j < 99) p[300 + j] = {30.0f, 0.0f, 577.0f - 5.0f * f};
    }
    p[399] = {30.0f, 0.0f, 29.7f};
    return p;
}

// Ten soldiers make 6.6, which rounds to 7.
int sizepor_of(int soldiers) { return sim::round_to_int(static_cast<float>(soldiers) * 0.66f); }

}  // namespace loading_rules
