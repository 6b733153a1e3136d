#pragma once

#include <vector>

#include "battle/control/flow/unlock_offers.h"
#include "battle/sim/listasoldados.h"

namespace plat {
class prefs_store;
}

// What the player has unlocked of the catalogue, from the stored unlock flags, gold and
// victory count: the rows marked `desbloqueado`, the listings of the menus and of the
// post-battle dialog, and the lock counts. Both the catalogue and the store must outlive it.
class troop_unlocks final : public control::unlock_offers {
public:
    troop_unlocks(listasoldados& catalogo, plat::prefs_store& prefs);

    // Unlocks the row when its stored unlock flag is 1; never locks it again.
    void bloqueo(listasoldados::tiposoldado& t) const;

    // Listings: unlocked rows first, then locked ones, each group in row order.
    std::vector<listasoldados::tiposoldado*> devolver_fraccion(int fraccion);
    std::vector<listasoldados::tiposoldado*> devolver_tipo(int tipo);
    std::vector<listasoldados::tiposoldado*> devolver_gratis() override;
    std::vector<listasoldados::tiposoldado*> devolver_gratis_desbloqueados() override;

    // Fills the lock texts of every faction and troop type row and the two totals.
    void contador_bloqueados();
    // One-time migration: unlock flags from the stored victory count, then save.
    void actualizardatos();

    // The one rule of what the player can pay, for the counters and the cards alike: the
    // stored gold with the gold still pending.
    bool affordable(const listasoldados::tiposoldado& t) const;
    // Unlocks a row with gold: only a row still locked whose price the player can pay. The
    // price comes out of the stored gold, then out of the pending gold; the unlock flag and
    // the gold are saved at once. False, with nothing written, otherwise.
    bool buy(listasoldados::tiposoldado& t);

    int totalbloqueados = 0;
    int totalcompraoro = 0;

private:
    // Stored gold plus pending gold, wide enough that no stored values overflow it.
    long long stored_money() const;

    listasoldados& catalogo_;
    plat::prefs_store& prefs_;
};
