/*
 * Lays out the object trees of the offline and online battle menus and wires their buttons to the
 * battlesoffline and battlesonline components. Each builder calls build_frame first, which puts
 * the menu component on the canvas and fills its marco, then adds the tabs with their contents
 * and, last, the cover. Handles to the pieces that change go into the component, whose methods
 * later size them, fill the empty texts and show or hide them. The custom tab's rows and choices
 * are instead looked up by object name, so those names are shared with battlesoffline.cpp.
 */
#include "app/battle_menus/battle_menu_scenes.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/battle_menus/battlesoffline.h"
#include "app/battle_menus/battlesonline.h"
#include "app/battle_menus/private_code.h"
#include "app/ui/menu_widgets.h"
#include "battle/sim/listasoldados.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"

namespace {

using menu_widgets::placement;
namespace hud = control::hud_widgets;
using plat::vec2;
using menu_widgets::centre;
using menu_widgets::top_left;
using menu_widgets::top_middle;
using menu_widgets::bottom_middle;

// The battlefields in map order, as the battle loads them.
const std::vector<std::string> battlefield_names = {"Autumn Woods", "Green Meadows", "Farmland", "Desert",
                                                    "Snowfield",    "Marshes",       "Highlands", "Steppe"};

// Callers that pass a lambda name C explicitly, because C cannot be deduced from a lambda for a
// std::function parameter; tab can leave it out, as it already holds a std::function.
template <class C>
plat::button& bound(plat::scene_object& parent, C& menu, const std::string& name, const placement& p,
                    const std::string& caption, std::function<void(C&)> what, int font_size = 44) {
    return menu_widgets::bound_button(parent, menu, name, p, caption, std::move(what), font_size);
}

using menu_widgets::framed_text;

// A tab of the column: a button whose child toggle shows, by its bar, the tab chosen.
template <class C>
plat::toggle& tab(plat::scene_object& columna, C& menu, int i, const std::string& caption, std::function<void(C&)> what) {
    // Object names count from 1 while i counts from 0: i = 0 makes "tab1" with its toggle "t1".
    const std::string n = std::to_string(i + 1);
    // Tabs stand 150 apart and are 120 high, which leaves 30 between them. The fifth, i = 4, lands
    // at y = -220 - 600 = -820, still inside the 1000 high column.
    plat::button& b = bound(columna, menu, "tab" + n, {top_middle, {0.0f, -220.0f - 150.0f * static_cast<float>(i)}, {480.0f, 120.0f}},
                            caption, std::move(what), 40);
    // The click goes to the button, and the toggle only displays the choice: toggletrans sets it
    // on or off from code. The caller has to keep the returned toggle in the component for that to
    // work.
    plat::scene_object& marca = hud::node(b.object(), "t" + n, {{0.0f, 0.5f}, {10.0f, 0.0f}, {20.0f, 120.0f}}).object();
    hud::box(marca, "Checkmark", {centre, {0.0f, 0.0f}, {20.0f, 120.0f}}, hud::highlight_colour, false);
    return marca.add_component<plat::toggle>();
}

// The pieces both menus lay out the same way.
struct frame_parts {
    // Plain pointers for use while the scene is being built; what the menu needs afterwards is
    // kept as handles in its marco.
    plat::scene_object* canvas = nullptr;
    plat::scene_object* columna = nullptr;
    plat::scene_object* contenido = nullptr;
};

// C must be a component with a battle_menu_frame named marco and a salir_escena method. The
// component stays on the canvas, where the caller fetches it with get_component. The cover is left
// to the caller, because the tabs' contents have to be added before it.
template <class C>
frame_parts build_frame(plat::scene& escena, const std::string& titulo, plat::prefs_store& prefs) {
    frame_parts f;
    plat::scene_object& canvas = menu_widgets::screen_canvas(escena, "Canvas", 0);
    f.canvas = &canvas;
    C& menu = canvas.add_component<C>();
    battle_menu_frame& m = menu.marco;
    m.prefs = &prefs;
    canvas.add_component<plat::audio_source>();
    // Without an engine there is no content to ask, and yesSound stays null.
    if (plat::engine* e = canvas.engine()) m.yesSound = e->content().builtin<plat::audio_clip>(content::sound_name("yesSound"));
    m.imagenfondo = menu_widgets::picture(canvas, "imagenfondo", {centre, {0.0f, 0.0f}, {1024.0f, 438.0f}},
                                          content::menu_background_name)
                        .object();
    // A black layer at 45 percent, added after the picture and before the column, so it darkens
    // the background but not the controls.
    hud::filler(canvas, "sombra").object().add_component<plat::image>().set_color({0.0f, 0.0f, 0.0f, 0.45f});
    plat::rect_transform& columna = hud::node(canvas, "menu", {top_left, {40.0f, -40.0f}, {520.0f, 1000.0f}, {0.0f, 1.0f}});
    columna.object().add_component<plat::image>().set_color(hud::panel_colour);
    framed_text(columna.object(), "cabecera", {top_middle, {0.0f, -90.0f}, {480.0f, 100.0f}}, titulo, 52)
        .set_color(hud::highlight_colour);
    m.menu = columna;
    f.columna = &columna.object();
    // The column reaches from x = 40 to 40 + 520 = 560, so the line at 590 stands clear of it.
    plat::image& linea = hud::box(canvas, "separador", {{0.0f, 0.5f}, {590.0f, -20.0f}, {6.0f, 980.0f}}, hud::highlight_colour, false);
    m.separador = linea.object().get_component<plat::rect_transform>();
    plat::rect_transform& contenido = hud::node(canvas, "contenido", {centre, {300.0f, -20.0f}, {1320.0f, 1000.0f}});
    m.contenido = contenido;
    f.contenido = &contenido.object();
    // Tab widgets are placed in this 1524 x 1000 space, which is wider than its 1320 wide parent;
    // the scale k that lay_out returns is what fits it to the content area.
    plat::rect_transform& escala = hud::node(contenido.object(), "objescalar1", {centre, {0.0f, 0.0f}, {1524.0f, 1000.0f}});
    m.objescalar1 = escala;
    // The exit goes through the component's own salir_escena, because the frame's version needs
    // the component as its argument.
    m.salir = bound<C>(canvas, menu, "salir", {{1.0f, 1.0f}, {-60.0f, -60.0f}, {80.0f, 80.0f}}, "X",
                       [](C& c) { c.salir_escena(); }, 40)
                  .object();
    return f;
}

// Last, over everything: the cover that slides away.
template <class C>
void cover(plat::scene_object& canvas, C& menu) {
    // Call this after everything else on the canvas has been made: an object added later would lie
    // over the cover instead of under it.
    plat::image& negro = hud::filler(canvas, "fondonegro").object().add_component<plat::image>();
    negro.set_color(menu_widgets::black);
    // The cover takes no pointer hits, so the buttons below it can be pressed while it is still in
    // the way.
    negro.set_raycast_target(false);
    menu.marco.fondonegro = negro.object();
}

// The stage, title, gold and description texts start empty, because they depend on the saved
// stage; battlesoffline::start fills them through the handles stored here. The whole panel is
// itself a button, with the start button as its child.
void story_tab(plat::scene_object& escala, battlesoffline& m) {
    m.stage = framed_text(escala, "stage", {top_middle, {0.0f, -120.0f}, {1400.0f, 120.0f}}, "", 80);
    m.stage->set_color(hud::highlight_colour);
    // Pressing the panel outside its start button only gives the click and vibration, since
    // mostrar_window does nothing more.
    plat::button& ventana = bound<battlesoffline>(escala, m, "window", {centre, {0.0f, -40.0f}, {1300.0f, 640.0f}}, "",
                                                  [](battlesoffline& c) { c.mostrar_window(0); });
    ventana.object().get_component<plat::image>()->set_color(hud::panel_colour);
    plat::scene_object& w = ventana.object();
    m.window_titulo = framed_text(w, "window_titulo", {top_middle, {-150.0f, -70.0f}, {900.0f, 80.0f}}, "", 54,
                              plat::text_alignment::middle_left);
    m.window_oro = framed_text(w, "window_oro", {{1.0f, 1.0f}, {-180.0f, -70.0f}, {300.0f, 80.0f}}, "", 60);
    m.window_oro->set_color(hud::highlight_colour);
    m.window_contenido = framed_text(w, "window_contenido", {centre, {0.0f, -30.0f}, {1200.0f, 360.0f}}, "", 34,
                                 plat::text_alignment::upper_left);
    bound<battlesoffline>(w, m, "start", {bottom_middle, {0.0f, 90.0f}, {520.0f, 120.0f}}, "START BATTLE",
                          [](battlesoffline& c) { c.start_battle(); }, 48);
}

// One row of the custom tab: caption, minus, count, plus. The name has to match the entry for this
// kind in kind_rows of battlesoffline.cpp, because imprimircb finds the row by it; a name changed
// on one side only would leave the count on screen at 0.
void kind_row(plat::scene_object& escala, battlesoffline& m, const char* name, const char* caption, int kind, float y) {
    plat::image& fila = hud::box(escala, name, {top_middle, {-220.0f, y}, {900.0f, 92.0f}}, {1.0f, 1.0f, 1.0f, 0.06f}, false);
    plat::scene_object& f = fila.object();
    framed_text(f, "nombre", {{0.0f, 0.5f}, {30.0f, 0.0f}, {460.0f, 92.0f}, {0.0f, 0.5f}}, caption, 40,
            plat::text_alignment::middle_left);
    // The kind is captured by value, as the button keeps the function long after this call has
    // returned.
    bound<battlesoffline>(f, m, "menos", {{1.0f, 0.5f}, {-320.0f, 0.0f}, {100.0f, 80.0f}}, "-",
                          [kind](battlesoffline& c) { c.cquitar(kind); }, 56);
    // imprimircb looks for a child called "valor" and then for a text inside it, so the label has
    // to stay within this node.
    plat::scene_object& valor = hud::node(f, "valor", {{1.0f, 0.5f}, {-200.0f, 0.0f}, {120.0f, 80.0f}}).object();
    hud::label(valor, "texto", "0", 48);
    bound<battlesoffline>(f, m, "mas", {{1.0f, 0.5f}, {-80.0f, 0.0f}, {100.0f, 80.0f}}, "+",
                          [kind](battlesoffline& c) { c.cbanadir(kind); }, 56);
}

void custom_tab(plat::scene_object& escala, battlesoffline& m, const listasoldados& catalogo) {
    framed_text(escala, "cabecera", {top_middle, {0.0f, -80.0f}, {1400.0f, 90.0f}}, "YOUR ENEMY: UP TO 14 DIVISIONS AND ITS KING",
            44)
        .set_color(hud::highlight_colour);
    struct fila {
        const char* name;
        const char* caption;
        int kind;
    };
    // The kind numbers are those counter_of switches on. A new kind needs a row here, a counter
    // there and a name in kind_rows.
    constexpr std::array<fila, 6> filas = {{{"infantry", "Infantry", 1}, {"hinfantry", "Heavy infantry", 2},
                                            {"archers", "Archers", 3}, {"cavalry", "Cavalry", 4},
                                            {"magos", "Wizards", 5}, {"lanceros", "Spearmen", 6}}};
    // Rows go down in steps of 105, from y = -190 to -190 - 525 = -715, and at 92 high they leave
    // 13 between them.
    for (std::size_t i = 0; i < filas.size(); ++i) {
        kind_row(escala, m, filas[i].name, filas[i].caption, filas[i].kind, -190.0f - 105.0f * static_cast<float>(i));
    }
    framed_text(escala, "textomapa", {top_middle, {480.0f, -190.0f}, {420.0f, 70.0f}}, "Battlefield", 40);
    // imprimircb finds this choice by the name "mapal" and stores its index as the map, so the
    // order of battlefield_names carries meaning: "Desert" is index 3.
    menu_widgets::choice(escala, "mapal", {top_middle, {480.0f, -270.0f}, {420.0f, 90.0f}}, battlefield_names, 40);
    std::vector<std::string> facciones;
    // In faction id order: the choice's index is the faction id minus 1.
    for (int id = 1; id <= static_cast<int>(catalogo.lista_fracciones.size()); ++id) {
        // The catalogue is searched once per id, so its own order does not matter. The index
        // matches only while the ids run from 1 to the list's size without gaps or repeats;
        // faction 3 then sits at index 2.
        for (const auto& f : catalogo.lista_fracciones) {
            if (f.id == id) facciones.push_back(f.nombre);
        }
    }
    framed_text(escala, "textofraccion", {top_middle, {480.0f, -400.0f}, {420.0f, 70.0f}}, "Enemy faction", 40);
    menu_widgets::choice(escala, "fraccionl", {top_middle, {480.0f, -480.0f}, {420.0f, 90.0f}}, std::move(facciones), 40);
    bound<battlesoffline>(escala, m, "startcb", {bottom_middle, {0.0f, 110.0f}, {520.0f, 120.0f}}, "START BATTLE",
                          [](battlesoffline& c) { c.cargarbatalla(); }, 48);
}

}  // namespace

