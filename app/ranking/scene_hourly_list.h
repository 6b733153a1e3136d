#pragma once

#include <string>
#include <string_view>

#include "app/ranking/hourly_list_view.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

// The hourly list shown in a panel built by build_hourly_table: each row a copy of the
// row template under "tabla/contenido/listado", the status in "tabla/contenido/Text".
class scene_hourly_list final : public hourly_list_view {
public:
    scene_hourly_list() = default;
    scene_hourly_list(plat::handle<plat::scene_object> panel, plat::handle<plat::scene_object> row_template);

    void clear_rows() override;
    void place_row(const hourly_row& row) override;
    void set_status(const std::string& text) override;

private:
    plat::scene_object* part(std::string_view path) const;

    plat::handle<plat::scene_object> panel_;
    plat::handle<plat::scene_object> template_;
};
