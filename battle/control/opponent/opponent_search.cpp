/*
 * Finds the division nearest to a point for the computer opponent and holds the small readers of
 * leaders and positions that its turn shares. The three searches run one common scan and differ in
 * their filter, their reach and the point they measure to. They use `batalla` and `sesion` without
 * a null check, so both must be set before a call. Nothing here writes to the battle.
 */
#include "battle/control/opponent/opponent_search.h"

#include <limits>

#include "battle/control/opponent/computer_opponent.h"
#include "battle/session/battle_session.h"
#include "battle/sim/division_run.h"
#include "battle/sim/game_codes.h"

namespace control {

namespace {

using vec3 = sim::vec3;

// On the ground plane: the frame step lays a drawn point's height on the terrain only for
// soldiers in view, so a height would make the machine's choices follow the camera.
vec3 drawn_position(const soldados& b, int soldado) {
    if (!sim::valid_soldier(b, soldado)) return vec3{};
    const vec3 p = b.soldiers[soldado].posicionesimpbuena;
    return {p.x, 0.0f, p.z};
}

}  // namespace

troop_class troop_class_of(int tipo) {
    if (sim::is_ranged(tipo)) return troop_class::ranged;
    return tipo == sim::troop::spearmen ? troop_class::spearmen : troop_class::others;
}

int leader_type(const soldados& b, const soldados::tipo_division& d) {
    if (!sim::valid_soldier(b, d.soldado)) return -1;
    const soldados::soldadofijo* fijo = b.soldiers[d.soldado].variable.fijo;
    return fijo != nullptr ? fijo->tipo : -1;
}

vec3 leader_position(const soldados& b, const soldados::tipo_division& d) {
    return drawn_position(b, d.soldado);
}

vec3 reference_position(const soldados& b, const soldados::tipo_division& d) {
    return drawn_position(b, d.soldado2);
}

int opponent_division_end(const soldados& b, int playerss) {
    const int slots = static_cast<int>(b.divisioneslista.size());
    // With 15 divisions to a player, 4 players ask for 60; a list of 40 slots cuts that to 40, so
    // every index from 0 up to the result can be read.
    const int pedidas = playerss * soldados::cantidaddivisiones;
    return pedidas < slots ? pedidas : slots;
}

}  // namespace control

namespace {

using vec3 = sim::vec3;

// Enemies farther than this are out of the opponent's sight.
constexpr float enemy_sight = 10000.0f;

// The division that `acepta` takes and whose `punto_de` lies nearest to `punto`, scanning
// down to index 1: index 0 is never examined, and a tie keeps the higher index.
template <class Acepta, class PuntoDe>
int nearest_division(const soldados& b, int playerss, vec3 punto, float alcance, Acepta acepta,
                     PuntoDe punto_de) {
    int elegida = -1;
    // Starting from the reach instead of a first candidate makes the limit and the best-so-far one
    // test: with a reach of 10000, a division at exactly 10000 is not taken, and -1 is returned if
    // nothing is nearer.
    float mejor = alcance;
    for (int i = control::opponent_division_end(b, playerss) - 1; i >= 1; --i) {
        const soldados::tipo_division& d = b.divisioneslista[i];
        // Divisions without soldiers are dropped before `acepta` runs, so the filters need not
        // check for them.
        if (d.soldados <= 0 || !acepta(d)) continue;
        const float distancia = sim::distance(punto, punto_de(d));
        if (distancia < mejor) {
            mejor = distancia;
            elegida = i;
        }
    }
    return elegida;
}

}  // namespace

int control::computer_opponent::buscarenemigo(vec3 punto, int player) const {
    const soldados& b = *batalla;
    return nearest_division(
        b, sesion->Playerss, punto, enemy_sight,
        [&](const soldados::tipo_division& d) { return d.player != player; },
        [&](const soldados::tipo_division& d) { return control::leader_position(b, d); });
}

int control::computer_opponent::buscaraenemigo(vec3 punto, int player) const {
    const soldados& b = *batalla;
    return nearest_division(
        b, sesion->Playerss, punto, enemy_sight,
        [&](const soldados::tipo_division& d) {
            return d.player != player && sim::is_ranged(control::leader_type(b, d));
        },
        [&](const soldados::tipo_division& d) { return control::leader_position(b, d); });
}

int control::computer_opponent::buscaramigo(vec3 punto, int divb, int player) const {
    const soldados& b = *batalla;
    // An index outside the list, such as -1, excludes nothing. The range test must come before the
    // address is taken, since indexing past the end is undefined.
    const soldados::tipo_division* excluida =
        divb >= 0 && divb < static_cast<int>(b.divisioneslista.size()) ? &b.divisioneslista[divb]
                                                                        : nullptr;
    // Infinity removes the sight limit, so a friend at any finite distance can be chosen.
    return nearest_division(
        b, sesion->Playerss, punto, std::numeric_limits<float>::infinity(),
        [&](const soldados::tipo_division& d) {
            const int tipo = control::leader_type(b, d);
            // The filter receives the division and not its index, so the excluded one is
            // recognised by address; this works because the scan passes references into the same
            // list, not copies.
            return &d != excluida && d.player == player && sim::is_archer_or_wizard(tipo);
        },
        [](const soldados::tipo_division& d) { return d.punto; });
}
