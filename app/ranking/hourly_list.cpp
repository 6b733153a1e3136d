/*
 * Turns a server reply into the rows and status line to show, without touching the panel.
 */
#include "app/ranking/hourly_list.h"

#include "app/ranking/ranking_texts.h"

#include <algorithm>

hourly_list hourly_list_of(const hourly_reply& reply, std::string_view dbuser, own_row_name naming) {
    hourly_list list;
    const int shown = static_cast<int>(std::min(reply.rows.size(), static_cast<std::size_t>(hourly_rows_shown)));
    int own_position = 0;
    for (int i = 0; i < shown; ++i) {
        const hourly_entry& e = reply.rows[static_cast<std::size_t>(i)];
        const bool own = e.id == dbuser;
        if (own) own_position = i + 1;
        const std::string nombre = own && naming == own_row_name::you ? std::string(ranking_text::you) : e.name;
        // The position shown counts from 1, while the medal and the place are looked up from 0:
        // the first row has posicion 1 and index 0.
        list.rows.push_back({i + 1, nombre, e.wins, own, medal_of(i), hourly_row_position(i)});
    }
    // Only the rows shown count here. A player further down the reply gets the line with their own
    // wins instead.
    if (own_position > 0) {
        list.status = ranking_text::congratulations(own_position);
    } else if (reply.own_wins) {
        list.status = ranking_text::not_in_hourly_list(std::to_string(*reply.own_wins));
    }
    return list;
}
