#pragma once

#include "servers/ranking/ranking_store.h"

#include <cstdint>
#include <string>
#include <vector>

namespace srv {

// The reply texts of the ranking scripts: records joined by "_", fields by "-", the
// last element a number. `short_rows` cuts every row to its first two fields.
std::string page_reply(const std::vector<ranked_player>& rows, std::int64_t offset, bool short_rows);
std::string hourly_reply(const std::vector<hourly_entry>& rows, std::int64_t own_wins, bool short_rows);

}  // namespace srv
