// What the flow hears of the battle: the simulation's events after every fixed step, and
// the drawing's report after every frame. The simulation decides; the flow only shows
// what was decided and keeps the selection's markers in step.

#include <algorithm>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/sim/division_run.h"

namespace control {

namespace {

constexpr float marker_lift = 0.07f;  // destination markers float this far over the ground

bool listed(const std::vector<int>& lista, int valor) {
    return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

// A selected division's destination markers follow the slots its order gave its soldiers:
// the k-th of its live soldiers moves the k-th marker.
void follow_destinations(battle_flow& f, int division) {
    if (division >= static_cast<int>(f.d.divisiones.size())) return;
    crowd::matrix_list& puntos = f.d.divisiones[static_cast<std::size_t>(division)].puntosl;
    const soldados::tipo_division& d = f.b.divisioneslista[static_cast<std::size_t>(division)];
    std::size_t k = 0;
    for (int i = d.primero; i >= 0 && i <= d.ultimo && k < puntos.size(); ++i) {
        const soldados::soldado& s = f.b.soldiers[static_cast<std::size_t>(i)];
        if (!s.variable.vivo || !sim::in_division(s, division)) continue;
        puntos[k++][3] = plat::vec4(s.destinos4.x, marker_lift, s.destinos4.z, 1.0f);
    }
}

// After an order the selection's targets are taken anew; a target the local player's
// division has left loses its highlight unless another selected division still aims at it.
void follow_order(battle_flow& f, const sim::evento& e) {
    if (e.division < 0 || e.division >= static_cast<int>(f.b.divisioneslista.size())) return;
    f.marcarenemigos();
    if (e.destinos && listed(f.amigosseleccionados, e.division)) follow_destinations(f, e.division);
    const soldados::tipo_division& d = f.b.divisioneslista[static_cast<std::size_t>(e.division)];
    if (e.anterior != -1 && e.anterior != d.divisionefutura && d.player == f.session.playerid &&
        !listed(f.enemigosseleccionados, e.anterior)) {
        f.quitarmarcadod(e.anterior);
    }
}

}  // namespace

void battle_flow::on_events(std::span<const sim::evento> eventos) {
    for (const sim::evento& e : eventos) {
        switch (e.que) {
            case sim::evento::tipo::salirtiempo:
                salirtiempo(e.slot);
                break;
            case sim::evento::tipo::jugador_fuera:
                // The local player out of a battle the others fight on ends it here.
                if (e.slot == session.playerid) salirtiempo(b.playerganador);
                break;
            case sim::evento::tipo::rey_caido:
                if (!b.decidida && !finpendiente) show_king_banner(e.slot);
                break;
            case sim::evento::tipo::orden_ejecutada:
                follow_order(*this, e);
                break;
        }
    }
}

void battle_flow::on_frame_report(const battle_drawing::informe_frame& informe) {
    for (const battle_drawing::muerte_vista& m : informe.muertes) tally_death(m);
    for (const int soldado : informe.en_cuadro) {
        if (playero != nullptr) playero->tocadoaux = soldado;
        seleccionar(soldado);
    }
    if (informe.cuadro_aplicado) seleccionarcuadro = false;
}

}  // namespace control
