/*
 * Turns the stored quality preference, or its fallback when there is no store, into the distances
 * kept in calidad.
 */
#include "battle/render/battle_drawing.h"
#include "battle/render/loading/loading_rules.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

void battle_drawing::configurarcalidad() {
    const float c = prefs != nullptr ? pref::read(*prefs, pref::calidad) : pref::calidad.fallback;
    calidad = loading_rules::distances_of(c);
}
