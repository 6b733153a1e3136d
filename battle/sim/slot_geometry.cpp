/*
 * Turns a formation row and column into a destination on the field, in millimetres. An order's
 * offset is taken from the formation's middle slot, then added to a base position, snapped and
 * clamped. The free-slot helpers work on a plain list searched from the front.
 */
#include "battle/sim/slot_geometry.h"

#include <algorithm>

#include "battle/sim/detmath.h"

namespace sim {

float order_spacing(int tipo) { return static_cast<float>(slot_spacing(tipo)) / 1000.0f; }

vec3 order_slot_offset(const soldados::soldado& sold, int fila, int columna, float spacing,
                       int filas, int columnas) {
    // Integer halving: 5 columns run from -2 to 2, but 4 run from -2 to 1, half a slot off centre.
    const float x = (sold.aum.x + spacing * static_cast<float>(columna - columnas / 2)) * 1000.0f;
    const float z = (spacing * static_cast<float>(fila - filas / 2) + sold.aum.z) * 1000.0f;
    return {round_half_even(x), 0.0f, round_half_even(z)};
}

float field_clamp(const soldados& batalla, float c) {
    // With the default fields the band is 32000 to 577500.
    const float bajo = static_cast<float>(2 * batalla.dcomb);
    const float alto = static_cast<float>(batalla.medida - batalla.dcomb);
    if (c < bajo) return bajo;
    if (c > alto) return alto;
    return c;
}

vec3 slot_destination(const soldados& batalla, vec3 punto_mm, vec3 posbase) {
    // Rounding twice matters: 1349.6 becomes 1350, then 1400, where one rounding would give 1300.
    const float x = soldados::RoundToNearestHalfb(round_half_even(punto_mm.x + posbase.x));
    const float z = soldados::RoundToNearestHalfb(round_half_even(punto_mm.z + posbase.z));
    return {field_clamp(batalla, x), 0.0f, field_clamp(batalla, z)};
}

int distance_behind_centre(const soldados::soldado& sold, const soldados::recorrido_lider& lider) {
    // The distance is cut to whole millimetres before subtracting, as `destino_a_centro` was.
    return to_int(distance(lider.destino + sold.posbase, sold.variable.posiciones)) -
           lider.destino_a_centro;
}

bool holds_slot(const std::vector<soldados::casilla>& libres, soldados::casilla c) {
    return std::find(libres.begin(), libres.end(), c) != libres.end();
}

void take_slot(std::vector<soldados::casilla>& libres, soldados::casilla c) {
    const auto it = std::find(libres.begin(), libres.end(), c);
    // A slot missing from the list leaves it unchanged.
    if (it != libres.end()) libres.erase(it);
}

}  // namespace sim
