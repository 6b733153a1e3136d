/*
 * Builds the panels that open over the battle, hides them, and leaves in battle_hud the handles
 * through which battle_flow later shows them. The builders work through panel(), titled() and
 * take(), which rest on hud_widgets for geometry and drawing. A press on a panel's background
 * claims the touch for the HUD, so the camera does not move underneath; a button's click then runs
 * its action on battle_flow. The listeners hold battle_flow by reference, so it has to outlive the
 * widgets. Later children of the canvas are drawn over earlier ones, which makes the order of the
 * build calls matter.
 */
#include <string>

#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/imagencargaoffline.h"
#include "battle/control/flow/dialog_view.h"
#include "platform/ui/model_view.h"
#include "battle/control/hud/hud_build_parts.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/control/hud/hud_widgets.h"
#include "battle/control/hud/statistics_panel.h"
#include "battle/control/flow/battle_flow.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace control {

namespace {

using hud_widgets::placement;
using plat::vec2;

// Anchors are fractions of the parent with y growing upwards, so {1, 0} is the lower right corner.
constexpr vec2 centre{0.5f, 0.5f};
constexpr vec2 bottom_right{1.0f, 0.0f};

constexpr const char* tutorial_text =
    "Tap one of your divisions to select it, and tap others to add them.\n\n"
    "Tap the ground, or drag from where you touch, to send the selection there.\n\n"
    "Tap an enemy division to attack it.\n\n"
    "Drag the field to move the camera, pinch to come closer or go higher, twist two "
    "fingers to turn.\n\n"
    "The buttons on the left change the formation of the selected divisions and line "
    "several up side by side or one behind another.\n\n"
    "With a mouse, the left button is a finger, the wheel zooms and the right button "
    "twists.";

// The background is itself a button whose press calls nada(), which does nothing but claim the
// touch. Without it, a drag begun on an open panel could still be taken by the camera behind.
plat::image& panel(plat::scene_object& parent, const std::string& name, const placement& p, control::battle_flow& f) {
    plat::image& fondo = hud_widgets::box(parent, name, p, hud_widgets::panel_colour);
    fondo.object().add_component<plat::button>().add_press_listener([&f](plat::scene_object&) { f.nada(); });
    return fondo;
}

// The text stretches to fill a frame named after it with "zona" appended: "titulo" hangs inside
// "titulozona". A search for "titulo" therefore finds the text and not the frame, while moving or
// resizing the text means changing the frame's placement.
plat::text& titled(plat::scene_object& parent, const std::string& name, const placement& p,
                   const std::string& texto, int font_size,
                   plat::text_alignment alineado = plat::text_alignment::middle_center) {
    return hud_widgets::label(hud_widgets::node(parent, name + "zona", p).object(), name, texto, font_size, alineado);
}

// Meant as a button's press handler: the touch is claimed when the finger goes down, before the
// click action runs on release.
std::function<void()> take(control::battle_flow& f) {
    return [&f] { f.controltoque(); };
}

// A switch with its caption on the left and its mark ("Checkmark") on the right.
plat::toggle& switch_row(plat::scene_object& parent, const std::string& name, float y, const std::string& caption) {
    plat::image& fila = hud_widgets::box(parent, name, {centre, {0.0f, y}, {690.0f, 96.0f}}, hud_widgets::button_colour);
    plat::toggle& t = fila.object().add_component<plat::toggle>();
    // With its pivot on the left edge, the caption starts 24 units inside the row and ends at 544
    // of its 690, which leaves the right end free for the mark.
    titled(fila.object(), "label", {{0.0f, 0.5f}, {24.0f, 0.0f}, {520.0f, 96.0f}, {0.0f, 0.5f}}, caption, 36,
           plat::text_alignment::middle_left);
    // The mark lets touches through, so a tap on it still lands on the row that carries the
    // toggle.
    hud_widgets::box(fila.object(), "Checkmark", {{1.0f, 0.5f}, {-54.0f, 0.0f}, {54.0f, 54.0f}}, hud_widgets::highlight_colour,
                     false);
    return t;
}

// Drawn at two thirds of its size (the layout scales it so), so built half as large again.
void settings_panel(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    // At two thirds, these 840 by 780 units appear as 560 by 520; any size or offset changed in
    // this function shrinks on screen by the same factor.
    plat::image& fondo = panel(canvas, "configuracion", {centre, {0.0f, 0.0f}, {840.0f, 780.0f}}, f);
    plat::scene_object& p = fondo.object();
    h.configuracion = p.get_component<plat::rect_transform>();
    titled(p, "titulo", {{0.5f, 1.0f}, {0.0f, -70.0f}, {760.0f, 80.0f}}, "SETTINGS", 52);
    // The toggles and the slider get no listeners here. show_settings() attaches them when it
    // first writes the current settings into the widgets.
    h.sonidoconf = switch_row(p, "sonidoconf", 210.0f, "Sound");
    h.vibracionconf = switch_row(p, "vibracionconf", 96.0f, "Vibration");
    titled(p, "textocalidad", {centre, {0.0f, -10.0f}, {690.0f, 60.0f}}, "Quality: more detail near the camera", 30,
           plat::text_alignment::middle_left);
    plat::image& carril = hud_widgets::box(p, "calidad", {centre, {0.0f, -80.0f}, {690.0f, 42.0f}}, {0.0f, 0.0f, 0.0f, 0.5f});
    // Fill and Handle ignore touches so that drags reach the track, which holds the slider
    // component.
    hud_widgets::box(carril.object(), "Fill", {centre, {0.0f, 0.0f}, {0.0f, 0.0f}}, hud_widgets::highlight_colour, false);
    hud_widgets::box(carril.object(), "Handle", {centre, {0.0f, 0.0f}, {30.0f, 66.0f}}, hud_widgets::text_colour, false);
    h.calidad = carril.object().add_component<plat::slider>();
    // abrirtutorial() leaves the settings open. The tutorial is built later on the same canvas, so
    // it appears on top, and closing it uncovers the settings again.
    hud_widgets::button(p, "abrirtutorial", {centre, {-180.0f, -250.0f}, {300.0f, 96.0f}}, "HOW TO PLAY", take(f),
                        [&f] { f.abrirtutorial(); }, 30);
    hud_widgets::button(p, "cerrar", {centre, {180.0f, -250.0f}, {300.0f, 96.0f}}, "CLOSE", take(f),
                        [&f] { f.quitarconfiguracion(); }, 30);
    // Deactivated only after its children exist and the handles are stored; verconfiguracion()
    // shows it later through h.configuracion.
    p.set_active(false);
}

void tutorial_panel(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    plat::image& fondo = panel(canvas, "tutorial", {centre, {0.0f, 0.0f}, {900.0f, 560.0f}}, f);
    plat::scene_object& p = fondo.object();
    // Kept as an object handle, where the settings panel keeps its rect_transform; set_shown() is
    // used with both kinds.
    h.tutorial = p;
    titled(p, "titulo", {{0.5f, 1.0f}, {0.0f, -40.0f}, {820.0f, 50.0f}}, "HOW TO PLAY", 32);
    titled(p, "texto", {centre, {0.0f, 10.0f}, {820.0f, 380.0f}}, tutorial_text, 21, plat::text_alignment::upper_left);
    hud_widgets::button(p, "cerrar", {{0.5f, 0.0f}, {0.0f, 50.0f}, {200.0f, 60.0f}}, "CLOSE", take(f),
                        [&f] { f.cerrartutorial(); }, 20);
    p.set_active(false);
}

void exit_panel(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    plat::image& fondo = panel(canvas, "salirpanel", {centre, {0.0f, 0.0f}, {560.0f, 260.0f}}, f);
    plat::scene_object& p = fondo.object();
    h.salirpanel = p;
    titled(p, "texto", {centre, {0.0f, 50.0f}, {500.0f, 80.0f}}, "Leave the battle?", 30);
    // The empty press handler means button() attaches no press listener. leave_battle() claims the
    // touch itself when the click arrives, and ignores repeated clicks beyond that.
    hud_widgets::button(p, "si", {centre, {-110.0f, -60.0f}, {180.0f, 64.0f}}, "LEAVE", {}, [&f] { leave_battle(f); }, 22);
    // quitar_salir() also runs when the settings open, so the two panels do not end up stacked.
    hud_widgets::button(p, "no", {centre, {110.0f, -60.0f}, {180.0f, 64.0f}}, "STAY", take(f),
                        [&f] { f.quitar_salir(); }, 22);
    p.set_active(false);
}

}  // namespace

