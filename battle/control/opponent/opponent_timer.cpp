// The computer opponent's turns: every `tiemposumaord` seconds' worth of the battle's ticks
// the next computer player of the session's machine slots takes one, offline or on the
// peer that drives them. A turn that falls while the battle is not live is let go.
#include "battle/control/camera/camara.h"
#include "battle/control/opponent/computer_opponent.h"
#include "battle/session/battle_session.h"
#include "battle/sim/soldados.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace control {

namespace {

constexpr int ticks_per_minute = 1000;  // a tick is three fixed steps of 0.02 s

}  // namespace

void computer_opponent::start_opponent(const plat::prefs_store& prefs, int tick) {
    mododificil = prefs.get_int(pref::fraccion.name, pref::fraccion.fallback) >= hard_mode_victories;
    siguienteturno = tick + turn_ticks();
}

int computer_opponent::turn_ticks() const {
    const int ticks = tiemposumaord * ticks_per_minute / 60;
    return ticks > 0 ? ticks : 1;
}

void computer_opponent::run_opponent_timer(int tick) {
    if (tick < siguienteturno) return;
    siguienteturno = tick + turn_ticks();
    if (sesion == nullptr || vigia == nullptr || !vigia->start) return;
    if (suplente) {
        playerenemigo = sesion->playerid;
        ordenador();
        return;
    }
    if (!sesion->jugar && !sesion->soyserver) return;
    // Only the slots the list holds are served; without one there is nobody to play.
    const int servidos = sesion->cantenemigos < static_cast<int>(sesion->enemigos.size())
                             ? sesion->cantenemigos
                             : static_cast<int>(sesion->enemigos.size());
    if (servidos <= 0) return;
    const int siguiente = contenemigos + 1;
    contenemigos = siguiente >= 0 && siguiente < servidos ? siguiente : 0;
    playerenemigo = sesion->enemigos[static_cast<std::size_t>(contenemigos)];
    ordenador();
}

void computer_opponent::fixed_update() {
    if (batalla != nullptr && batalla->empezada) run_opponent_timer(batalla->tiempobucle);
}

}  // namespace control
