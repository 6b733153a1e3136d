/*
 * Builds the statistics panel once, hidden, and lays it out for the number of players.
 * build_statistics_panel creates the pieces with names made from the slot number, and
 * place_statistics_columns finds them again by those names and places them in the cells that
 * cell_of computes. The names in the two functions must therefore agree, and the pieces must exist
 * before the layout is called. The layout can be repeated, as it only sets positions and sizes.
 */
#include "battle/control/hud/statistics_panel.h"

#include <string>

#include "battle/control/flow/battle_flow.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_lookup.h"
#include "battle/control/hud/hud_widgets.h"

namespace control {

namespace {

using plat::vec2;

// Reference pixels, before the height factor the scene start scales the panel by: small
// enough for a 4:3 screen beside the results' buttons.
constexpr vec2 panel_size{940.0f, 600.0f};
constexpr vec2 centre{0.5f, 0.5f};
constexpr float margin = 16.0f;
constexpr float close_band = 60.0f;  // the top row, the close button's
constexpr float title_height = 36.0f;
constexpr float totals_height = 28.0f;

// The first slot's container has no number: slot 0 gives an empty suffix, slot 1 gives "2".
std::string suffix(int slot) { return slot == 0 ? std::string() : std::to_string(slot + 1); }

void place(plat::scene_object* o, vec2 en, vec2 tamano) {
    // A piece that was not found, or has no rectangle, is passed over, so the rest of the layout
    // still goes through.
    auto* r = o != nullptr ? o->get_component<plat::rect_transform>() : nullptr;
    if (r == nullptr) return;
    r->set_anchored_position(en);
    r->set_size_delta(tamano);
}

// The cell of slot `slot`: its top left corner and size, panel units from the centre.
struct celda {
    vec2 arriba_izquierda;
    vec2 tamano;
};

// With two columns a cell is (940 - 48) / 2 = 446 wide and (600 - 60 - 32) / 2 = 254 high, and
// slot 3 starts at x = -470 + 16 + 462 = 8, y = 300 - 60 - 270 = -30. With one column the width is
// 908, and slots 2 and 3 fall on the cells of slots 0 and 1.
celda cell_of(int slot, int columnas) {
    const int col = columnas == 1 ? 0 : slot % 2;
    const int fila = columnas == 1 ? slot % 2 : slot / 2;
    const float ancho = (panel_size.x - margin * static_cast<float>(columnas + 1)) / static_cast<float>(columnas);
    const float alto = (panel_size.y - close_band - margin * 2.0f) / 2.0f;
    return {{-panel_size.x / 2.0f + margin + static_cast<float>(col) * (ancho + margin),
             panel_size.y / 2.0f - close_band - static_cast<float>(fila) * (alto + margin)},
            {ancho, alto}};
}

}  // namespace

void place_statistics_columns(plat::scene_object& panel, int jugadores) {
    const int columnas = jugadores <= 2 ? 1 : 2;
    for (int slot = 0; slot < 4; ++slot) {
        const celda c = cell_of(slot, columnas);
        const std::string n = std::to_string(slot + 1);
        const float x = c.arriba_izquierda.x;
        const float y = c.arriba_izquierda.y;
        // The title gives up its own height at both ends, which keeps it centred and leaves the
        // right end free for the winner's mark.
        place(find_in_tree(&panel, "textbotest" + n + "zona"), {x + c.tamano.x / 2.0f, y - title_height / 2.0f},
              {c.tamano.x - 2.0f * title_height, title_height});
        place(find_in_tree(&panel, "iconvic" + n), {x + c.tamano.x - title_height / 2.0f, y - title_height / 2.0f},
              {title_height * 0.8f, title_height * 0.8f});
        // The cards hang from the container's top left corner; the results fit their grid
        // into its size.
        place(find_in_tree(&panel, "contentpestadistica" + suffix(slot)), {x, y - title_height},
              {c.tamano.x, c.tamano.y - title_height - totals_height});
        place(find_in_tree(&panel, "estadisticas" + n + "zona"),
              {x + c.tamano.x / 2.0f, y - c.tamano.y + totals_height / 2.0f}, {c.tamano.x, totals_height});
    }
    // The separators between the quarters of a four-player panel.
    place(find_in_tree(&panel, "sepa3"), {0.0f, cell_of(2, 2).arriba_izquierda.y + margin / 2.0f},
          {panel_size.x - 2.0f * margin, 2.0f});
    // Centred on the area below the close button's row, 30 under the panel's centre, and 600 - 60
    // - 32 = 508 long.
    place(find_in_tree(&panel, "sepa4"), {0.0f, -close_band / 2.0f}, {2.0f, panel_size.y - close_band - 2.0f * margin});
}

void build_statistics_panel(plat::scene_object& canvas, battle_hud& h, battle_flow& f) {
    namespace w = hud_widgets;
    plat::image& fondo = w::box(canvas, "pestadisticas", {centre, {0.0f, 50.0f}, panel_size}, w::panel_colour);
    // The background is a button as well, so a press on the panel's empty parts goes to nada().
    fondo.object().add_component<plat::button>().add_press_listener([&f](plat::scene_object&) { f.nada(); });
    plat::scene_object& e = fondo.object();
    w::label(w::node(e, "titulozona", {{0.5f, 1.0f}, {0.0f, -close_band / 2.0f}, {600.0f, 44.0f}}).object(), "titulo",
             "STATISTICS", 30);
    // The panel closes as the touch begins; the click has no action of its own.
    w::close_button(e, "estadisticasclose", [&f] { f.controltoque(); }, {});
    for (int slot = 0; slot < 4; ++slot) {
        const std::string n = std::to_string(slot + 1);
        // The default placement is only provisional, as place_statistics_columns gives this zone
        // its real one below.
        w::label(w::node(e, "textbotest" + n + "zona", {}).object(), "textbotest" + n, "", 24);
        plat::rect_transform& cartas = w::node(e, "contentpestadistica" + suffix(slot), {});
        // The layout gives this container's top left corner, so its pivot has to be there; with a
        // centred pivot the cards would start half a cell off.
        cartas.set_pivot({0.0f, 1.0f});
        w::label(w::node(e, "estadisticas" + n + "zona", {}).object(), "estadisticas" + n, "", 18);
        w::box(e, "iconvic" + n, {}, w::highlight_colour, false).object().set_active(false);
    }
    for (int c = 3; c <= 4; ++c) {
        const std::string n = std::to_string(c);
        w::node(e, "besta" + n, {centre, {0.0f, 0.0f}, {0.0f, 0.0f}});
        w::box(e, "sepa" + n, {}, w::text_colour, false);
    }
    // Four slots give every piece a cell of its own until the real number of players is known.
    place_statistics_columns(e, 4);
    h.pestadisticas = e.get_component<plat::rect_transform>();
    set_shown(h.pestadisticas, false);
}

}  // namespace control
