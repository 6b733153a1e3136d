/*
 * Turns a battle's outcome into changes of the stored counts and saves them once at the end. It
 * relies on the streaks having been set aside when the battle loaded, with the live ones at 0.
 */
#include "battle/control/flow/battle_rewards.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace control {

namespace {

// Stored values are outside input: a count already at the top stays there.
void add(plat::prefs_store& p, const pref::int_key& key, int cantidad) {
    // Summed in 64 bits, so the addition cannot overflow before the clamp.
    const std::int64_t suma = std::int64_t{pref::read(p, key)} + cantidad;
    pref::write(p, key, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                            suma, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

void store_win(plat::prefs_store& p, const battle_outcome& r) {
    add(p, pref::anadiroro, victory_gold(r.anadirorowin, r.darpremio));
    if (r.modooffline) add(p, pref::stage, 1);
    if (r.modocustom) return;
    add(p, pref::fraccion, 1);
    // The streak set aside comes back and grows: 4 set aside becomes 5, and the record follows if
    // it was lower. After a loss it stays at 0.
    pref::write(p, pref::vic, pref::read(p, pref::vicaux));
    add(p, pref::vic, 1);
    if (pref::read(p, pref::vicrec) < pref::read(p, pref::vic)) {
        pref::write(p, pref::vicrec, pref::read(p, pref::vic));
    }
}

void store_loss(plat::prefs_store& p, const battle_outcome& r) {
    add(p, pref::anadiroro, r.anadirorolost);
    if (!r.contra_maquina || r.modocustom) return;
    // The machine's streak is the one that goes on when the player loses.
    pref::write(p, pref::vicm, pref::read(p, pref::vicauxm));
    add(p, pref::vicm, 1);
}

}  // namespace

// With 150, half is 75; 25 would give 12.
int victory_gold(int anadirorowin, bool darpremio) { return darpremio ? anadirorowin : anadirorowin / 2; }

void store_rewards(plat::prefs_store& prefs, const battle_outcome& resultado) {
    if (resultado.gana) {
        store_win(prefs, resultado);
    } else {
        store_loss(prefs, resultado);
    }
    prefs.save();
}

}  // namespace control
