#include "battle/render/loading/loading_rules.h"
#include "battle/sim/soldados.h"
#include "platform/prefs/prefs_store.h"
#include "store/preference_keys.h"

void soldados::configurarcalidad() {
    const float calidad = prefs ? pref::read(*prefs, pref::calidad) : pref::calidad.fallback;
    const loading_rules::quality_distances q = loading_rules::distances_of(calidad);
    discercamax = q.discercamax;
    discercacmax = q.discercacmax;
    discerca = q.discerca;
    discercac = q.discercac;
    discerca2 = q.discerca2;
    discerca2c = q.discerca2c;
    maxcerca = q.maxcerca;
}