// The frame has to come first, since the tabs need its column, its component and objescalar1. The
// catalogue is only read during this call: the faction names are copied into the choice's list.
void build_offline_menu(plat::scene& escena, plat::prefs_store& prefs, const listasoldados& catalogo) {
    const frame_parts f = build_frame<battlesoffline>(escena, "OFFLINE\nBATTLES", prefs);
    battlesoffline& m = *f.canvas->get_component<battlesoffline>();
    m.t1 = tab<battlesoffline>(*f.columna, m, 0, "STORY", [](battlesoffline& c) { c.toggletrans(0); });
    m.t2 = tab<battlesoffline>(*f.columna, m, 1, "CUSTOM", [](battlesoffline& c) { c.toggletrans(1); });
    // Matches the component's initial tipo of 0. The toggle is set directly, because toggletrans
    // would also play the click.
    m.t1->set_is_on(true);
    story_tab(m.marco.objescalar1->object(), m);
    // Placed like the frame's contenido, as the two take turns in the same spot.
    // battlesoffline::start later copies the fitted size, position and scale from the first to
    // this one.
    plat::rect_transform& contenido2 = hud::node(*f.canvas, "contenido2", {centre, {300.0f, -20.0f}, {1320.0f, 1000.0f}});
    m.contenido2 = contenido2;
    plat::rect_transform& escala2 = hud::node(contenido2.object(), "objescalar2", {centre, {0.0f, 0.0f}, {1524.0f, 1000.0f}});
    m.objescalar2 = escala2;
    custom_tab(escala2.object(), m, catalogo);
    // The story tab is the one shown at first; toggletrans(1) swaps the two contents.
    contenido2.object().set_active(false);
    cover(*f.canvas, m);
}

