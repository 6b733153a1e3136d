#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The ranking server's replies as the game reads them. A list is split on "_" into
// elements; every element but the last is a row, split on "-" into fields; the last is
// a number. A row with too few fields, or with other than digits where a number belongs,
// is skipped (a name holding a separator, a cut reply, an error page); the rows before
// and after it stay.

// A row of a ranking page: position, player id, total wins, best streak, name ("" when
// the player chose none). The numbers keep their text as received for showing.
struct page_entry {
    std::string position;
    std::string id;
    std::string wins;
    std::string streak;
    std::string name;
    std::int64_t wins_count = 0;
    std::int64_t streak_count = 0;
};

struct page_reply {
    std::vector<page_entry> rows;
    std::size_t received_rows = 0;        // rows the reply held, skipped ones too
    std::optional<std::int64_t> offset;   // the page's first offset; nothing when unreadable
};

// A row of the hourly online list: player id, online wins in the last hour, name.
struct hourly_entry {
    std::string id;
    std::string wins;
    std::string name;
};

struct hourly_reply {
    std::vector<hourly_entry> rows;
    std::optional<std::int64_t> own_wins;  // the player's own online wins in the last hour
};

page_reply parse_page(std::string_view text);
hourly_reply parse_hourly(std::string_view text);

// The player id a "verid" reply issues: 1 to 18 digits and not "0" (which means none).
// Anything else, a portal's page answered with status 200 among them, issues nothing.
std::optional<std::string> issued_player_id(std::string_view text);

// A rank or a player count the server knows: a whole number above 0 that fits the
// stored preferences' 32 bits. "0" (none known) and anything unreadable give nothing.
std::optional<std::int32_t> known_count(std::string_view text);
