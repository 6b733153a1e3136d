#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The ranks the main menu's title line shows, as text: from the last daily upload, or
// from the stored preferences when no upload was due.
struct title_ranks {
    std::string wins_rank;    // by total wins
    std::string players;      // ranked players
    std::string streak_rank;  // by best win streak
};

// The player's own counts the title line shows.
struct title_counts {
    std::string id;                // "dbuser"
    std::int32_t victories = 0;    // "fraccion"
    std::int32_t streak = 0;       // "vic", the current win streak
    std::int32_t best_streak = 0;  // "vicrec"
};

// What the ranking client writes to the log and shows to the player.
namespace ranking_text {

// Before the web error of a player id, daily upload, name change or page request; the
// error names what failed, never the address or the query.
inline constexpr std::string_view request_error = "There was an error getting the high score: ";
// The status line of an hourly list that could not be fetched.
inline constexpr std::string_view connection_error = "Connection error.";
inline constexpr std::string_view name_too_short = "The name must have a minimum of 4 letters.";
inline constexpr std::string_view name_characters = "The name may only hold letters, digits and spaces, 16 at most.";
inline constexpr std::string_view total_wins_title = "TOTAL WINS RANKING";
inline constexpr std::string_view streak_title = "CONSECUTIVE WINS RANKING";
// The local player's own name in the battle's hourly list.
inline constexpr std::string_view you = "YOU";
// The player label while the server has issued no id.
inline constexpr std::string_view waiting_id = "Waiting id";

// The player label: the name or id given, or "Waiting id" for the id "0".
std::string player_label(std::string_view name_or_id);

// The panel title of a ranking kind ("victorias" or "seguidas").
std::string_view ranking_title(std::string_view kind);

// The hourly list's status line, with the player among its rows (1-based) or not.
std::string congratulations(int position);
std::string not_in_hourly_list(std::string_view own_wins);

// The title line: "PLAYER: P<id>   <wins> WINS  RANK: <rank>/<players>   <streak>
// CONSECUTIVE WINS   RECORD <best>  RANK: <rank>", a line break, then the menu's `txtvic`.
std::string title_line(const title_counts& counts, const title_ranks& ranks, std::string_view txtvic);

}  // namespace ranking_text
