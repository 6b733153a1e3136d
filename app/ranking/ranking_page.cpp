/*
 * Turns a parsed page into display rows in one pass, carrying a single flag that says whether the
 * player's row is settled. While the flag is false a received row may be replaced by the player's;
 * once it is true the rest pass through unchanged.
 */
#include "app/ranking/ranking_page.h"

#include "app/ranking/ranking_layout.h"
#include "app/ranking/ranking_query.h"

#include <algorithm>

namespace {

page_row as_received(const page_entry& e, const own_standing& own) {
    return {e.position, e.name.empty() ? e.id : e.name, e.wins, e.streak, e.id == own.id};
}

page_row own_row_at(const page_entry& e, const own_standing& own) {
    return {e.position, own.name.empty() ? own.id : own.name, std::to_string(own.wins), std::to_string(own.streak), true};
}

}  // namespace

std::vector<page_row> page_rows_of(const page_reply& page, int modo, std::string_view kind, const own_standing& own) {
    const std::size_t shown = std::min(page.rows.size(), static_cast<std::size_t>(page_row_slots));
    const bool by_streak = kind == streak_ranking;
    const std::int64_t own_count = by_streak ? own.streak : own.wins;
    bool own_placed = modo != 0;
    std::vector<page_row> rows;
    for (std::size_t i = 0; i < shown; ++i) {
        const page_entry& e = page.rows[i];
        if (own_placed) {
            rows.push_back(as_received(e, own));
            continue;
        }
        const std::int64_t count = by_streak ? e.streak_count : e.wins_count;
        const bool last = i + 1 == shown;
        // Ties stay above the player. With an own count of 7 and received counts 9, 7, 5, 3, the
        // third row becomes the player's: the 5 is replaced, not pushed down.
        if (!last && count >= own_count) {
            rows.push_back(as_received(e, own));
            own_placed = rows.back().own;
        } else {
            rows.push_back(own_row_at(e, own));
            own_placed = true;
        }
    }
    return rows;
}
