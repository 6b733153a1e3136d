#pragma once

#include <vector>

#include "battle/sim/listasoldados.h"

namespace control {

// The troop types the post-battle dialog may offer: what the player has unlocked is the
// app's to know, so the battle asks through this.
class unlock_offers {
public:
    virtual ~unlock_offers() = default;

    // Locked priced rows: affordable with gold plus pending gold first, then the others.
    virtual std::vector<listasoldados::tiposoldado*> devolver_gratis() = 0;
    // Unlocked priced rows in row order.
    virtual std::vector<listasoldados::tiposoldado*> devolver_gratis_desbloqueados() = 0;
};

}  // namespace control
