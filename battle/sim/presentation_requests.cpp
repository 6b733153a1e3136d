// The simulation's requests to the frame step: plain writes of the animation, turn and
// sound fields it plays. They read the drawing's view of a soldier (`vista`) only to
// choose what to show; nothing here changes a field the battle's state holds.

#include "battle/sim/soldados.h"

namespace {

using soldado = soldados::soldado;

bool shows(const soldado& sold, int estado) { return sold.estados == estado; }

bool shows_an_idle(const soldado& sold) {
    return shows(sold, soldados::entrada) || shows(sold, soldados::entrada1) ||
           shows(sold, soldados::entrada3);
}

bool is_walking_state(int estado) {
    return estado == soldados::walk || estado == soldados::walk2 || estado == soldados::run ||
           estado == soldados::charge;
}

// A walking or running state once shown is kept this many ticks, so a soldier that slows
// for a moment does not flicker between walking and standing.
constexpr int ticks_andando = 30;

// What each weapon class sounds like when its blow kills.
soldados::sonido kill_sound(int tipoarma) {
    switch (tipoarma) {
        case 0: return soldados::sonido::soulSound;
        case 1: return soldados::sonido::soulSound1;
        case 2: return soldados::sonido::soulSound2;
        default: return soldados::sonido::soulSound3;
    }
}

}  // namespace

void soldados::request_state(soldado& sold, int estado) {
    if (shows(sold, estado)) return;
    sold.estados = estado;
    sold.activar = true;
}

void soldados::request_standing_state(soldado& sold, int estado) const {
    if (shows(sold, estado) || (estado == entrada && shows_an_idle(sold))) return;
    sold.estados = estado;
    if (vista.of(sold.variable.soy).visibles) sold.activar = true;
}

void soldados::request_moving_state(soldado& sold, int estado) const {
    if (!(sold.tiempoanimacion < tiempo)) return;
    if (shows(sold, estado) || (estado == entrada && shows_an_idle(sold))) return;
    sold.estados = estado;
    if (vista.of(sold.variable.soy).visibles) sold.activar = true;
    sold.tiempoanimacion = is_walking_state(estado) ? tiempo + ticks_andando : tiempo;
}

void soldados::request_leg_turn(soldado& sold, bool plain_leg) const {
    if (!vista.of(sold.variable.soy).visibles) return;
    if (plain_leg) {
        set_turn_request(sold);
    } else if (sold.cercagirar) {
        sold.girar = -1;
    }
}

void soldados::show_ranged_attack(soldado& sold) {
    sold.estados = combat1;
    sold.ataqueanim = combat1;
    if (vista.of(sold.variable.soy).cerca) sold.activar = true;
}

void soldados::show_killing_blow(soldado& sold) {
    if (!vista.of(sold.variable.soy).cerca) return;
    const int ataque = sold.ataqueanim == attack ? attackb : attack;
    sold.estados = ataque;
    sold.ataqueanim = ataque;
    sold.activar = true;
    ask_for_sound(sold, kill_sound(sold.variable.fijo->tipoarma));
}

void soldados::play_trample_sound(soldado& cargador) {
    ask_for_sound(cargador, sonido::choquecaballo);
}

// Heard while visible within the hearing distance, louder the nearer, and at most twice
// a bookkeeping period.
void soldados::ask_for_sound(const soldado& sold, sonido clip) {
    const sim::vista_soldado& visto = vista.of(sold.variable.soy);
    if (!visto.visibles || contadorsonidos6 > 1) return;
    const float oido = vista.distanciasonido;
    if (!(visto.distan > 0.0f) || !(visto.distan < oido)) return;
    ++contadorsonidos6;
    if (cantsonidospedidos == maxsonidospedidos) return;
    const float volumen = (oido - visto.distan) / oido / 5.0f;
    sonidospedidos[static_cast<std::size_t>(cantsonidospedidos++)] = {clip, volumen};
}
