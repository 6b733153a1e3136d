/*
 * Tests and clamps ground coordinates against edges derived from the map size.
 */
#include "battle/control/camera/playable_square.h"

namespace control {

bool outside_playable(plat::vec3 punto, int tamanomapa) {
    const float bajo = static_cast<float>(field_low_margin);
    const float alto = static_cast<float>(tamanomapa - field_high_margin);
    // A point exactly on an edge counts as inside; height is ignored.
    return punto.x < bajo || punto.z < bajo || punto.x > alto || punto.z > alto;
}

float keep_in_field(float centro, float medio, int tamanomapa) {
    const float alto = static_cast<float>(tamanomapa - field_high_margin) - medio;
    const float bajo = static_cast<float>(field_low_margin) + medio;
    // With tamanomapa 100 and medio 30, a centre of 50 becomes 48, then 60.
    if (centro > alto) centro = alto;
    if (centro < bajo) centro = bajo;
    return centro;
}

}  // namespace control
