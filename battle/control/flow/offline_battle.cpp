/*
 * Records the map in the session at once, then leaves the load to a routine on the flow, which
 * waits before it fades the cover and hands the armies to rungame.
 */
#include "battle/control/flow/offline_battle.h"

#include "battle/control/flow/battle_flow.h"
#include "platform/core/waits.h"
#include "profile/preference_keys.h"

namespace control {

namespace {

// The armies are taken by value so they outlive the caller during the waits.
plat::routine load_when_ready(battle_flow& f, std::array<std::string, 4> ejercitos) {
    co_await plat::wait_until([&f] { return f.d.todolisto; });
    co_await plat::wait_seconds(f.unsegundo);
    f.FadeImageinicio();
    f.d.rungame(std::move(ejercitos));
}

}  // namespace

void load_battle_when_ready(battle_flow& f, std::array<std::string, 4> ejercitos, int mapa) {
    f.session.mapa = mapa;
    f.start_routine(load_when_ready(f, std::move(ejercitos)));
}

std::string stored_army(const plat::prefs_store& prefs) { return pref::read(prefs, pref::soldados); }

}  // namespace control
