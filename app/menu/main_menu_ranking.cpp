/*
 * Builds the rankings' part of the main menu and ties it to a `database` component on the same
 * canvas. The builders create their widgets hidden and leave handles to them in `database`, which
 * is how the ranking code reaches them afterwards. Clicks travel the other way: a button calls
 * back with the `database`, asks it for its ranking_menu and runs one operation on that. The
 * settings panel, the "objetos" group and the click sound must exist already, because they are
 * looked up or copied here.
 */
#include "app/menu/main_menu_ranking.h"

#include <functional>
#include <string>

#include "app/menu/entrada.h"
#include "app/ranking/database.h"
#include "app/ranking/dbgames.h"
#include "app/ranking/hourly_panel.h"
#include "app/ranking/ranking_widgets.h"
#include "app/ui/menu_widgets.h"
#include "content/content_keys.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

namespace {

namespace hud = control::hud_widgets;
using menu_widgets::centre;
using menu_widgets::placement;
using menu_widgets::top_right;
using plat::vec2;

// The panels are made for a screen 1080 high and scaled to it at the start-up.
constexpr vec2 panel_size{1920.0f, 1080.0f};
// The board lies right of the middle to leave room for the side buttons: 1380 wide around 170, it
// starts at -520, while the buttons end at -610.
constexpr vec2 board_centre{170.0f, -10.0f};
// The rows are 46 high and the headers' centre is 60 above this one, which leaves 14 between them.
constexpr float first_row_y = 270.0f;
constexpr float header_y = 330.0f;

// The page's columns, by their centre from the board's.
struct column {
    // Names the text object, in the header line and in the row alike.
    const char* name;
    const char* header;
    float x;
    float width;
    plat::text_alignment alignment;
};
// The row is 1340 wide, so the columns have to stay within 670 of its centre. As placed they run
// from -660 to -480, -450 to 90, 130 to 330 and 380 to 640, without overlapping.
constexpr column columns[] = {
    {"posicion", "POSITION", -570.0f, 180.0f, plat::text_alignment::middle_center},
    {"idjugador", "PLAYER", -180.0f, 540.0f, plat::text_alignment::middle_left},
    {"victorias", "WINS", 230.0f, 200.0f, plat::text_alignment::middle_center},
    {"seguidas", "CONSECUTIVE", 510.0f, 260.0f, plat::text_alignment::middle_center},
};

using operation = void (ranking_menu::*)();

// The ranking_menu is fetched at the click, not when the button is built, so it need not exist
// yet. If panel() gives null the click does nothing.
plat::button& panel_button(plat::scene_object& parent, database& d, const std::string& name, const placement& p,
                           const std::string& caption, operation what, int font_size = 30) {
    return menu_widgets::bound_button<database>(parent, d, name, p, caption, [what](database& c) {
        if (ranking_menu* m = c.panel()) (m->*what)();
    }, font_size);
}

// A row's four texts, or the headers above the rows.
void columns_in(plat::scene_object& row, bool headers) {
    // Headers and rows go through the same table, which keeps them aligned when a column is moved.
    // Only the headers receive their content here; a row's texts get just their place, size and
    // alignment.
    for (const column& c : columns) {
        plat::text& t = ranking_widgets::named_text(row, c.name, {centre, {c.x, 0.0f}, {c.width, 46.0f}}, headers ? 28 : 30,
                                                    c.alignment);
        if (headers) {
            t.set_content(c.header);
            t.set_color(hud::highlight_colour);
        }
    }
}

// Fills the handles in `database` as it goes and hides the finished panel at the end.
void ranking_panel(plat::scene_object& canvas, database& d) {
    plat::image& fondo = hud::box(canvas, "panelranking", {centre, {0.0f, 0.0f}, panel_size}, hud::clear);
    fondo.object().add_component<plat::button>();
    plat::scene_object& p = fondo.object();
    d.panelranking = p;
    d.imagenranking = menu_widgets::picture(p, "imagenranking", {centre, {0.0f, 0.0f}, {1024.0f, 438.0f}},
                                            content::menu_background_name, {0.35f, 0.35f, 0.40f, 1.0f})
                          .object();
    hud::box(p, "tablero", {centre, board_centre, {1380.0f, 860.0f}}, hud::panel_colour, false);
    d.titulorank = ranking_widgets::named_text(p, "titulorank", {centre, {0.0f, 470.0f}, {1400.0f, 90.0f}}, 60);
    d.titulorank->set_color(hud::highlight_colour);
    columns_in(hud::node(p, "cabecera", {centre, {board_centre.x, header_y}, {1340.0f, 46.0f}}).object(), true);

    // Captures by reference, which holds because it is used only inside this function. The calls
    // step down by 150 with buttons 120 high, leaving 30 between them.
    const auto side = [&](const char* name, float y, const char* caption, operation what) {
        panel_button(p, d, name, {centre, {-770.0f, y}, {320.0f, 120.0f}}, caption, what);
    };
    side("bvictorias", 250.0f, "TOTAL WINS", &ranking_menu::verrankingvictorias);
    side("bseguidas", 100.0f, "CONSECUTIVE\nWINS", &ranking_menu::verrankingseguidas);
    side("btop", -50.0f, "TOP PLAYERS", &ranking_menu::vertop);
    side("bonline", -200.0f, "LAST HOUR\nONLINE", &ranking_menu::inicio_online);
    panel_button(p, d, "quitarrank", {top_right, {-70.0f, -70.0f}, {100.0f, 100.0f}}, "X", &ranking_menu::quitarrank, 44);
    // The two page buttons sit evenly about the board's centre: -200 and 540 average 170. They are
    // written as plain numbers, so moving board_centre means moving them too.
    d.boprev = panel_button(p, d, "boprev", {centre, {-200.0f, -330.0f}, {160.0f, 80.0f}}, "<", &ranking_menu::bprev, 44)
                   .object();
    d.bonext = panel_button(p, d, "bonext", {centre, {540.0f, -330.0f}, {160.0f, 80.0f}}, ">", &ranking_menu::bnext, 44)
                   .object();

    // Centred on the board like the header line, so the column offsets mean the same place in
    // both.
    plat::scene_object& fila = hud::node(p, "jugadorr", {centre, {board_centre.x, first_row_y}, {1340.0f, 46.0f}}).object();
    columns_in(fila, false);
    d.jugadorr = fila;
    // The loop copies handles, not objects, so the real widgets are switched off. This is done
    // besides hiding the panel, as each of the three has its own active state.
    for (const auto& o : {d.boprev, d.bonext, d.jugadorr}) o->set_active(false);
    p.set_active(false);
}

void hourly_panel(plat::scene_object& canvas, database& d) {
    plat::scene_object& p = menu_widgets::panel(canvas, "onlinebattle", {centre, {0.0f, 100.0f}, {1600.0f, 800.0f}}).object();
    menu_widgets::framed_text(p, "titulo", {{0.5f, 1.0f}, {0.0f, -60.0f}, {1300.0f, 80.0f}}, "LAST HOUR ONLINE RANKING", 48)
        .set_color(hud::highlight_colour);
    panel_button(p, d, "closeonline", {top_right, {-50.0f, -50.0f}, {70.0f, 70.0f}}, "X", &ranking_menu::closeonline, 34);
    // The table comes first because the row template is built inside it.
    plat::scene_object& tabla = build_hourly_table(p);
    d.onlinebattle = p;
    d.listadoranking = build_hourly_row_template(tabla);
    d.listadoranking->set_active(false);
    p.set_active(false);
}

void loading_indicator(plat::scene_object& canvas, database& d) {
    plat::image& caja = hud::box(canvas, "loadingrank", {centre, {0.0f, 0.0f}, {520.0f, 140.0f}}, hud::panel_colour);
    hud::label(caja.object(), "texto", "LOADING...", 44).set_color(hud::highlight_colour);
    d.loadingrank = caja.object();
    caja.object().set_active(false);
}

// The text under the settings' name input.
void name_description(entrada& e, database& d) {
    plat::scene_object* ajustes = e.configuracion.get();
    if (ajustes == nullptr) return;
    d.nombreusuariodesc = menu_widgets::framed_text(*ajustes, "nombreusuariodesc", {centre, {0.0f, -275.0f}, {1100.0f, 50.0f}},
                                                    "", 30);
    d.nombreusuariodesc->set_color(hud::highlight_colour);
    d.nombreusuario = e.nombreusuario;
}

}  // namespace

// To be called after the settings and the battle buttons are built and the sounds are set on
// `entrada`, since the values are taken over once, at this moment.
void build_menu_ranking(plat::scene_object& canvas, entrada& e, const ranking_client_factory& clients,
                        const placement& button_place) {
    // Added before the widgets because their buttons are bound to it.
    auto& d = canvas.add_component<database>();
    canvas.add_component<dbgames>();
    d.clients = clients;
    d.entra = e;
    d.source = e.sourceclick;
    d.click = e.yesSound;
    // Found by name. Without this group there is no RANKING button, yet the panels are still
    // built.
    if (plat::scene_object* botones = canvas.find_child("objetos")) {
        menu_widgets::bound_button<database>(*botones, d, "ranking", button_place, "RANKING",
                                             [](database& c) {
                                                 if (ranking_menu* m = c.panel()) m->verranking();
                                             },
                                             48);
    }
    name_description(e, d);
    ranking_panel(canvas, d);
    hourly_panel(canvas, d);
    // Built last so that it is drawn over both ranking panels.
    loading_indicator(canvas, d);
}
