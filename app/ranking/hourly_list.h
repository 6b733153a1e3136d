#pragma once

#include "app/ranking/ranking_layout.h"
#include "app/ranking/ranking_replies.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the hourly list names the player's own row: by its name in the main menu, as
// "YOU" in the battle.
enum class own_row_name { name, you };

// A row of the hourly list as the panel shows it. The player's own row has its "nombre"
// in own_hourly_name_colour; every other row hides its "Talento/selected" mark.
struct hourly_row {
    int posicion = 0;  // 1-based
    std::string nombre;
    std::string victorias;
    bool own = false;
    medal medalla = medal::none;
    plat::vec2 position;  // anchored, inside "listado"
};

struct hourly_list {
    std::vector<hourly_row> rows;  // 15 at most
    // The status line; nothing when the reply's own-wins count is unreadable and the
    // player is not among the rows.
    std::optional<std::string> status;
};

hourly_list hourly_list_of(const hourly_reply& reply, std::string_view dbuser, own_row_name naming);
