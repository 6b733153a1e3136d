/*
 * Runs one load of the hourly list from request to panel.
 */
#include "app/ranking/hourly_list_view.h"

#include "app/ranking/ranking_texts.h"
#include "profile/preference_keys.h"

plat::task<bool> show_hourly_list(ranking_client& client, hourly_list_view& view, std::string player,
                                  own_row_name naming) {
    view.clear_rows();
    auto request = client.rankinghora(player);
    const std::optional<hourly_reply> reply = co_await request;
    if (!reply) {
        view.set_status(std::string(ranking_text::connection_error));
        co_return false;
    }
    // The player's id is read after the reply has come, so an id stored during the wait is the one
    // matched.
    const hourly_list list = hourly_list_of(*reply, pref::read(client.prefs(), pref::dbuser), naming);
    view.clear_rows();
    for (const hourly_row& row : list.rows) view.place_row(row);
    // Without a new status the line keeps whatever text it had.
    if (list.status) view.set_status(*list.status);
    co_return true;
}
