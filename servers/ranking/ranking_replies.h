#pragma once

#include "servers/ranking/ranking_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace srv {

// A player name the ranking keeps: 4 to 16 of [A-Za-z0-9 ], so it can never carry the
// reply's separators "_" and "-", and at least one letter or digit, so it shows.
bool is_player_name(std::string_view name);
// A whole number of at most 18 digits, no sign.
std::optional<std::int64_t> count_of(std::string_view text);

// The reply texts of the ranking scripts: records joined by "_", fields by "-", the
// last element a number. `short_rows` cuts every row to its first two fields.
std::string page_reply(const std::vector<ranked_player>& rows, std::int64_t offset, bool short_rows);
std::string hourly_reply(const std::vector<hourly_entry>& rows, std::int64_t own_wins, bool short_rows);

}  // namespace srv
