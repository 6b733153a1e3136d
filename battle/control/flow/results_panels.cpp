// The results screen's panels: statistics and the hourly ranking, each closing the others.

#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/sim/soldados.h"
#include "platform/core/log.h"

void soldados::estadisticas() {
    dialogoclose();
    closeonline();
    botestadisticas = true;
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    control::set_shown(h->infointro, false);
    control::set_shown(h->pestadisticas, true);
}

void soldados::estadisticasclose() {
    botestadisticas = false;
    if (control::battle_hud* h = hud.get()) control::set_shown(h->pestadisticas, false);
}

void soldados::inicio_online() {
    seveonline = true;
    estadisticasclose();
    dialogoclose();
    if (control::battle_hud* h = hud.get()) control::set_shown(h->onlinebattle, true);
    // The hourly ranking itself comes with the online battles' ranking client.
    plat::log_info("results: the hourly ranking has no ranking client in this build");
}

void soldados::closeonline() {
    seveonline = false;
    if (control::battle_hud* h = hud.get()) control::set_shown(h->onlinebattle, false);
    dialogoapc = true;
}
