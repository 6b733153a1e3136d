/*
 * Carries out one order on the division of the soldier it names. movesoldiers decodes the fields,
 * turns away an unacceptable attack before changing anything, records the formation code and then
 * hands over to the attack, the re-forming or the move. These share an orden_division, which fixes
 * the first live soldier, the end of the walk, the live count and the spacing. An order carried
 * through to its end is recorded as an event together with the target division held before it.
 */
#include "battle/sim/order_execution.h"

#include <algorithm>
#include <string>

#include "battle/sim/detmath.h"
#include "battle/sim/division_run.h"
#include "battle/sim/order_encoder.h"
#include "battle/sim/slot_geometry.h"
#include "platform/core/log.h"

namespace {

using vec3 = soldados::vec3;
using soldado = soldados::soldado;
using tipo_division = soldados::tipo_division;

// An attack may aim only at a deployed soldier of another player.
bool acceptable_attack_target(const soldados& batalla, const soldado& ordenado, int objetivo) {
    if (!sim::valid_soldier(batalla, objetivo) ||
        sim::division_of(batalla, batalla.soldiers[objetivo]) == nullptr) {
        plat::log_warning("attack ignored: aimed soldier " + std::to_string(objetivo) +
                          " is outside the battle");
        return false;
    }
    // The players can be compared only after the index test above, because fijo is reached through
    // the soldier at that index.
    if (batalla.soldiers[objetivo].variable.fijo->player == ordenado.variable.fijo->player) {
        plat::log_warning("attack ignored: soldier " + std::to_string(objetivo) +
                          " belongs to the ordering player");
        return false;
    }
    return true;
}

// Moves and attacks come through here too. Encoded ones have y = 0, which is no formation code, so
// they clear recolocar and leave the formation type alone.
void apply_formation_code(tipo_division& d, int f) {
    if (!sim::is_formation_code(f)) {
        d.recolocar = false;
        return;
    }
    // Asking again for the current formation must not overwrite the previous one: from type 3,
    // code 5 stores 3 in anteriortipo, and a second 5 leaves that 3 in place.
    if (f != d.tipo) d.anteriortipo = d.tipo;
    d.tipo = f;
    d.recolocar = true;
    d.moverrecolocar = true;
}

// Live soldiers of the whole run, and F: the lowest-index live
// soldier from the run's start up to the ordered soldier, that soldier when none is.
sim::orden_division describe_order_division(const soldados& batalla, const tipo_division& d,
                                            int tocado) {
    sim::orden_division orden;
    orden.indice = batalla.soldiers[tocado].variable.fijo->division;
    orden.fin = sim::division_run_end(batalla, d);
    orden.primero_vivo = tocado;
    // Walking down and overwriting at each live soldier leaves the lowest one. In a run from 40 to
    // 59 with 40 and 41 dead, an order to 45 gives 42.
    for (int i = tocado; i >= std::max(d.primero, 0); --i) {
        const soldado& s = batalla.soldiers[i];
        if (!sim::in_division(s, orden.indice)) break;
        if (s.variable.vivo) orden.primero_vivo = i;
    }
    // The count covers the run from its beginning and skips soldiers of other divisions, whereas
    // the order walks stop at the first such soldier.
    for (int i = std::max(d.primero, 0); i <= orden.fin; ++i) {
        const soldado& s = batalla.soldiers[i];
        if (sim::in_division(s, orden.indice) && s.variable.vivo) ++orden.vivos;
    }
    orden.separacion = sim::order_spacing(batalla.soldiers[orden.primero_vivo].variable.fijo->tipo);
    return orden;
}

// Takes a soldier out of its fight. The rival's count is lowered before the index is cleared,
// because the index is the only way to reach that rival here.
void release_rival(soldados& batalla, soldado& sold) {
    sold.variable.combate = false;
    if (sim::valid_soldier(batalla, sold.rival)) --batalla.soldiers[sold.rival].variable.rivales;
    sold.rival = -1;
}

// Returns false when the target division has no live soldier left: the order then ends
// with the division no longer aimed at anyone, as the death of that division's last soldier
// left it. A kept target would hold its search on the dead for good, since nothing else
// clears it once the division is empty.
bool execute_attack(soldados& batalla, tipo_division& d, const sim::orden_division& orden,
                    int objetivo) {
    const int indice_e = batalla.soldiers[objetivo].variable.fijo->division;
    const tipo_division& e = batalla.divisioneslista[indice_e];
    d.divisione = indice_e;
    // The aimed soldier may have died while the order waited in the queue; the target division's
    // own soldado then takes its place, if its index is valid.
    if (!batalla.soldiers[objetivo].variable.vivo && sim::valid_soldier(batalla, e.soldado)) {
        objetivo = e.soldado;
    }
    d.solddestino = objetivo;

    // Tested before any attacker is touched, so an attack on an empty division changes only the
    // division's target fields.
    const int c0 = sim::next_live_in_run(batalla, e, e.primero);
    if (c0 < 0) {
        d.divisione = -1;
        d.solddestino = -1;
        return false;
    }
    // Movement times use this one position for the whole division, even for archers who are given
    // another enemy.
    const vec3 pos_objetivo = batalla.soldiers[objetivo].variable.posiciones;
    int c = c0;
    int entregado = -1;
    for (int i = orden.primero_vivo; i <= orden.fin; ++i) {
        soldado& a = batalla.soldiers[i];
        if (!sim::in_division(a, orden.indice)) break;
        if (!a.variable.vivo) continue;
        a.cf = 0;
        const int tipo = a.variable.fijo->tipo;
        // Archers and wizards spread over the target's live soldiers, the rest go for T.
        const int elegido = sim::is_archer_or_wizard(tipo) ? c : objetivo;
        batalla.ataca(a, batalla.soldiers[elegido], elegido, false);
        a.tiempomover = batalla.calctiempomover(orden.vivos, pos_objetivo, d.puntomedio,
                                                a.variable.posiciones) + 3;
        entregado = elegido;
        const int siguiente = sim::next_live_in_run(batalla, e, c + 1);
        // Past the last live enemy the choice starts again at the first: with 10, 12 and 15 alive,
        // five archers get 10, 12, 15, 10, 12.
        c = siguiente >= 0 ? siguiente : c0;
    }
    // If the walk met no live attacker, ultenemigo keeps its earlier value.
    if (entregado >= 0) d.ultenemigo = entregado;
    return true;
}

// Sends the division to a point without changing its layout: live soldiers keep their row and
// column, and only the place of the slot on the field moves. The target division is dropped first,
// and soldiers still in combat are released from their rivals.
void execute_move(soldados& batalla, tipo_division& d, const sim::orden_division& orden, vec3 pp) {
    d.divisione = -1;
    d.divisionefutura = -1;
    d.punto = {pp.x, 0.0f, pp.z};
    const vec3 punto_mm{pp.x * soldados::milfloat, 0.0f, pp.z * soldados::milfloat};
    int k = 0;
    for (int i = orden.primero_vivo; i <= orden.fin; ++i) {
        soldado& a = batalla.soldiers[i];
        if (!sim::in_division(a, orden.indice)) break;
        if (!a.variable.vivo) continue;
        a.recolocar = false;
        a.posbase = sim::order_slot_offset(a, a.fila, a.columna, orden.separacion, d.filas,
                                           d.columnas);
        a.destinos3 = sim::slot_destination(batalla, punto_mm, a.posbase);
        a.destinos4 = a.destinos3;
        // destinos4 is still in scaled units while a placing order handles it; the division by
        // milfloat has to stay after this call.
        if (batalla.empezarmov) sim::place_first_time(batalla, a, d, orden, k == 0);
        a.destinos4 = a.destinos4 / soldados::milfloat;
        a.llegaralfin = false;
        a.recolocar = false;
        a.cf = 0;
        if (a.variable.combate) release_rival(batalla, a);
        // A placing order calls movesoldado at once, while an order in battle only sets the time
        // at which the soldier is to move.
        if (batalla.empezarmov) {
            a.fvelreal = 0;
            a.velocidad = 1;
            batalla.movesoldado(a, false, false, d.puntomedio, vec3{}, -1);
        } else {
            a.tiempomover = batalla.calctiempomover(orden.vivos, punto_mm, d.puntomedio,
                                                    a.variable.posiciones) + 3;
        }
        ++k;
    }
}

}  // namespace


