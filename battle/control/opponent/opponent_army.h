#pragma once

#include "battle/sim/listasoldados.h"

#include <string>
#include <string_view>

// An opponent for an army until the battle set-up's own generator exists: the same
// divisions in the same places, of the faction after the army's king's (8 wraps to 1)
// wherever that faction has the troop type, so the two sides are about the same size. Records the battle would
// not read are left out; a string without a king gets the default army's opponent.
namespace control {

std::string generated_opponent(std::string_view army, const listasoldados& catalogo);

}  // namespace control
