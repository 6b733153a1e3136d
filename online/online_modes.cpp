/*
 * Looks up an online mode by its battle type and builds the texts that show its numbers.
 */
#include "online/online_modes.h"

namespace online {

// Returns a copy: type 3 gives the masters battle with 2 players and 200 gold, type 1 gives
// nothing.
std::optional<online_mode> mode_of(int tipo_batalla) {
    for (const online_mode& m : {online_battle, masters_battle, four_army_battle}) {
        if (m.tipo_batalla == tipo_batalla) return m;
    }
    return std::nullopt;
}

std::string gold_line(int gold) { return "Victory " + std::to_string(gold) + " gold. Waiting for player to start"; }

std::string players_line(int players, int max_players) {
    return std::to_string(players) + "/" + std::to_string(max_players) + " Players";
}

// The 50 is written into the text, so it has to change together with masters_victories.
std::string masters_locked_text(int victories) {
    return "You have " + std::to_string(victories) + " victories. Get 50 wins to unlock this mode.";
}

std::string disconnected_text(int gold) {
    // Whole-number division rounds down: 150 gold pays 75, and 151 would also pay 75.
    return "You have disconnected from the game. You can continue the battle by playing against the machine. "
           "The victory will not count in the rankings and the gold you will obtain will be " +
           std::to_string(gold / 2) + ".";
}

}  // namespace online
