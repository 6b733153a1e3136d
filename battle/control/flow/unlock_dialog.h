#pragma once

#include <string>

#include "battle/sim/listasoldados.h"

namespace plat {
class prefs_store;
}

namespace control {

// The line under the model: how the player gets candidate `c`, from the stored gold and
// pending gold.
std::string unlock_line(const listasoldados::tiposoldado& c, const plat::prefs_store* prefs);

}  // namespace control
