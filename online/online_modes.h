#pragma once

#include <optional>
#include <string>
#include <string_view>

// The online battle types as their mode starters set them up, and the texts of the online
// loading panel and the help box that go with them.
namespace online {

struct online_mode {
    int tipo_batalla = 2;  // the app manager's battle type
    int max_players = 2;   // human players of the lobby
    int key = 11;          // the matchmaking key: lobbies match only an equal key
    int gold = 150;        // victory gold
    bool reconectar = false;  // host migration allowed
    std::string_view title;
};

inline constexpr online_mode online_battle{2, 2, 11, 150, false, "ONLINE BATTLE"};
inline constexpr online_mode masters_battle{3, 2, 111, 200, false, "MASTERS ONLINE BATTLE"};
inline constexpr online_mode four_army_battle{4, 3, 210, 300, true, "4VS ONLINE BATTLE"};

// The mode of battle type 2, 3 or 4; nothing for the other types.
std::optional<online_mode> mode_of(int tipo_batalla);

// The masters battle opens at this many victories.
inline constexpr int masters_victories = 50;
// The app manager's private battle code (8 digits) when it is not this.
inline constexpr int no_private_code = -1;

inline constexpr std::string_view connect_text = "Connect...";
inline constexpr std::string_view waiting_text = "Waiting...";
inline constexpr std::string_view no_internet_text = "You do not have an internet connection.";

std::string gold_line(int gold);                       // the panel's gold line
std::string players_line(int players, int max_players);  // the panel's status line
std::string masters_locked_text(int victories);        // the help box, below 50 victories
// The help box of a peer that lost its connection: the win pays half the gold.
std::string disconnected_text(int gold);

}  // namespace online