void soldados::movesoldiers(vec3 pp, vec3 origen, int /*PlayerId*/, int tocado, bool division) {
    tipo_division* d = sim::valid_soldier(*this, tocado) ? sim::division_of(*this, soldiers[tocado])
                                                          : nullptr;
    if (d == nullptr) {
        plat::log_warning("order ignored: soldier " + std::to_string(tocado) +
                          " is not a soldier of a division");
        return;
    }
    const sim::order_fields campos{pp, tocado, origen, division};
    const sim::order_kind clase = sim::kind_of(campos);
    const int objetivo = sim::attack_target_of(campos);
    // This check comes before apply_formation_code so that a refused attack leaves the division as
    // it was.
    if (clase == sim::order_kind::attack &&
        !acceptable_attack_target(*this, soldiers[tocado], objetivo)) {
        return;
    }

    apply_formation_code(*d, sim::formation_code_of(campos));
    // Without the flag the order ends here, with the formation fields updated but no soldier moved
    // and no event recorded.
    if (!division) return;
    // Read now because both the attack and the move overwrite divisione, and the event needs the
    // old value.
    const int objetivo_anterior = d->divisione;
    const int mitad = sim::footprint_half(soldiers[tocado].variable.fijo->tipo);
    // A half footprint of 1 gives the limits -1 and 2.
    limf = -mitad;
    limc = mitad + 1;
    const sim::orden_division orden = describe_order_division(*this, *d, tocado);

    if (clase == sim::order_kind::attack) {
        // An attack that found nobody alive is not recorded as executed.
        if (!execute_attack(*this, *d, orden, objetivo)) return;
    } else if (clase == sim::order_kind::formation) {
        sim::reform_division(*this, *d, orden);
    } else {
        d->punto = {pp.x, 0.0f, pp.z};
        d->punto2 = origen;
        execute_move(*this, *d, orden, pp);
    }

    const int indice = static_cast<int>(d - divisioneslista.data());
    eventos.record({sim::evento::tipo::orden_ejecutada, d->player, indice, objetivo_anterior,
                    clase != sim::order_kind::attack});
}
