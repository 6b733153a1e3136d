/*
 * Creates the battle canvas and fills it with player bars, order panels, the settings menu, marker
 * template and sounds. build_battle_hud adds the battle_hud record first, because the builders
 * that follow write their references into it, and publishes it in f.hud last. Buttons hold the
 * flow by reference, so the flow has to outlive them. Object names are part of the contract: other
 * code finds pieces by them, as the death tally does with "barra1", so renaming one here breaks a
 * lookup elsewhere.
 */
#include "battle/control/hud/hud_build.h"

#include <string>

#include "battle/control/orders/battle_controls.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/camera/camara.h"
#include "battle/control/hud/hud_build_parts.h"
#include "battle/control/hud/hud_widgets.h"
#include "battle/control/flow/battle_flow.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"

namespace control {

namespace {

using hud_widgets::placement;
using plat::vec2;

// Anchors are fractions of the parent, with x running from left to right and y from bottom to top.
constexpr vec2 bottom_left{0.0f, 0.0f};
constexpr vec2 bottom_right{1.0f, 0.0f};
constexpr vec2 bottom_middle{0.5f, 0.0f};
constexpr vec2 top_left{0.0f, 1.0f};
constexpr vec2 top_right{1.0f, 1.0f};
constexpr vec2 top_middle{0.5f, 1.0f};

// Team colours of player slots 0 to 3: blue, red, green and violet.
constexpr plat::vec4 team_colours[4] = {
    {0.20392157f, 0.59607846f, 0.85882354f, 1.0f},
    {0.90588236f, 0.29803923f, 0.23529412f, 1.0f},
    {0.15294118f, 0.68235296f, 0.37647060f, 1.0f},
    {0.5568628f, 0.26666668f, 0.6784314f, 1.0f},
};

// A panel's background takes the touches that land on it, so they never reach the camera.
plat::image& panel(plat::scene_object& parent, const std::string& name, const placement& p,
                   control::battle_flow& f) {
    plat::image& fondo = hud_widgets::box(parent, name, p, hud_widgets::panel_colour);
    fondo.object().add_component<plat::button>().add_press_listener(
        [&f](plat::scene_object&) { f.nada(); });
    return fondo;
}

// A button of a panel with its two highlights: "selec", a bar along its left edge, and
// "img", a mark in its corner.
void highlighted_button(plat::scene_object& panel_object, const std::string& name, float y,
                        const std::string& caption, std::function<void()> on_click, object_ref& selec,
                        object_ref& img, control::battle_flow& f) {
    // The press callback runs controltoque when the finger lands, and on_click carries the
    // button's own action.
    plat::button& boton = hud_widgets::button(panel_object, name, {{0.5f, 0.5f}, {0.0f, y}, {96.0f, 52.0f}},
                                              caption, [&f] { f.controltoque(); }, std::move(on_click), 15);
    plat::scene_object& o = boton.object();
    // selec and img refer to slots in the HUD record, so these assignments are what later lets the
    // highlights be shown or hidden without a search by name.
    selec = hud_widgets::box(o, "selec", {{0.0f, 0.5f}, {4.0f, 0.0f}, {8.0f, 52.0f}},
                             hud_widgets::highlight_colour, false).object();
    img = hud_widgets::box(o, "img", {{1.0f, 1.0f}, {-8.0f, -8.0f}, {10.0f, 10.0f}},
                           hud_widgets::highlight_colour, false).object();
}

// A panel that slides in and out, put away until it is first shown.
sliding_panel put_away(plat::scene_object& o) {
    // The object is inactive from the moment it is built, but its rect is kept so that the panel
    // can be moved once it is shown.
    o.set_active(false);
    sliding_panel p;
    p.rect = o.get_component<plat::rect_transform>();
    return p;
}

sliding_panel formation_panel(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    // Centred 58 left of the screen's edge and 108 wide, the panel spans -112 to -4, so it starts
    // wholly off screen.
    plat::image& fondo = panel(canvas, "controldivision", {{0.0f, 0.245f}, {-58.0f, 0.0f}, {108.0f, 316.0f}}, f);
    struct boton {
        const char* name;
        const char* caption;
    };
    static constexpr boton botones[5] = {
        {"cuadrado", "SQUARE"}, {"ancho", "WIDE"}, {"alto", "DEEP"}, {"largo", "LONG"}, {"largoancho", "LONG\nWIDE"},
    };
    for (int i = 0; i < 5; ++i) {
        // The buttons send codes 2 to 6 while their highlights sit at indices 0 to 4. The order of
        // botones therefore decides which formation a caption stands for, and moving an entry
        // changes its code.
        const int codigo = i + 2;
        // Rows are 62 apart, at 124, 62, 0, -62 and -124. With buttons 52 high that leaves gaps of
        // 10, and the outer edges at 150 stay within the panel's half height of 158. The callback
        // copies codigo, because the local is gone by the time the button is clicked.
        highlighted_button(fondo.object(), botones[i].name, 124.0f - 62.0f * static_cast<float>(i),
                           botones[i].caption, [&f, codigo] { f.cambiartipomover(codigo); },
                           h.controldivisionbanselec[i], h.controldivisionbanimg[i], f);
    }
    return put_away(fondo.object());
}

sliding_panel arrangement_panel(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    plat::image& fondo = panel(canvas, "controldivisiones", {{0.0f, 0.565f}, {-58.0f, 0.0f}, {108.0f, 130.0f}}, f);
    // Code 2 goes with highlight 0 and code 3 with highlight 1, the same offset of 2 that
    // cambiartiposmover subtracts. Keep the literals and the indices in step.
    highlighted_button(fondo.object(), "cuadrado", 31.0f, "SIDE BY\nSIDE", [&f] { f.cambiartiposmover(2); },
                       h.controldivisionesbanselec[0], h.controldivisionesbanimg[0], f);
    highlighted_button(fondo.object(), "ancho", -31.0f, "ONE\nBEHIND", [&f] { f.cambiartiposmover(3); },
                       h.controldivisionesbanselec[1], h.controldivisionesbanimg[1], f);
    return put_away(fondo.object());
}

// Here the button is itself the sliding panel, with no background behind it, so its own press
// callback deals with the touch.
sliding_panel deselect_panel(plat::scene_object& canvas, control::battle_flow& f) {
    plat::button& boton = hud_widgets::button(canvas, "botondesel", {{0.0f, 0.73f}, {-58.0f, 0.0f}, {108.0f, 52.0f}},
                                              "DESELECT", [&f] { f.controltoque(); },
                                              [&f] { f.deseleccionartodos(); }, 15);
    return put_away(boton.object());
}

// A player's portrait with its clan icon ("cb/icono/Icon"), name, life bar ("barraN", a
// fill), share of life left ("vidsoldN") and soldiers left ("vidsoldNa").
plat::scene_object& player_bar(plat::scene_object& canvas, const std::string& group, int slot, float y,
                               battle_hud& h) {
    // Even slots stand on the left of the screen and odd ones on the right. lado flips the sign of
    // the horizontal offsets, so one set of numbers serves both sides.
    const bool izquierda = slot == 0 || slot == 2;
    const vec2 ancla = izquierda ? top_left : top_right;
    const float lado = izquierda ? 1.0f : -1.0f;
    // The group's centre lies 220 from its screen edge and it is 420 wide, so it runs from 10 to
    // 430 inward.
    plat::rect_transform& grupo =
        hud_widgets::node(canvas, group, {ancla, {lado * 220.0f, y}, {420.0f, 72.0f}});
    plat::scene_object& g = grupo.object();
    const std::string n = std::to_string(slot + 1);
    // The names are indexed by slot and are not in numeric order: slot 0 is "image9" and slot 1 is
    // "image8". player_bars looks them up by these same names.
    static constexpr const char* retratos[4] = {"image9", "image8", "image10", "image11"};
    plat::image& retrato = hud_widgets::box(g, retratos[slot], {{izquierda ? 0.0f : 1.0f, 0.5f}, {lado * 36.0f, 0.0f}, {64.0f, 64.0f}},
                                            team_colours[slot], false);
    plat::scene_object& cb = hud_widgets::node(retrato.object(), "cb", {{0.5f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}}).object();
    plat::scene_object& icono = hud_widgets::node(cb, "icono", {{0.5f, 0.5f}, {0.0f, 0.0f}, {48.0f, 48.0f}}).object();
    plat::image& clan = hud_widgets::box(icono, "Icon", {{0.5f, 0.5f}, {0.0f, 0.0f}, {48.0f, 48.0f}}, plat::vec4(1.0f), false);
    clan.set_sprite(canvas.engine()->content().builtin<plat::sprite>(content::clan_sprite_name(1)));

    const plat::text_alignment alineado = izquierda ? plat::text_alignment::middle_left : plat::text_alignment::middle_right;
    plat::scene_object& nombre = hud_widgets::node(g, "nombre" + n, {{0.5f, 1.0f}, {lado * 38.0f, -16.0f}, {330.0f, 28.0f}}).object();
    h.nombrev[slot] = hud_widgets::label(nombre, "nombrev" + n, "", 18, alineado);

    // Measured from the group's centre on a left slot, the portrait covers -206 to -142, this
    // track -127 to 159 and the percentage 160 to 200. Widening one of them makes it meet its
    // neighbour; right slots are the mirror image.
    plat::image& fondo_vida = hud_widgets::box(g, "fondovida" + n, {{0.5f, 0.5f}, {lado * 16.0f, -4.0f}, {286.0f, 12.0f}},
                                               {0.0f, 0.0f, 0.0f, 0.6f}, false);
    plat::image& vida = hud_widgets::box(fondo_vida.object(), "barra" + n, {{0.5f, 0.5f}, {0.0f, 0.0f}, {286.0f, 12.0f}},
                                         team_colours[slot], false);
    // The share of life is shown later through set_fill_amount, without resizing the bar, so the
    // image has to be of the filled type.
    vida.set_type(plat::image_type::filled);
    plat::scene_object& porcentaje = hud_widgets::node(g, "porcentaje" + n, {{0.5f, 0.5f}, {lado * 180.0f, -4.0f}, {40.0f, 20.0f}}).object();
    // The label's own name, not that of the node around it, is what the life bar update searches
    // for. It starts at "100" and is rewritten only when the number differs.
    hud_widgets::label(porcentaje, "vidsold" + n, "100", 14);
    plat::scene_object& vivos = hud_widgets::node(g, "vivos" + n, {{0.5f, 0.0f}, {lado * 38.0f, 12.0f}, {330.0f, 20.0f}}).object();
    hud_widgets::label(vivos, "vidsold" + n + "a", "", 14, alineado);
    return g;
}

// The time left: a bar as long as its track, sliding left out of it as the battle's time
// runs (the flow places it); the track is shown 240 pixels wide and cuts the bar off.
void time_bar(plat::scene_object& canvas, battle_hud& h) {
    constexpr float ancho_visto = 240.0f;
    plat::image& pista = hud_widgets::box(canvas, "fondotiempo", {top_middle, {0.0f, -20.0f}, {time_bar_length, 10.0f}},
                                          {0.0f, 0.0f, 0.0f, 0.6f}, false);
    // Scaling the track also scales the bar inside it, so both keep time_bar_length as their
    // length and the flow can work in those units whatever width is seen.
    pista.object().transform().set_local_scale({ancho_visto / time_bar_length, 1.0f, 1.0f});
    pista.object().add_component<plat::rect_mask>();
    // Anchored and pivoted on the left, the bar fills the track at position 0. Moved left by half
    // of time_bar_length, it leaves 120 of the 240 visible pixels covered. Without the mask above,
    // the part pushed out would show beside the track.
    plat::image& barra = hud_widgets::box(pista.object(), "barratiempo",
                                          {{0.0f, 0.5f}, {0.0f, 0.0f}, {time_bar_length, 10.0f}, {0.0f, 0.5f}},
                                          hud_widgets::highlight_colour, false);
    h.barratiempo = barra.object().get_component<plat::rect_transform>();
}

// The second row sits 78 below the first, and the groups are 72 high, which leaves a gap of 6
// between them.
void player_bars(plat::scene_object& canvas, battle_hud& h) {
    player_bar(canvas, "barjugador1", 0, -44.0f, h);
    player_bar(canvas, "barjugador2", 1, -44.0f, h);
    player_bar(canvas, "vsmar1", 2, -122.0f, h);
    player_bar(canvas, "vsmar2", 3, -122.0f, h);
    // These paths join the group name given above to the portrait name from retratos, so the
    // lookups must follow the four player_bar calls and change with either name.
    h.image9 = canvas.find_child("barjugador1/image9");
    h.image8 = canvas.find_child("barjugador2/image8");
    h.image10 = canvas.find_child("vsmar1/image10");
    h.image11 = canvas.find_child("vsmar2/image11");
    time_bar(canvas, h);
}

// The small settings menu over its button: sound and vibration in the column the battle's
// layout places, the settings panel and the exit beside them on the menu's own picture,
// so that they scale and move with it.
void settings_menu(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    const auto press = [&f] { f.controltoque(); };
    h.bconfig = hud_widgets::button(canvas, "bconfig", {bottom_right, {-60.0f, 150.0f}, {64.0f, 64.0f}}, "MENU",
                                    press, [&f] { f.verconfig(); }, 15).object();
    // The node has no size, so a child anchored at its middle is placed from the node's own point.
    plat::scene_object& menu = hud_widgets::node(canvas, "menuconfig", {bottom_right, {-132.0f, 150.0f}, {0.0f, 0.0f}}).object();
    // The offset of 72 undoes the menu's -132 and gives -60, the x of the MENU button. With a
    // pivot of 0.75 the 280 wide picture reaches 210 to the left of that column and 70 to the
    // right.
    plat::image& fondo = panel(menu, "imagenfmenu", {{0.5f, 0.5f}, {72.0f, 60.0f}, {280.0f, 280.0f}, {0.75f, 0.0f}}, f);
    h.imagenfmenu = fondo.object();
    const auto item = [&](plat::scene_object& parent, const char* name, placement p, const char* caption,
                          std::function<void()> on_click) {
        // Callers leave the size out of their placement and it is set here on the copy, so the
        // four items match.
        p.size = {124.0f, 70.0f};
        return &hud_widgets::button(parent, name, p, caption, press, std::move(on_click), 15).object();
    };
    // Measured from the screen's bottom, the picture starts at 150 + 60 = 210, which puts SETTINGS
    // at 430 and EXIT at 330. VIBRATION and SOUND, placed from the menu node, come to 430 and 330
    // too, so the two columns line up. Change one set of offsets and the rows no longer match.
    h.botajustes = item(fondo.object(), "ajustes", {{0.0f, 0.0f}, {70.0f, 220.0f}}, "SETTINGS", [&f] { f.verconfiguracion(); });
    h.botsalir = item(fondo.object(), "botsalir", {{0.0f, 0.0f}, {70.0f, 120.0f}}, "EXIT", [&f] { f.mostrar_salir(); });
    h.botvolumen = item(menu, "volumen", {{0.5f, 0.5f}, {72.0f, 180.0f}}, "SOUND ON", [&f] { f.cambiarsonido(); });
    h.botvibrar = item(menu, "vibrar", {{0.5f, 0.5f}, {72.0f, 280.0f}}, "VIBRATION\nON", [&f] { f.cambiarvibrar(); });
    // Neither step is tested for null, so hud_widgets::button has to keep its caption in a child
    // named "label" that carries a text.
    h.textovolumen = h.botvolumen->find_child("label")->get_component<plat::text>();
    h.textovibrar = h.botvibrar->find_child("label")->get_component<plat::text>();
    // The pieces are hidden one by one and the "menuconfig" node stays active, so showing the menu
    // means showing its pieces.
    for (const object_ref& o : {h.bconfig, h.imagenfmenu, h.botvolumen, h.botvibrar, h.botajustes, h.botsalir}) {
        set_shown(o, false);
    }
}

// Builds the marker strip, its hide and show buttons, the selection box with its button, and the
// intro banner. All of them start hidden except the box button's own children that are not listed
// below.
void play_controls(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    const auto press = [&f] { f.controltoque(); };
    // The strip behind the markers; the layout shrinks it to about 0.6 of this.
    plat::image& barras = hud_widgets::box(canvas, "barras", {bottom_left, {150.0f, 0.0f}, {1800.0f, 170.0f}, {0.0f, 0.0f}},
                                           {0.0f, 0.0f, 0.0f, 0.35f}, false);
    h.barras = barras.object();
    h.bocultarbarra = hud_widgets::button(canvas, "bocultarbarra", {bottom_right, {-60.0f, 60.0f}, {64.0f, 64.0f}},
                                          "HIDE", press, [&f] { f.ocultarbarra(); }, 15).object();
    // Shares its exact place with the HIDE button. Both start hidden, and whoever shows one has to
    // hide the other or they overlap.
    h.mostrarbarra = hud_widgets::button(canvas, "mostrarbarra", {bottom_right, {-60.0f, 60.0f}, {64.0f, 64.0f}},
                                         "SHOW", press, [&f] { f.mostrarbarras(); }, 15).object();
    plat::button& cuadro = hud_widgets::button(canvas, "bhacercuadro", {bottom_right, {-140.0f, 105.0f}, {64.0f, 64.0f}},
                                               "BOX", press, [&f] { f.controlhacercuadro(); }, 15);
    h.bhacercuadro = cuadro.object();
    // The box button is kept in the HUD record, but its cross and its icon belong to the controls'
    // record.
    battle_controls& c = f.controls();
    c.bhacercuadroclose = hud_widgets::label(cuadro.object(), "Iconclose", "X", 28).object();
    c.cuadroicono = hud_widgets::box(canvas, "cuadroicono", {bottom_right, {-140.0f, 160.0f}, {24.0f, 24.0f}},
                                     hud_widgets::highlight_colour, false).object();
    // The selection box, stretched over the drag.
    plat::scene_object& caja = hud_widgets::box(canvas, "cuadro", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}},
                                                {1.0f, 1.0f, 1.0f, 0.25f}, false).object();
    // The camera object receives the box only if it already exists, so it has to be set on the
    // flow before the HUD is built.
    if (f.playero != nullptr) f.playero->cuadro = caja;
    for (const object_ref& o : {c.bhacercuadroclose, c.cuadroicono, object_ref(caja)}) set_shown(o, false);
    plat::image& banner = hud_widgets::box(canvas, "infointro", {bottom_middle, {0.0f, 482.0f}, {720.0f, 72.0f}},
                                           {0.0f, 0.0f, 0.0f, 0.55f}, false);
    h.infointro = banner.object();
    h.infovs = hud_widgets::label(banner.object(), "infovs", "", 30);
    for (const object_ref& o : {h.barras, h.bocultarbarra, h.mostrarbarra, h.bhacercuadro, h.infointro}) set_shown(o, false);
}

