#pragma once

#include "app/ranking/ranking_replies.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A ranking page row as the panel shows it: its four texts, and whether it is the
// player's own row (its texts in own_page_row_colour).
struct page_row {
    std::string posicion;
    std::string idjugador;
    std::string victorias;
    std::string seguidas;
    bool own = false;
};

// The local player as a page compares it: "dbuser", "nombreusuario", "fraccion", "vicrec".
struct own_standing {
    std::string id;
    std::string name;
    std::int64_t wins = 0;
    std::int64_t streak = 0;
};

// The rows of a page, one per slot (10 at most). Mode 1 shows the rows as received.
// Mode 0 shows them as received down to the player's place: the first row whose count of
// the kind is below the player's own, or else the last row, becomes the player's own row
// with that row's position and the player's local counts; a received row of the player
// counts as its place. Below it the rows show as received.
std::vector<page_row> page_rows_of(const page_reply& page, int modo, std::string_view kind, const own_standing& own);
