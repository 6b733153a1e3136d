#pragma once

#include "app/ranking/hourly_list.h"
#include "app/ranking/ranking_client.h"

#include <string>

// The hourly online list's panel: the rows under "tabla/contenido/listado", made from
// the row template `listadoranking`, and the status line "tabla/contenido/Text".
class hourly_list_view {
public:
    virtual ~hourly_list_view() = default;
    virtual void clear_rows() = 0;
    virtual void place_row(const hourly_row& row) = 0;
    virtual void set_status(const std::string& text) = 0;
};

// Fetches the hourly list seen by `player` (or takes the cached one) and shows it; on a
// failed request the status line says "Connection error.". The old rows go before the
// request and again before the new ones are placed, so two loads that overlap leave one
// list. False when the request failed.
plat::task<bool> show_hourly_list(ranking_client& client, hourly_list_view& view, std::string player,
                                  own_row_name naming);
