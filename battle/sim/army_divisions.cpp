/*
 * Turns army records into divisions ready for the battle set-up: `placement_point` maps a record's
 * two cells to a point in the slot's own part of the field, and the caller hands that point to
 * `division_of_record` with the slot's soldier factor.
 */
#include "battle/sim/army_divisions.h"

#include "battle/sim/game_codes.h"

namespace sim {

vec3 placement_point(int player, int celda_a, int celda_b, int jugadores, bool online) {
    const float a = static_cast<float>(celda_a);
    const float b = static_cast<float>(celda_b);
    // Slots 1 and 3 divide by 5 / `divonline`: cell A of 100 puts slot 1 at x 380 online, but 360
    // offline.
    const float divonline = online ? 1.0f : 2.0f;
    const bool cuatro = jugadores == 4;
    switch (player) {
        case 0:
            return {200.0f + a / 5.0f, 0.0f, 140.0f + b / 5.0f - (cuatro ? 100.0f : 0.0f)};
        case 1:
            return {400.0f - a / (5.0f / divonline), 0.0f,
                    460.0f - b / 5.0f + (cuatro ? 100.0f : 0.0f)};
        case 2:
            return {140.0f + b / 5.0f - (cuatro ? 100.0f : 0.0f), 0.0f,
                    220.0f + (900.0f - a) / 5.0f};
        default:
            return {460.0f - b / 5.0f + (cuatro ? 100.0f : 0.0f), 0.0f,
                    400.0f - (900.0f - a) / (5.0f / divonline)};
    }
}

division_inicial division_of_record(const army_record& r, int player, const listasoldados& catalogo, float factor,
                                    vec3 punto) {
    division_inicial d;
    d.fraccion = r.fraccion;
    d.tipo = r.rey ? troop::king_division : r.tipo;
    d.modo = r.modo;
    d.punto = punto;
    d.player = player;
    // The king skips the catalogue count, so the factor never multiplies him.
    d.soldados = r.rey ? 1 : soldier_count(catalogo.devolver_soldado(r.tipo, r.fraccion).cantdivision, factor);
    d.soyrey = r.rey;
    return d;
}

}  // namespace sim
