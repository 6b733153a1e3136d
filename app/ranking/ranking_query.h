#pragma once

#include <string>
#include <string_view>
#include <vector>

// The ranking server's scripts, each a path after the server's base address.
namespace ranking_script {
inline constexpr std::string_view player_database = "/ormgard/ormgarddb.php";
inline constexpr std::string_view victories = "/ormgard/ogvictorias.php";
// The game record script: its address is held, but nothing requests it.
inline constexpr std::string_view game_record = "/ormgard/oggames.php";
}  // namespace ranking_script

// The two kinds of ranking ("subtipo"): by total wins and by best win streak.
inline constexpr std::string_view wins_ranking = "victorias";
inline constexpr std::string_view streak_ranking = "seguidas";

struct query_param {
    std::string_view name;
    std::string value;
};

// base + script + "?secu=" + access + "&tipo=" + tipo, then "&name=value" for each
// parameter in the order given; every value percent-encoded. The URL holds the access
// value and the player's secret: it is never logged.
std::string ranking_url(std::string_view base, std::string_view script, std::string_view access, std::string_view tipo,
                        const std::vector<query_param>& params);