// Where battle loading puts each local division's marker: the screen, with the marker
// template "division" the markers copy, itself never shown. A marker is a button: a tap
// selects or deselects its division, and the touch is the HUD's, not the camera's.
void marker_places(plat::scene_object& canvas, control::battle_flow& f) {
    // Made before the template is looked up, so "Pantalla" exists even when there is no "division"
    // template and the function returns early.
    hud_widgets::filler(canvas, "Pantalla");
    const auto plantilla = canvas.engine()->content().builtin<plat::object_template>("division");
    if (!plantilla) return;
    plat::scene_object& division = canvas.engine()->instantiate(plantilla->root(), &canvas);
    // The instance is renamed explicitly, so that its name does not depend on what instantiate or
    // the template's root calls it.
    division.set_name("division");
    // The card's ground takes the touches; its other pictures let them through to it.
    if (plat::scene_object* fondo = division.find_child("fondofondo")) {
        if (auto* imagen = fondo->get_component<plat::image>()) imagen->set_raycast_target(true);
    }
    plat::button& boton = division.add_component<plat::button>();
    boton.add_press_listener([&f](plat::scene_object&) { f.evitarmarcado(); });
    // The listener passes on the object it is handed instead of capturing this one, so the
    // callback is not tied to a single marker.
    boton.add_click_listener([&f](plat::scene_object& marcador) { f.movermarcador(marcador); });
    division.set_active(false);
}

