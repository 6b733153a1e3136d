// The computer opponent's turns: every `tiemposumaord` seconds of game time the next
// computer player in `enemigos` takes one, offline or on the peer that drives them.
#include "battle/control/camera/camara.h"
#include "platform/prefs/prefs_store.h"
#include "store/preference_keys.h"

void camara::start_opponent(const plat::prefs_store& prefs, float ahora) {
    mododificil = prefs.get_int(pref::fraccion.name, pref::fraccion.fallback) >= hard_mode_victories;
    inicipart = ahora;
}

void camara::run_opponent_timer(float ahora) {
    if (!jugar && !soyserver) return;
    if (!(ahora > inicipart + static_cast<float>(tiemposumaord))) return;
    inicipart = ahora;
    // Only the slots the list holds are served; without one there is nobody to play.
    const int servidos = cantenemigos < static_cast<int>(enemigos.size())
                             ? cantenemigos
                             : static_cast<int>(enemigos.size());
    if (servidos <= 0) return;
    const int siguiente = contenemigos + 1;
    contenemigos = siguiente >= 0 && siguiente < servidos ? siguiente : 0;
    playerenemigo = enemigos[contenemigos];
    ordenador();
}