namespace {

// Indexed by tab, in the order of the cases in online_tab. Raising battlesonline::tabs calls for a
// name here and a case there.
const std::array<const char*, battlesonline::tabs> online_tab_names = {"2VS BATTLE", "MASTERS", "4VS BATTLE", "RULES",
                                                                        "REWARDS"};

// A tab's scrolled content `rt`: its viewport is the tab's objescalar, which masks it.
plat::scene_object& scrolled(plat::scene_object& escala, int i) {
    escala.add_component<plat::image>().set_color(hud::clear);
    escala.add_component<plat::rect_mask>();
    auto& scroll = escala.add_component<plat::scroll_view>();
    // The path must equal the name of the node created below: "rt" for the first tab, then "rt2",
    // "rt3" and so on.
    scroll.content_path = i == 0 ? "rt" : "rt" + std::to_string(i + 1);
    scroll.viewport_path = "";
    scroll.horizontal = false;
    // With anchor and pivot at the top, position (0, 0) shows the beginning of the content;
    // toggletrans puts it back there at each change of tab.
    plat::rect_transform& rt = hud::node(escala, scroll.content_path, {top_middle, {0.0f, 0.0f}, {1524.0f, 1000.0f}, {0.5f, 1.0f}});
    return rt.object();
}

// Fills tab i below its scrolled content. The numbers given to cargarbatalla and
// private_window_abrir are battle types, not tab indices: tab 0 starts type 2, tab 1 type 3 and
// tab 2 type 4.
void online_tab(plat::scene_object& rt, battlesonline& m, int i) {
    const auto texto = [&](const char* s) {
        framed_text(rt, "texto", {top_middle, {0.0f, -420.0f}, {1300.0f, 300.0f}}, s, 36, plat::text_alignment::upper_left);
    };
    switch (i) {
        case 0:
            texto("Fight another player, army against army. The winner earns 150 gold and a victory in the rankings.");
            bound<battlesonline>(rt, m, "bonline", {top_middle, {-300.0f, -140.0f}, {520.0f, 140.0f}}, "ONLINE BATTLE",
                                 [](battlesonline& c) { c.cargarbatalla(2); }, 48);
            bound<battlesonline>(rt, m, "bprivate2", {top_middle, {300.0f, -140.0f}, {520.0f, 140.0f}}, "PRIVATE BATTLE",
                                 [](battlesonline& c) { c.private_window_abrir(2); }, 48);
            break;
        case 1:
            // The 50 is plain text here, while the actual gate is battlesonline::masters_wins, so
            // a change to the limit has to touch both.
            texto("The masters battle opens from 50 victories: only the best armies meet here, for 200 gold.");
            // Kept in the component because start hides this button from players with too few
            // victories.
            m.imgbmaster = bound<battlesonline>(rt, m, "imgbmaster", {top_middle, {0.0f, -140.0f}, {520.0f, 140.0f}},
                                                "MASTERS BATTLE", [](battlesonline& c) { c.cargarbatalla(3); }, 48)
                               .object();
            break;
        case 2:
            texto("Three players and the machine, four armies on a field twice as large, for 300 gold.");
            bound<battlesonline>(rt, m, "b4vs", {top_middle, {-300.0f, -140.0f}, {520.0f, 140.0f}}, "4VS BATTLE",
                                 [](battlesonline& c) { c.cargarbatalla(4); }, 48);
            bound<battlesonline>(rt, m, "bprivate4", {top_middle, {300.0f, -140.0f}, {520.0f, 140.0f}}, "PRIVATE BATTLE",
                                 [](battlesonline& c) { c.private_window_abrir(4); }, 48);
            break;
        case 3:
            texto("Kill your opponent's army, or have more life left when the 15 minutes are up. A player who leaves is "
                  "replaced by the machine, and the battle goes on.");
            break;
        default:
            texto("Every online battle pays gold to both sides, the winner most. Victories climb the rankings of total "
                  "wins and of wins in a row.");
            break;
    }
}

// Builds the private battle window and the dark layer behind it, both hidden. Its three pages are
// the choice between creating and joining, the code to pass on, and the code to type. They can all
// stay active here, because private_window_abrir selects the first page before it shows the
// window.
void private_window(plat::scene_object& canvas, battlesonline& m) {
    plat::image& fondo = hud::filler(canvas, "fondoprivate").object().add_component<plat::image>();
    fondo.set_color({0.0f, 0.0f, 0.0f, 0.7f});
    m.fondoprivate = fondo.object();
    fondo.object().set_active(false);
    plat::scene_object& w = menu_widgets::panel(canvas, "window_private", {centre, {0.0f, 0.0f}, {1100.0f, 700.0f}}).object();
    m.window_private = w;
    m.private_titulo = framed_text(w, "private_titulo", {top_middle, {0.0f, -70.0f}, {900.0f, 90.0f}}, "", 56);
    m.private_titulo->set_color(hud::highlight_colour);
    bound<battlesonline>(w, m, "bcerrar", {{1.0f, 1.0f}, {-60.0f, -60.0f}, {80.0f, 80.0f}}, "X",
                         [](battlesonline& c) { c.private_window_cerrar(); }, 40);
    plat::scene_object& uno = hud::filler(w, "private_content1").object();
    m.private_content1 = uno;
    bound<battlesonline>(uno, m, "bcrear", {centre, {-260.0f, 0.0f}, {440.0f, 140.0f}}, "CREATE",
                         [](battlesonline& c) { c.private_window_crear(); }, 48);
    bound<battlesonline>(uno, m, "bunirse", {centre, {260.0f, 0.0f}, {440.0f, 140.0f}}, "JOIN",
                         [](battlesonline& c) { c.private_window_unirse(); }, 48);
    plat::scene_object& dos = hud::filler(w, "private_content2").object();
    m.private_content2 = dos;
    framed_text(dos, "guia", {centre, {0.0f, 150.0f}, {1000.0f, 60.0f}}, "Pass this code on to the players you fight:", 36);
    // Empty until private_window_abrir draws a code. This text is also where the code is kept:
    // copying it and starting the battle both read it back from here.
    m.codigo = framed_text(dos, "codigo", {centre, {0.0f, 40.0f}, {800.0f, 120.0f}}, "", 96);
    bound<battlesonline>(dos, m, "bcopiar", {centre, {-260.0f, -170.0f}, {440.0f, 120.0f}}, "COPY",
                         [](battlesonline& c) { c.copiar_codigo(); }, 44);
    bound<battlesonline>(dos, m, "bempezar", {centre, {260.0f, -170.0f}, {440.0f, 120.0f}}, "START",
                         [](battlesonline& c) { c.private_window_battle_crear(); }, 44);
    plat::scene_object& tres = hud::filler(w, "private_content3").object();
    m.private_content3 = tres;
    framed_text(tres, "guia", {centre, {0.0f, 150.0f}, {1000.0f, 60.0f}}, "Type the code you were given:", 36);
    // The field's length limit is the same constant that private_activar_boton_unirse compares
    // with, so a full field is exactly what brings up the join button.
    plat::input_field& typed = menu_widgets::text_input(tres, "codigo1", {centre, {0.0f, 40.0f}, {600.0f, 110.0f}},
                                                        "00000000", static_cast<int>(private_code::digits),
                                                        plat::input_content::digits);
    m.codigo1 = typed;
    // The listener holds a handle instead of a reference, so a change arriving after the menu is
    // gone finds null and does nothing. The text passed in is ignored, as the method reads codigo1
    // itself.
    typed.add_listener([h = plat::handle<battlesonline>(m)](const std::string&) {
        if (battlesonline* c = h.get()) c->private_activar_boton_unirse();
    });
    m.boton_unirse = bound<battlesonline>(tres, m, "boton_unirse", {centre, {0.0f, -170.0f}, {440.0f, 120.0f}}, "JOIN",
                                          [](battlesonline& c) { c.private_window_battle_unirse(); }, 44)
                         .object();
    w.set_active(false);
}

}  // namespace

