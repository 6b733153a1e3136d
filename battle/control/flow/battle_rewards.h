#pragma once

namespace plat {
class prefs_store;
}

// The rewards and records a battle's end stores: pending gold, the campaign stage, the
// victory count and the win streaks.
namespace control {

struct battle_outcome {
    bool gana = false;          // the local player won
    bool darpremio = true;      // full win gold; else half
    int anadirorowin = 150;
    int anadirorolost = 20;
    bool modooffline = false;   // a story battle
    bool modocustom = false;    // counts for no victory and no streak
    bool contra_maquina = false;  // loaded as a battle against the machine
};

// The gold a win earns: all of it with full rewards, else half, rounded down.
int victory_gold(int anadirorowin, bool darpremio);

// Writes the changes to the stored preferences and saves them.
void store_rewards(plat::prefs_store& prefs, const battle_outcome& resultado);

}  // namespace control
