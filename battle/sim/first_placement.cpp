/*
 * Puts a soldier on the field for the first time, behind the slot it will walk to, and gives it a
 * first facing. Placement sets the leg end from the slot, derives the start from that, then files
 * the footprint, weighs the soldier for the intro camera and sets its drawn position; these later
 * steps read the start position, so it must come first. The facing is also measured from that
 * position and needs a placed soldier.
 */
#include "battle/sim/division_run.h"
#include "battle/sim/order_execution.h"
#include "battle/sim/slot_geometry.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;
using tipo_division = soldados::tipo_division;

constexpr float atras = 15000.0f;  // soldiers enter the field this far behind their slot

// The player number picks the side to start from; a slot at z = 40000 gives player 0 a start at z
// = 25000. The clamp can shorten the distance near a field edge, and another player number leaves
// the soldier at its slot.
vec3 start_position(const soldados& batalla, vec3 destino, int player) {
    vec3 p{destino.x, 0.0f, destino.z};
    switch (player) {
        case 0: p.z -= atras; break;
        case 1: p.z += atras; break;
        case 2: p.x -= atras; break;
        case 3: p.x += atras; break;
        default: break;
    }
    return {sim::field_clamp(batalla, p.x), 0.0f, sim::field_clamp(batalla, p.z)};
}

int intro_division(const soldados& batalla, int player) {
    switch (player) {
        case 0: return batalla.divis1;
        case 1: return batalla.divis2;
        case 2: return batalla.divis3;
        default: return batalla.divis4;
    }
}

// The point, in world units, near which the intro camera wants its soldier.
vec3 intro_reference(const soldados& batalla, const tipo_division& d) {
    const int estilo = d.player == 0 ? batalla.tipointro1 : batalla.tipointro2;
    switch (d.player) {
        case 0: return estilo == 1 ? vec3{d.punto.x, 0.0f, 0.0f} : vec3{0.0f, 0.0f, 300.0f};
        case 1: return estilo == 1 ? vec3{d.punto.x, 0.0f, 600.0f} : vec3{0.0f, 0.0f, 300.0f};
        case 2: return estilo == 1 ? vec3{0.0f, 0.0f, d.punto.z} : vec3{300.0f, 0.0f, 0.0f};
        default: return estilo == 1 ? vec3{600.0f, 0.0f, d.punto.z} : vec3{300.0f, 0.0f, 0.0f};
    }
}

// Only the division named for its player's intro may supply the camera soldier. `primero` takes
// the place outright; later soldiers replace the chosen one only when strictly nearer to the
// reference, so a tie keeps the earlier one.
void pick_intro_soldier(soldados& batalla, const soldado& a, const tipo_division& d,
                        int indice_division, bool primero) {
    if (d.player < 0 || d.player > 3 || intro_division(batalla, d.player) != indice_division) return;
    int& elegido = batalla.soldadocamara[d.player];
    const vec3 referencia = intro_reference(batalla, d);
    // Brought from mm to the world units of the reference before the two are compared.
    const vec3 aqui = a.variable.posiciones / soldados::milfloat;
    const bool mas_cerca =
        !sim::valid_soldier(batalla, elegido) ||
        sim::distance(aqui, referencia) <
            sim::distance(batalla.soldiers[elegido].variable.posiciones / soldados::milfloat,
                          referencia);
    if (primero || mas_cerca) elegido = a.variable.soy;
}

// Where the drawing first shows the soldier: its position in world units, just over the
// flat field; the drawing lays it on its ground.
constexpr float sobre_suelo = 0.07f;

void set_drawn_target(soldado& a) {
    a.posicionesimpbuena = {a.variable.posiciones.x / soldados::milfloat, sobre_suelo,
                            a.variable.posiciones.z / soldados::milfloat};
    a.posicionesimpbuena2 = a.posicionesimpbuena;
}

}  // namespace

namespace sim {

void place_first_time(soldados& batalla, soldado& a, tipo_division& d, const orden_division& orden,
                      bool primero) {
    a.destinos = a.destinos3;
    a.variable.destinos2 = a.destinos3;
    a.variable.posiciones = start_position(batalla, a.destinos, d.player);
    // Needs `posiciones` and comes before any update_footprint, which assumes that the cells
    // around `posiciones3` are already filed.
    batalla.enter_footprint(a.variable);
    a.variable.posiciones2 = a.variable.posiciones;
    a.variable.posiciones3 = a.variable.posiciones;
    pick_intro_soldier(batalla, a, d, orden.indice, primero);
    set_drawn_target(a);
    a.girar = -2;
}

vec3 first_facing(const soldados& batalla, const soldado& a) {
    const int division = a.variable.fijo->division;
    // Player 1's intro division faces `puntomedio`; everyone else faces the slot.
    const bool mira_al_frente = a.variable.fijo->player == 1 && division == batalla.divis2;
    // Before any tick a placed soldier's leg still ends at its slot.
    const vec3 hacia = mira_al_frente ? a.puntomedio : a.destinos3;
    return soldados::roundnormalesv(hacia - a.variable.posiciones);
}

}  // namespace sim
