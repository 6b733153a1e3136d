// The end of a battle, decided inside the simulation at the end of a tick from its own
// state: every peer decides it at the same tick, with the same winner.

#include <algorithm>

#include "battle/sim/life_ratios.h"
#include "battle/sim/soldados.h"

void soldados::end_of_tick() {
    if (!decidida && hubo_muertes_) count_the_fallen();
    if (!decidida && tiempo_agotado_) conclude();
    hubo_muertes_ = false;
    tiempo_agotado_ = false;
}

// The life-ratio winner follows every tick with deaths; a slot with no life left is out,
// and the battle is decided once one slot is left standing.
void soldados::count_the_fallen() {
    const sim::reparto_vida reparto = sim::life_ratios(sim::lives_of(*this));
    playerganador = reparto.mejor;
    const int slots = std::min(Playerss, static_cast<int>(playersvivos.size()));
    for (int p = 0; p < slots && p < 4; ++p) {
        const auto k = static_cast<std::size_t>(p);
        if (reparto.r[k] > 0.0f || !playersvivos[k]) continue;
        playersvivos[k] = false;
        --totalplayersvivos;
        eventos.record({sim::evento::tipo::jugador_fuera, p});
    }
    if (totalplayersvivos > 1) return;
    muertedecisiva = ultimomuerto_;
    conclude();
}

void soldados::conclude() {
    decidida = true;
    eventos.record({sim::evento::tipo::salirtiempo, playerganador});
}
