/*
 * Writes the level over each "x" of the army template as one character, so nivel must stay a
 * single digit.
 */
#include "online/machine_player.h"

#include <algorithm>

namespace online {

std::string machine_army(int nivel) {
    std::string ejercito(machine_army_template);
    std::replace(ejercito.begin(), ejercito.end(), 'x', static_cast<char>('0' + nivel));
    return ejercito;
}

}  // namespace online
