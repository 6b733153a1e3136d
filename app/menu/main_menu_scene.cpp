/*
 * Builds the main menu's widgets in code and connects them to one `entrada` component. Each helper
 * creates a section, stores in `entrada` the handles that its routines will need and binds the
 * buttons to its methods, so the widgets themselves hold no logic. build_main_menu() calls the
 * helpers in drawing order: what is created later lies on top. Much starts hidden and is shown by
 * `entrada` during the opening or on a click. Some objects are found again by name, so their names
 * are part of the wiring.
 */
#include "app/menu/main_menu_scene.h"

#include <functional>
#include <string>

#include "app/menu/adsforgolds.h"
#include "app/menu/army_section_scene.h"
#include "app/menu/entrada.h"
#include "app/menu/main_menu_ranking.h"
#include "app/ui/menu_widgets.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_effect.h"

namespace {

using menu_widgets::placement;
namespace hud = control::hud_widgets;
using plat::vec2;
using menu_widgets::centre;
using menu_widgets::top_left;
using menu_widgets::top_right;
using menu_widgets::bottom_middle;
using menu_widgets::bottom_right;

// Shown when the stored version differs from the news_version of `entrada`. Changing the text
// alone does not show it again to players whose store already has that version.
constexpr const char* news_text =
    "Battles now run from the main menu: a story battle of the campaign, or a custom battle against an enemy "
    "you compose, on any of the eight battlefields.\n\nWin gold in every battle and come back each day for more.";

using action = std::function<void(entrada&)>;

// The battle buttons' size; the layout places them in a row.
const placement battle_button_place{centre, {0.0f, -90.0f}, {420.0f, 190.0f}};

// The action receives the `entrada` when the button is clicked, so the lambdas given here need not
// capture it.
plat::button& menu_button(plat::scene_object& parent, entrada& e, const std::string& name, const placement& p,
                          const std::string& caption, action what, int font_size) {
    return menu_widgets::bound_button(parent, e, name, p, caption, std::move(what), font_size);
}

using menu_widgets::framed_text;

// The names "titulo", "barraa" and "barras" are looked up again by build_main_menu(), so renaming
// one here leaves its boton handle empty.
void backdrop(plat::scene_object& canvas) {
    menu_widgets::picture(canvas, "imageninicio", {centre, {0.0f, 0.0f}, {1024.0f, 438.0f}}, content::menu_background_name);
    // Right of the status panel, which takes the upper left.
    plat::scene_object& titulo = hud::node(canvas, "titulo", {{0.64f, 0.5f}, {0.0f, 60.0f}, {900.0f, 170.0f}}).object();
    hud::label(hud::node(titulo, "nombre", {centre, {0.0f, 25.0f}, {900.0f, 100.0f}}).object(), "texto", "ORMGARD ONLINE", 68)
        .set_color(hud::highlight_colour);
    hud::label(hud::node(titulo, "lema", {centre, {0.0f, -45.0f}, {900.0f, 40.0f}}).object(), "texto",
               "MASS BATTLES OF THOUSANDS OF SOLDIERS", 24);
    plat::image& barraa = hud::box(canvas, "barraa", {centre, {0.0f, -90.0f}, {0.0f, 170.0f}}, {0.0f, 0.0f, 0.0f, 0.45f},
                                   false);
    // The box is made with a width of 0. Anchoring it to the left and right edges turns that into
    // the full width of the canvas, whatever it is, while the height stays 170.
    barraa.object().get_component<plat::rect_transform>()->set_anchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // Made 2400 wide so that it still reaches both edges on a screen wider than 1920; its pivot at
    // the bottom keeps it on the lower edge.
    plat::image& barras = hud::box(canvas, "barras", {bottom_middle, {0.0f, 0.0f}, {2400.0f, 56.0f}, {0.5f, 0.0f}},
                                   {0.0f, 0.0f, 0.0f, 0.6f}, false);
    hud::label(barras.object(), "texto", "Play spectacular battles with thousands of soldiers.", 28);
}

// The offline button hangs on the canvas and not on "objetos", so hiding that group does not hide
// it; `entrada` reaches it through boton1. The RANKING button joins the group later, finding it by
// its name.
void battle_buttons(plat::scene_object& canvas, entrada& e) {
    plat::scene_object& objetos = hud::filler(canvas, "objetos").object();
    const placement& sitio = battle_button_place;
    // The argument is what tells the two battles apart: 1 for online, 0 for offline.
    menu_button(objetos, e, "multiplayer", sitio, "ONLINE\nBATTLE", [](entrada& c) { c.cargarpartida(1); }, 48);
    e.boton1 = menu_button(canvas, e, "battle", sitio, "OFFLINE\nBATTLE", [](entrada& c) { c.cargarpartida(0); }, 48).object();
    menu_button(objetos, e, "customize", sitio, "ARMY", [](entrada& c) { c.customizearmy(); }, 48);
    menu_button(objetos, e, "soldiers", sitio, "SOLDIERS", [](entrada& c) { c.versoldiers(); }, 48);
    e.objetos = objetos;
}

// The whole row is a button that opens the help message numbered `mensaje`. The text on the right
// is handed back through `valor` so that `entrada` can fill it, and the row itself is returned so
// that the caller can hang a sparkle on it.
plat::scene_object& status_row(plat::scene_object& panel, entrada& e, const std::string& name, float y,
                               const std::string& caption, int mensaje, plat::handle<plat::text>& valor) {
    plat::button& fila = menu_button(panel, e, name, {{0.5f, 1.0f}, {0.0f, y}, {560.0f, 56.0f}}, "",
                                     [mensaje](entrada& c) { c.ayuda_info(mensaje); }, 24);
    fila.object().get_component<plat::image>()->set_color({1.0f, 1.0f, 1.0f, 0.08f});
    framed_text(fila.object(), "cabecera", {{0.0f, 0.5f}, {20.0f, 0.0f}, {300.0f, 56.0f}, {0.0f, 0.5f}}, caption, 26,
            plat::text_alignment::middle_left);
    // Anchored by its right edge, 70 from the row's end, so a longer number grows to the left and
    // keeps clear of the "?", which takes the space from 48 to 8.
    valor = framed_text(fila.object(), "valor", {{1.0f, 0.5f}, {-70.0f, 0.0f}, {220.0f, 56.0f}, {1.0f, 0.5f}}, "", 30,
                    plat::text_alignment::middle_right);
    framed_text(fila.object(), "ayuda", {{1.0f, 0.5f}, {-28.0f, 0.0f}, {40.0f, 56.0f}}, "?", 30).set_color(hud::highlight_colour);
    return fila.object();
}

// The rows are 60 apart and 56 high, and the strip for troops to unlock continues the series at
// -380. The texts are filled while the panel is still hidden.
void status_panel(plat::scene_object& canvas, entrada& e) {
    plat::image& fondo = menu_widgets::panel(canvas, "infoestado", {top_left, {70.0f, -72.0f}, {600.0f, 470.0f}, {0.0f, 1.0f}});
    plat::scene_object& p = fondo.object();
    e.infoestado = p;
    // The portrait and the rows pass their own numbers to ayuda_info(): 6 here, then 4, 1, 2 and 3
    // down the panel. They follow the messages and not the order of the rows, so inserting a row
    // does not mean renumbering.
    plat::button& rey = menu_button(p, e, "rey", {{0.0f, 1.0f}, {20.0f, -20.0f}, {120.0f, 120.0f}, {0.0f, 1.0f}}, "",
                                    [](entrada& c) { c.ayuda_info(6); }, 20);
    rey.object().get_component<plat::image>()->set_color(menu_widgets::white);
    e.infoestado_rey = rey.object().get_component<plat::image>();
    e.infoestadonombre_text = framed_text(p, "nombre", {{0.0f, 1.0f}, {160.0f, -50.0f}, {420.0f, 50.0f}, {0.0f, 0.5f}}, "",
                                      34, plat::text_alignment::middle_left);
    plat::handle<plat::text> nivel;
    status_row(p, e, "nivel", -140.0f, "RANK", 4, nivel);
    e.infoestadolevel_text = nivel;
    // Filled through the show_count hook while validar() normalises the army.
    status_row(p, e, "ejercito", -200.0f, "ARMY", 1, e.infoestado_text);
    plat::scene_object& oro = status_row(p, e, "oro", -260.0f, "GOLD", 2, e.infoestadooro_text);
    // Restarted by anadiroro() when new gold reaches the label. The one on the locked troops below
    // is restarted after a recount.
    e.efectoponeroro = menu_widgets::sparkle(oro, "efectoponeroro", {{1.0f, 0.5f}, {-110.0f, 0.0f}, {46.0f, 46.0f}}, 2.0f);
    plat::scene_object& bloqueo = status_row(p, e, "bloqueadas", -320.0f, "LOCKED TROOPS", 3, e.infoestadoblo_text);
    e.efectoquitarblo = menu_widgets::sparkle(bloqueo, "efectoquitarblo", {{1.0f, 0.5f}, {-110.0f, 0.0f}, {46.0f, 46.0f}}, 2.0f);
    plat::image& compra = hud::box(p, "infoestadocompraoro", {{0.5f, 1.0f}, {0.0f, -380.0f}, {560.0f, 56.0f}},
                                   {0.95f, 0.77f, 0.06f, 0.25f}, false);
    framed_text(compra.object(), "cabecera", {{0.0f, 0.5f}, {20.0f, 0.0f}, {380.0f, 56.0f}, {0.0f, 0.5f}}, "TROOPS YOU CAN UNLOCK",
            24, plat::text_alignment::middle_left);
    e.infoestadocompraoro_text = framed_text(compra.object(), "valor", {{1.0f, 0.5f}, {-70.0f, 0.0f}, {200.0f, 56.0f}, {1.0f, 0.5f}},
                                         "", 30, plat::text_alignment::middle_right);
    e.infoestadocompraoro = compra.object();
    // count_locks() shows this strip when there are troops to buy and hides it when there are
    // none.
    compra.object().set_active(false);
    // Stays hidden until the cover has faded and cambiarcolor2() brings the panel in with pop_in.
    p.set_active(false);
}

// A panel with a title, a text and one button.
plat::scene_object& message_panel(plat::scene_object& canvas, entrada& e, const std::string& name, const placement& p,
                                  const std::string& titulo, plat::handle<plat::text>& texto, const std::string& boton,
                                  action cerrar) {
    // Returns the panel hidden and hands its text back through `texto`, still empty, for the
    // caller to style or fill.
    plat::scene_object& panel = menu_widgets::panel(canvas, name, p).object();
    framed_text(panel, "cabecera", {{0.5f, 1.0f}, {0.0f, -50.0f}, {p.size.x - 60.0f, 60.0f}}, titulo, 40)
        .set_color(hud::highlight_colour);
    // The text is 200 lower than the panel, so it stays 100 from the top and the bottom. The title
    // ends 80 below the top and the button 96 above the bottom, so neither touches it. The gold
    // panel of 700 by 420 thus gets a text of 620 by 220.
    texto = framed_text(panel, "texto", {centre, {0.0f, 0.0f}, {p.size.x - 80.0f, p.size.y - 200.0f}}, "", 28);
    menu_button(panel, e, "cerrar", {{0.5f, 0.0f}, {0.0f, 60.0f}, {260.0f, 72.0f}}, boton, std::move(cerrar), 28);
    panel.set_active(false);
    return panel;
}

void panels(plat::scene_object& canvas, entrada& e) {
    // The pivot is the upper left corner, so a change of width or height moves the right and lower
    // edges and leaves that corner in place.
    plat::scene_object& ayuda = menu_widgets::panel(canvas, "ayuda1", {centre, {-450.0f, 230.0f}, {900.0f, 400.0f}, {0.0f, 1.0f}}).object();
    e.ayuda1 = ayuda;
    // The text follows the box's width, which changes with the help shown.
    plat::rect_transform& zona = hud::filler(ayuda, "textozona");
    // Leaves 110 free at the bottom for the OK button, which reaches up to 82. At the initial size
    // of 900 by 400 the text has 840 by 260.
    zona.set_offset_min({30.0f, 110.0f});
    zona.set_offset_max({-30.0f, -30.0f});
    e.ayuda_text = hud::label(zona.object(), "ayuda_text", "", 28, plat::text_alignment::upper_left);
    menu_button(ayuda, e, "cerrar", {{0.5f, 0.0f}, {0.0f, 50.0f}, {220.0f, 64.0f}}, "OK", [](entrada& c) { c.ayudaquitar(); }, 28);
    ayuda.set_active(false);

    // Receives the text of the panel, whose size and colour are then changed: the amount is drawn
    // at 96 instead of the common 28.
    plat::handle<plat::text> oro;
    e.nuevooro = message_panel(canvas, e, "nuevooro", {centre, {0.0f, 0.0f}, {700.0f, 420.0f}}, "NEW GOLD", oro, "COLLECT",
                               [](entrada& c) { c.nuevooro_desactivar(); });
    e.nuevooro_texto = oro;
    oro->set_font_size(96);
    oro->set_color(hud::highlight_colour);
    // This handle is the panel's text, while e.novedades is the panel. The text is set once and
    // does not change, so `entrada` keeps no handle to it.
    plat::handle<plat::text> novedades;
    e.novedades = message_panel(canvas, e, "novedades", {centre, {0.0f, 0.0f}, {900.0f, 520.0f}}, "WHAT'S NEW", novedades,
                                "CLOSE", [](entrada& c) { c.novedades_desactivar(); });
    novedades->set_content(news_text);
}

// The name input made here is passed on to the rankings by build_menu_ranking(), which also puts
// its own text line in the gap between that input and the two lower buttons.
void settings(plat::scene_object& canvas, entrada& e) {
    plat::scene_object& p = menu_widgets::panel(canvas, "configuracion", {centre, {0.0f, 0.0f}, {1300.0f, 1060.0f}}).object();
    e.configuracion = p;
    framed_text(p, "cabecera", {{0.5f, 1.0f}, {0.0f, -80.0f}, {1200.0f, 90.0f}}, "SETTINGS", 64).set_color(hud::highlight_colour);
    e.sonidoconf = menu_widgets::switch_row(p, "sonidoconf", {centre, {0.0f, 300.0f}, {1100.0f, 110.0f}}, "Sound");
    e.vibracionconf = menu_widgets::switch_row(p, "vibracionconf", {centre, {0.0f, 170.0f}, {1100.0f, 110.0f}}, "Vibration");
    for (const auto& fila : {e.sonidoconf, e.vibracionconf}) {
        // The path must match the children that switch_row makes. The result is used without a
        // check, so a renamed child would mean a null access here.
        fila->object().find_child("caption/label")->get_component<plat::text>()->set_font_size(44);
    }
    framed_text(p, "textocalidad", {centre, {0.0f, 60.0f}, {1100.0f, 70.0f}}, "Quality: more detail near the camera", 40,
            plat::text_alignment::middle_left);
    e.calidad = menu_widgets::slider_bar(p, "calidad", {centre, {0.0f, -20.0f}, {1100.0f, 50.0f}});
    framed_text(p, "textonombre", {centre, {0.0f, -120.0f}, {1100.0f, 70.0f}}, "Your name in the rankings", 40,
            plat::text_alignment::middle_left);
    e.nombreusuario = menu_widgets::text_input(p, "nombreusuario", {centre, {0.0f, -200.0f}, {1100.0f, 90.0f}}, "Name", 20,
                                              plat::input_content::standard);
    menu_button(p, e, "salir", {centre, {-300.0f, -390.0f}, {460.0f, 110.0f}}, "QUIT GAME",
                [](entrada& c) { c.quitaraplicacion(); }, 44);
    menu_button(p, e, "cerrar", {centre, {300.0f, -390.0f}, {460.0f, 110.0f}}, "CLOSE",
                [](entrada& c) { c.quitarconfiguracion(); }, 44);
    p.set_active(false);
}

void corner_buttons(plat::scene_object& canvas, entrada& e) {
    // The calls step down by 100 with buttons 84 high, leaving 16 between them. The object is
    // returned so that a caller who must show or hide it later can keep a handle.
    const auto corner = [&](const char* name, float y, const char* caption, action what) {
        return &menu_button(canvas, e, name, {top_right, {-62.0f, y}, {96.0f, 84.0f}}, caption, std::move(what), 22).object();
    };
    e.finelegi2 = corner("finelegi2", -62.0f, "EXIT", [](entrada& c) { c.botonsalir(); });
    e.sharebutton = corner("sharebutton", -162.0f, "SHARE", [](entrada& c) { c.ShareText(); });
    corner("bconfiguracion", -262.0f, "SETUP", [](entrada& c) { c.verconfiguracion(); });
    // Placed as the next step of the same column, but made directly because its caption needs size
    // 40 where the lambda always uses 22.
    menu_button(canvas, e, "bayuda", {top_right, {-62.0f, -362.0f}, {96.0f, 84.0f}}, "?", [](entrada& c) { c.ayuda_info(5); },
                40);
    // These two are shown by cambiarcolor() after the logo's fade, while the cover still lies over
    // the menu. The other two corner buttons are active from the start and simply lie under the
    // cover.
    e.finelegi2->set_active(false);
    e.sharebutton->set_active(false);
}

void tutorial(plat::scene_object& canvas, entrada& e) {
    plat::scene_object& p = menu_widgets::panel(canvas, "tutorial", {centre, {0.0f, 0.0f}, {1200.0f, 680.0f}}).object();
    e.tutorial = p;
    framed_text(p, "cabecera", {{0.5f, 1.0f}, {0.0f, -36.0f}, {1100.0f, 50.0f}}, "HOW TO PLAY", 36).set_color(hud::highlight_colour);
    // Kept in e.video so that `entrada` can reach the picture.
    plat::image& imagen = hud::box(p, "imagentutorial", {centre, {0.0f, 34.0f}, {512.0f, 288.0f}}, menu_widgets::white, false);
    e.video = imagen;
    // Shares the bottom line with the button: the text takes 50 to 910 of the panel's 1200 and the
    // button 930 to 1170.
    framed_text(p, "texto", {{0.5f, 0.0f}, {-120.0f, 60.0f}, {860.0f, 90.0f}},
            "Drag to move the camera. Touch your soldiers to select a division, then touch the field to move it.", 22,
            plat::text_alignment::middle_left);
    menu_button(p, e, "battle2", {{1.0f, 0.0f}, {-150.0f, 60.0f}, {240.0f, 80.0f}}, "CONTINUE",
                [](entrada& c) { c.cargarpartida2(); }, 28);
    p.set_active(false);
}

// Sets the state from which the opening starts: a black cover over the menu, which cambiarcolor2()
// fades away and then switches off, and a logo with alpha 0, which cambiarcolor() raises. The logo
// is created after the cover, otherwise it would be hidden behind it.
void covers(plat::scene_object& canvas, entrada& e) {
    plat::image& cubierta = hud::filler(canvas, "entrada1").object().add_component<plat::image>();
    cubierta.set_color(menu_widgets::black);
    e.entrada1 = cubierta.object();
    e.entrada1img = cubierta;
    plat::scene_object& logo = hud::node(canvas, "logokaldrin", {bottom_right, {-90.0f, 110.0f}, {150.0f, 150.0f}}).object();
    e.logokaldrin = logo;
    e.logokaldrinimg = menu_widgets::picture(logo, "logokaldrinimg", {centre, {0.0f, 0.0f}, {150.0f, 150.0f}},
                                             content::maker_logo_name, {1.0f, 1.0f, 1.0f, 0.0f});
}

}  // namespace

