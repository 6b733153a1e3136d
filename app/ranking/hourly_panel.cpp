/*
 * Builds the hourly list's table and the row template that is later copied for each entry. Both
 * are trees of named objects, and code that fills them finds the parts by those names, so renaming
 * a node here breaks the lookup elsewhere.
 */
#include "app/ranking/hourly_panel.h"

#include "app/ranking/ranking_layout.h"
#include "app/ranking/ranking_widgets.h"
#include "platform/core/scene_object.h"

namespace {

namespace hud = menu_widgets::hud;
using menu_widgets::top_left;
using plat::vec2;
using plat::vec4;
using ranking_widgets::named_text;

constexpr vec2 left_middle{0.0f, 0.5f};
constexpr vec2 right_middle{1.0f, 0.5f};
// A row is smaller than its cell by 15 units across and 10 down, which leaves the gaps between
// neighbouring rows.
constexpr vec2 row_size{hourly_column_width - 15.0f, hourly_row_height - 10.0f};
constexpr float medal_size = 64.0f;
constexpr float medal_x = 48.0f;

// Gold, silver and bronze.
constexpr vec4 gold{0.94509804f, 0.76862746f, 0.05882353f, 1.0f};
constexpr vec4 silver{0.75f, 0.77f, 0.80f, 1.0f};
constexpr vec4 bronze{0.80f, 0.50f, 0.20f, 1.0f};

void medal_mark(plat::scene_object& row, const char* name, vec4 colour) {
    hud::box(row, name, {left_middle, {medal_x, 0.0f}, vec2(medal_size)}, colour, false);
}

}  // namespace

plat::scene_object& build_hourly_table(plat::scene_object& panel) {
    // The table hangs from the middle of the panel's bottom edge, 30 units up, and grows upwards
    // from there.
    plat::rect_transform& tabla = hud::node(panel, "tabla", {{0.5f, 0.0f}, {0.0f, 30.0f}, {1520.0f, 640.0f}, {0.5f, 0.0f}});
    plat::scene_object& contenido = hud::filler(tabla.object(), "contenido").object();
    // The list starts empty; its rows are placed by their anchored position inside it.
    hud::node(contenido, "listado", {top_left, {18.0f, -10.0f}, {1485.0f, 500.0f}, top_left});
    named_text(contenido, "Text", {{0.5f, 0.0f}, {0.0f, 50.0f}, {1480.0f, 70.0f}}, 30);
    return tabla.object();
}

plat::scene_object& build_hourly_row_template(plat::scene_object& parent) {
    plat::image& fondo = hud::box(parent, "listadoranking", {top_left, {0.0f, 0.0f}, row_size, top_left},
                                  {0.0f, 0.0f, 0.0f, 0.45f}, false);
    plat::scene_object& row = fondo.object();
    plat::scene_object& talento = hud::filler(row, "Talento").object();
    // The mark of the player's own row covers the whole row in gold at a quarter opacity.
    hud::box(talento, "selected", {{0.5f, 0.5f}, {0.0f, 0.0f}, row_size}, {gold.x, gold.y, gold.z, 0.25f}, false);
    // The three medals and the position number share one spot, so whoever fills a row has to
    // choose which medal stays visible.
    medal_mark(row, "primero", gold);
    medal_mark(row, "segundo", silver);
    medal_mark(row, "tercero", bronze);
    named_text(row, "posicion", {left_middle, {medal_x, 0.0f}, vec2(medal_size)}, 32);
    // The name is pinned by its left edge and runs from 100 to 360 units, clear of the medal's
    // place at 48.
    named_text(row, "nombre", {left_middle, {100.0f, 0.0f}, {260.0f, 60.0f}, left_middle}, 28,
               plat::text_alignment::middle_left);
    // The wins are pinned by their right edge, 20 units inside the row, so figures of different
    // lengths line up on the right.
    named_text(row, "victorias", {right_middle, {-20.0f, 0.0f}, {100.0f, 60.0f}, right_middle}, 32,
               plat::text_alignment::middle_right);
    return row;
}
