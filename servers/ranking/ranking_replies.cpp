/*
 * Builds the reply texts row by row through `joined` and puts the closing number after the last
 * "_". Position 1, id 7, 12 wins, streak 3 and name Ana at offset 0 give "1-7-12-3-Ana_0", or
 * "1-7_0" with short rows.
 */
#include "servers/ranking/ranking_replies.h"

#include <algorithm>

namespace srv {

namespace {

std::string joined(const std::vector<std::string>& fields, bool short_rows) {
    std::string row;
    const std::size_t kept = short_rows ? std::min<std::size_t>(2, fields.size()) : fields.size();
    for (std::size_t i = 0; i < kept; ++i) {
        if (i > 0) row += '-';
        row += fields[i];
    }
    return row + '_';
}

}  // namespace

std::string page_reply(const std::vector<ranked_player>& rows, std::int64_t offset, bool short_rows) {
    std::string out;
    for (const auto& r : rows) {
        out += joined({std::to_string(r.position), std::to_string(r.id), std::to_string(r.wins),
                       std::to_string(r.streak), r.name},
                      short_rows);
    }
    // With no rows the reply is the number alone, since every "_" comes from a row.
    return out + std::to_string(offset);
}

std::string hourly_reply(const std::vector<hourly_entry>& rows, std::int64_t own_wins, bool short_rows) {
    std::string out;
    for (const auto& r : rows) {
        out += joined({std::to_string(r.position), std::to_string(r.id), std::to_string(r.wins), r.name}, short_rows);
    }
    return out + std::to_string(own_wins);
}

}  // namespace srv
