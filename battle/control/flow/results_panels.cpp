// The results screen's panels: statistics and the hourly ranking, each closing the others.

#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/flow/online_ranking.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

void control::battle_flow::estadisticas() {
    // Closing the other two panels also sets dialogoapc, so the tour won't open a panel by itself
    // afterwards. The flags change even without a HUD.
    dialogoclose();
    closeonline();
    botestadisticas = true;
    control::battle_hud* h = hud.get();
    if (h == nullptr) return;
    control::set_shown(h->infointro, false);
    control::set_shown(h->pestadisticas, true);
}

void control::battle_flow::estadisticasclose() {
    // Clearing this lets the tour's end texts advance again; show_end_text returns early while it
    // is set.
    botestadisticas = false;
    if (control::battle_hud* h = hud.get()) control::set_shown(h->pestadisticas, false);
}

void control::battle_flow::inicio_online() {
    seveonline = true;
    estadisticasclose();
    dialogoclose();
    if (control::battle_hud* h = hud.get()) control::set_shown(h->onlinebattle, true);
    control::online_ranking* ranking = control::online_ranking_of(engine());
    // The ranking is asked for the stored dbuser, or for the key's fallback when there are no
    // preferences.
    if (ranking != nullptr) ranking->rankinghora(prefs != nullptr ? pref::read(*prefs, pref::dbuser) : pref::dbuser.fallback);
}

void control::battle_flow::closeonline() {
    seveonline = false;
    if (control::battle_hud* h = hud.get()) control::set_shown(h->onlinebattle, false);
    // Tells offer_panel that its turn is over, even if the ranking was not open.
    dialogoapc = true;
}