// The battle manager's own source plays the one-shot effects of the battle, the HUD and
// the controls.
void sound_sources(battle_hud& h, battle_controls& c, battle_drawing& d, plat::scene_object& sonido) {
    plat::content_registry& registro = sonido.engine()->content();
    const auto clip = [&registro](const char* campo) {
        return registro.builtin<plat::audio_clip>(content::sound_name(campo));
    };
    // This is the source the formation buttons play their click through, with the stepSound3 clip
    // stored below.
    d.source = sonido.add_component<plat::audio_source>();
    c.yesSound = clip("yesSound");
    c.arrowSound = clip("arrowSound");
    c.deadSound4 = clip("deadSound4");
    c.deadSound3 = clip("deadSound3");
    c.soulSound4 = clip("soulSound4");
    c.stepSound = clip("stepSound");
    c.stepSound1 = clip("stepSound1");
    c.stepSound2 = clip("stepSound2");
    c.onitSound = clip("onitSound");
    h.stepSound3 = clip("stepSound3");
    h.stepSound4 = clip("stepSound4");
    h.attack1 = clip("attack1");
    h.music2 = clip("music2");
    h.music4 = clip("music4");
}

}  // namespace

// The panels are returned by value and stored in the record here, whereas their highlight
// references are written into it directly while they are built.
void build_play_hud(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    player_bars(canvas, h);
    play_controls(canvas, h, f);
    marker_places(canvas, f);
    h.controldivision = formation_panel(canvas, h, f);
    h.controldivisiones = arrangement_panel(canvas, h, f);
    h.botondesel = deselect_panel(canvas, f);
    settings_menu(canvas, h, f);
}

battle_hud& build_battle_hud(plat::scene& escena, control::battle_flow& f, plat::scene_object& sonido) {
    plat::scene_object& canvas = escena.create_object("Canvas");
    canvas.add_component<plat::canvas>();
    // The record is a component of the canvas, so it lives as long as the canvas does, and the
    // reference returned below is valid no longer than that.
    battle_hud& h = canvas.add_component<battle_hud>();
    build_play_hud(canvas, h, f);
    build_fade_cover(canvas, h);
    build_hud_panels(canvas, h, f);
    build_hud_covers(canvas, h, f);
    build_help_box(canvas, h, f);
    sound_sources(h, f.controls(), f.d, sonido);
    // Assigned once the parts and sounds are in place, so code that tests f.hud does not get this
    // record half filled.
    f.hud = h;
    return h;
}

}  // namespace control