// All the wiring must be done before entrada::start() runs, because that writes to the title and
// status texts and launches the routines that show the panels. The pointers in `setup` are stored
// as they are, so their objects must outlive the menu.
void build_main_menu(plat::scene& escena, const main_menu_setup& setup) {
    plat::scene_object& canvas = menu_widgets::screen_canvas(escena, "Canvas", 0);
    auto& e = canvas.add_component<entrada>();
    e.prefs = setup.prefs;
    e.listasoldado = setup.catalogo;
    e.desbloqueos = setup.desbloqueos;
    e.toques = setup.toques;
    e.store_link = setup.store_link;
    auto& fuente = canvas.add_component<plat::audio_source>();
    e.sourceclick = fuente;
    // Without an engine the sounds stay unset and the rest of the menu is built all the same.
    if (plat::engine* motor = canvas.engine()) {
        e.yesSound = motor->content().builtin<plat::audio_clip>(content::sound_name("yesSound"));
        e.goldnuevo = motor->content().builtin<plat::audio_clip>(content::sound_name("goldnuevo"));
    }
    backdrop(canvas);
    // These lookups work only after backdrop() has made the three objects.
    e.boton2 = canvas.find_child("titulo");
    e.boton3 = canvas.find_child("barraa");
    e.boton4 = canvas.find_child("barras");
    battle_buttons(canvas, e);
    build_advert_buttons(escena, canvas, setup.prefs);
    // Lines stack from the top: the rankings' title line may wrap in two above the panels.
    e.titulo4 = framed_text(canvas, "titulo4", {{0.5f, 1.0f}, {0.0f, -6.0f}, {1100.0f, 66.0f}, {0.5f, 1.0f}}, "", 24,
                            plat::text_alignment::upper_center);
    status_panel(canvas, e);
    corner_buttons(canvas, e);
    build_army_section(canvas, e, setup.toques);
    // The cover and the logo over the menu, the panels over them.
    covers(canvas, e);
    panels(canvas, e);
    settings(canvas, e);
    tutorial(canvas, e);
    // Has to come after settings(), battle_buttons() and the sounds, whose results it reads. It
    // gets the battle buttons' placement so that RANKING has their size, and its panels end up
    // over the rest.
    build_menu_ranking(canvas, e, setup.ranking, battle_button_place);
}