void build_help_box(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    // The last pair is the pivot, here the top left corner. The box therefore spans x from -320 to
    // 280 and y from 184 down to 14, measured from the canvas centre.
    plat::image& fondo = panel(canvas, "ayuda1", {centre, {-320.0f, 184.0f}, {600.0f, 170.0f}, {0.0f, 1.0f}}, f);
    plat::scene_object& p = fondo.object();
    h.ayuda1 = p.get_component<plat::rect_transform>();
    // The handle to the text is kept so that ayudamostrar() can replace the message without
    // searching the tree.
    h.ayudatext = titled(p, "ayudatext", {centre, {-20.0f, 0.0f}, {520.0f, 150.0f}}, "", 24, plat::text_alignment::middle_left);
    hud_widgets::close_button(p, "cerrar", take(f), [&f] { f.ayudaquitar(); });
    p.set_active(false);
}

namespace {

// The victory banner under the results' panels, which cover it when they open.
plat::scene_object& victory_banner(plat::scene_object& canvas) {
    // The banner does not block touches, so it can lie over the battle without taking input from
    // it.
    plat::image& victoria = hud_widgets::box(canvas, "imagencarga2", {{0.5f, 1.0f}, {0.0f, -150.0f}, {640.0f, 150.0f}},
                                             hud_widgets::panel_colour, false);
    victoria.object().add_component<imagencargaoffline>();
    titled(victoria.object(), "Level Text", {centre, {0.0f, 30.0f}, {600.0f, 60.0f}}, "", 44);
    titled(victoria.object(), "Label Text", {centre, {0.0f, -35.0f}, {600.0f, 40.0f}}, "", 24);
    return victoria.object();
}

// The results' panels and buttons: what the later parts of the battle fill in.
void results(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    // Built first, and that order is what puts the banner beneath the panels that follow.
    plat::scene_object& victoria = victory_banner(canvas);

    // Pivoted at its top left corner, the dialog spans x from -250 to 250 and y from 325 down to
    // -275 around the centre.
    plat::image& dialogo = panel(canvas, "dialogo", {centre, {-250.0f, 325.0f}, {500.0f, 600.0f}, {0.0f, 1.0f}}, f);
    titled(dialogo.object(), "dialogotitulo", {{0.5f, 1.0f}, {0.0f, -40.0f}, {460.0f, 50.0f}}, "", 30);
    titled(dialogo.object(), "dialogotexto2", {{0.5f, 0.0f}, {0.0f, 130.0f}, {460.0f, 50.0f}}, "", 22);
    // A bare node with no image of its own: it only gives the model view a 300 by 300 frame inside
    // the dialog.
    plat::rect_transform& modelo = hud_widgets::node(dialogo.object(), "dialogomodelo", {centre, {0.0f, 40.0f}, {300.0f, 300.0f}});
    plat::build_model_view(dialogo.object(), modelo.object(), dialog_model_layer);
    // These three buttons claim the touch on press, but their empty click handler means that no
    // action is attached here.
    hud_widgets::button(dialogo.object(), "dialogonextb", {{1.0f, 0.5f}, {-40.0f, 40.0f}, {56.0f, 56.0f}}, ">", take(f), {}, 26);
    hud_widgets::button(dialogo.object(), "dialogoprevb", {{0.0f, 0.5f}, {40.0f, 40.0f}, {56.0f, 56.0f}}, "<", take(f), {}, 26);
    hud_widgets::button(dialogo.object(), "dialogoclose", {{0.5f, 0.0f}, {0.0f, 50.0f}, {200.0f, 60.0f}}, "CLOSE", take(f), {}, 20);
    h.dialogo = dialogo.object().get_component<plat::rect_transform>();

    // Wide enough for the hourly list's three columns of five rows, yet within a screen of
    // 4:3 at the two thirds of the HUD's scale it is drawn at.
    plat::image& ranking = panel(canvas, "onlinebattle", {centre, {0.0f, 75.0f}, {1400.0f, 700.0f}}, f);
    titled(ranking.object(), "titulo", {{0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 50.0f}}, "RANKING", 32);
    hud_widgets::close_button(ranking.object(), "closeonline", take(f), {});
    h.onlinebattle = ranking.object().get_component<plat::rect_transform>();

    // This panel is not in the hiding list at the end of the function, so its starting state is
    // decided by its own builder.
    build_statistics_panel(canvas, h, f);

    // One row left of EXIT in the corner, sharing its lower edge, and low enough to stay
    // clear of the unlock dialog's and the statistics panel's lower edges.
    const auto boton = [&](const char* name, float x, const char* caption) {
        // The x values used below are 260 apart and the buttons 230 wide, which leaves 30 units
        // between neighbours. A wider caption box needs wider steps too.
        return &hud_widgets::button(canvas, name, {bottom_right, {x, 54.0f}, {230.0f, 56.0f}}, caption, take(f), {}, 22)
                    .object();
    };
    h.branking = boton("branking", -775.0f, "RANKING");
    h.bestadistica = boton("bestadistica", -515.0f, "STATISTICS");
    // The object's name, "bdialogo", differs from the member's, bodialogo; a lookup by name has to
    // use the former.
    h.bodialogo = boton("bdialogo", -255.0f, "NEW TROOPS");
    // Runs last because it needs the three button handles assigned just above. The banner and the
    // two panels are wrapped in temporary handles so that one loop covers both kinds.
    for (const object_ref& o : {object_ref(dialogo.object()), object_ref(ranking.object()), object_ref(victoria),
                                h.branking, h.bestadistica, h.bodialogo}) {
        set_shown(o, false);
    }
}

}  // namespace

// The order is the stacking order: the exit question lies over the tutorial, which lies over the
// settings, which lie over the results. Moving a call changes which panel covers which.
void build_hud_panels(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    results(canvas, h, f);
    settings_panel(canvas, h, f);
    tutorial_panel(canvas, h, f);
    exit_panel(canvas, h, f);
}

}  // namespace control
