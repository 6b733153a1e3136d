/*
 * Stores the armies and the map on the battle at once, then leaves the waiting and the start to a
 * routine that the battle itself runs.
 */
#include "battle/render/loading/offline_battle.h"

#include "platform/core/waits.h"
#include "store/preference_keys.h"

void load_battle_when_ready(soldados& batalla, std::string ejercito1, std::string ejercito2, int mapa) {
    batalla.ejercito1 = std::move(ejercito1);
    batalla.ejercito2 = std::move(ejercito2);
    batalla.mapa = mapa;
    // The battle is passed as a parameter because the coroutine outlives this temporary lambda,
    // and a capture would go with it.
    batalla.start_routine([](soldados& b) -> plat::routine {
        co_await plat::wait_until([&b] { return b.todolisto; });
        co_await plat::wait_seconds(b.unsegundo);
        b.FadeImageinicio();
        b.rungame();
    }(batalla));
}

std::string stored_army(const plat::prefs_store& prefs) { return pref::read(prefs, pref::soldados); }
