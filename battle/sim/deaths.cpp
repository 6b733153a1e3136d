// `matar`: the bookkeeping of a death.
#include "battle/sim/division_run.h"
#include "battle/sim/soldados.h"

// The killer's slot no longer enters the books: the life totals fall on the victim's.
void soldados::matar(soldado& sold, int tipo, int /*player*/) {
    soldadovar& v = sold.variable;
    if (!v.vivo || v.fijo == nullptr) return;
    v.vivo = false;
    sold.tiempomuerto = tiempo;
    hubo_muertes_ = true;
    ultimomuerto_ = v.soy;

    const int propio = v.fijo->player;
    tipo_division* division = sim::division_of(*this, sold);
    lower_life_totals(propio, division != nullptr ? division->vida : 0);
    posultmuerto = sold.posicionesimpbuena;
    empty_target_cell_of(v);

    sold.sumavelocidad = 0;
    if (has_rival(sold)) release_attacker(*sold.soldrival);
    sold.destinos = v.posiciones;

    if (propio >= 0 && propio < static_cast<int>(soldadosmuertos.size())) --soldadosmuertos[propio];
    if (division != nullptr) {
        --division->soldados;
        if (division->soldados <= 0) forget_orders_against(*division);
        if (division->soyrey) {
            king_fell(propio);
            eventos.record({sim::evento::tipo::rey_caido, propio});
        }
    }

    // From now on `rival` holds the killer's troop type for the death effects; the dead
    // soldier is engaged with nobody, so nothing takes that value for a soldier index.
    sold.rival = tipo;
    v.combate = false;
}

void soldados::lower_life_totals(int propio, int vida) {
    // The victim's side loses the life in both totals whoever struck, a friendly arrow
    // included.
    if (propio < 0 || propio >= 4) return;
    vidasplayers[static_cast<std::size_t>(propio)] -= vida;
    vidastotalplayers[static_cast<std::size_t>(propio)] -= vida;
}

void soldados::forget_orders_against(const tipo_division& division) {
    const int indice = static_cast<int>(&division - divisioneslista.data());
    for (tipo_division& d : divisioneslista) {
        if (d.divisione != indice) continue;
        d.divisione = -1;
        d.divisionefutura = -1;
    }
}

void soldados::king_fell(int player) {
    switch (player) {
        case 0:
            sumarey1 = 2;
            break;
        case 1:
            sumarey2 = 2;
            break;
        case 2:
            sumarey3 = 2;
            break;
        case 3:
            sumarey4 = 2;
            break;
        default:
            break;
    }
}