// The first tab reuses the frame's contenido and objescalar1; each further tab gets its own pair,
// numbered from 2, so i = 1 makes "contenido2" and "objescalar2". The arrays in the component all
// share the tab's index, which start and toggletrans rely on.
void build_online_menu(plat::scene& escena, plat::prefs_store& prefs) {
    const frame_parts f = build_frame<battlesonline>(escena, "ONLINE\nBATTLES", prefs);
    battlesonline& m = *f.canvas->get_component<battlesonline>();
    for (int i = 0; i < battlesonline::tabs; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Capturing i by value gives each tab its own number; a reference would dangle once the
        // loop is over.
        m.t[n] = tab<battlesonline>(*f.columna, m, i, online_tab_names[n], [i](battlesonline& c) { c.toggletrans(i); });
        plat::scene_object* contenido = f.contenido;
        plat::scene_object* escala = &m.marco.objescalar1->object();
        if (i > 0) {
            const std::string s = std::to_string(i + 1);
            contenido = &hud::node(*f.canvas, "contenido" + s, {centre, {300.0f, -20.0f}, {1320.0f, 1000.0f}}).object();
            escala = &hud::node(*contenido, "objescalar" + s, {centre, {0.0f, 0.0f}, {1524.0f, 1000.0f}}).object();
            contenido->set_active(false);
        }
        m.contenidos[n] = contenido->get_component<plat::rect_transform>();
        m.objescalares[n] = escala->get_component<plat::rect_transform>();
        plat::scene_object& rt = scrolled(*escala, i);
        m.rts[n] = rt.get_component<plat::rect_transform>();
        online_tab(rt, m, i);
    }
    m.t[0]->set_is_on(true);
    // The window is added after the tabs' contents so that it lies over them, and before the cover
    // so that it lies under that.
    private_window(*f.canvas, m);
    cover(*f.canvas, m);
}
