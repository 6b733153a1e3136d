/*
 * Builds what covers or frames the battle's view: two full-screen covers, the cinema bars with
 * their text, the start picture, the loading panel and the exit button. build_hud_covers runs the
 * builders in turn, and each leaves in the battle_hud the references by which its pieces are
 * reached later. The pictures and panels let touches through; the exit button is the one piece
 * here made to take them.
 */
#include "battle/control/battle_hud.h"
#include "battle/control/hud_build_parts.h"
#include "battle/control/hud_touch.h"
#include "battle/control/hud_widgets.h"
#include "battle/soldados.h"

namespace control {

namespace {

using hud_widgets::placement;
using plat::vec2;

constexpr plat::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
constexpr plat::vec4 start_picture_colour{0.11f, 0.15f, 0.21f, 1.0f};

plat::image& cover(plat::scene_object& canvas, const std::string& name, plat::vec4 colour) {
    plat::image& img = hud_widgets::filler(canvas, name).object().add_component<plat::image>();
    img.set_color(colour);
    // A cover is seen, never touched: the controls under it keep their touches.
    img.set_raycast_target(false);
    return img;
}

// A bar across the screen's top or bottom edge, 90 reference pixels high.
rect_ref letterbox_bar(plat::scene_object& cinema, const std::string& name, float borde) {
    plat::rect_transform& r = hud_widgets::filler(cinema, name);
    // Both anchors share the height `borde`, 1 for the top edge and 0 for the bottom, while x runs
    // from 0 to 1. The width in the size below is therefore an addition to the parent's, and 0
    // means the full width.
    r.set_anchors({0.0f, borde}, {1.0f, borde});
    r.set_size_delta({0.0f, 90.0f});
    plat::image& img = r.object().add_component<plat::image>();
    img.set_color(black);
    img.set_raycast_target(false);
    return r;
}

void letterbox(plat::scene_object& canvas, battle_hud& h) {
    plat::scene_object& cinema = hud_widgets::filler(canvas, "cinema").object();
    h.cinema = cinema;
    h.cinema1 = letterbox_bar(cinema, "cinema1", 1.0f);
    h.cinema2 = letterbox_bar(cinema, "cinema2", 0.0f);
    plat::rect_transform& pie = hud_widgets::filler(cinema, "pie");
    pie.set_anchors({0.0f, 0.0f}, {1.0f, 0.0f});
    pie.set_size_delta({0.0f, 90.0f});
    // Raised by half its height of 90, so that the strip with the text is centred 45 above the
    // bottom edge.
    pie.set_anchored_position({0.0f, 45.0f});
    h.cinematext = hud_widgets::label(pie.object(), "textocine", "", 30);
}

// The HUD keeps two references to the same object, its rectangle and its image, so that it can be
// moved and recoloured separately. The title is its child and moves with it.
void start_picture(plat::scene_object& canvas, battle_hud& h) {
    plat::image& fondo = hud_widgets::box(canvas, "imageninicio", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1024.0f, 438.0f}},
                                          start_picture_colour, false);
    h.imageninicio = fondo.object().get_component<plat::rect_transform>();
    h.imagenfondo = fondo;
    plat::scene_object& titulo =
        hud_widgets::node(fondo.object(), "titulo", {{0.5f, 0.5f}, {0.0f, 90.0f}, {900.0f, 80.0f}}).object();
    hud_widgets::label(titulo, "texto", "ORMGARD ONLINE", 56).set_color(hud_widgets::highlight_colour);
}

void loading_panel(plat::scene_object& canvas, battle_hud& h, soldados& b) {
    plat::image& carga = hud_widgets::box(canvas, "imagencarga", {{0.5f, 0.5f}, {0.0f, -90.0f}, {720.0f, 150.0f}},
                                          hud_widgets::panel_colour, false);
    h.imagencarga = carga.object();
    plat::scene_object& nombre =
        hud_widgets::node(carga.object(), "nombre", {{0.5f, 0.5f}, {0.0f, 28.0f}, {680.0f, 56.0f}}).object();
    // This text and the stage's below start empty and are not kept in the battle_hud, so they have
    // to be found by name.
    hud_widgets::label(nombre, "nombre1", "", 38);
    plat::scene_object& etapa =
        hud_widgets::node(carga.object(), "etapa", {{0.5f, 0.5f}, {0.0f, -34.0f}, {680.0f, 40.0f}}).object();
    hud_widgets::label(etapa, "batallastage", "", 24);

    // Hung from the top right corner by its centre: 166 to the left with a width of 300 leaves a
    // margin of 16, and 35 down with a height of 44 leaves 13.
    plat::image& barra = hud_widgets::box(canvas, "Barra", {{1.0f, 1.0f}, {-166.0f, -35.0f}, {300.0f, 44.0f}},
                                          hud_widgets::panel_colour, false);
    h.barra = barra.object();
    hud_widgets::label(barra.object(), "Texto", "Loading...", 22);

    // The battle is left when the touch ends on the button, not when it begins, so sliding off
    // cancels it. The callback keeps a reference to `b`, which must outlive the button.
    h.salirbuenoo = hud_widgets::button(canvas, "salirbueno", {{1.0f, 0.0f}, {-62.0f, 62.0f}, {96.0f, 72.0f}}, "EXIT", {},
                                        [&b] { leave_battle(b); }, 20).object();
}

}  // namespace

void build_hud_covers(plat::scene_object& canvas, battle_hud& h, soldados& b) {
    // Starts fully transparent, so it hides nothing until its colour is changed, while fondonegro
    // below is opaque black from the start.
    h.negroimg = cover(canvas, "negroimg", {0.0f, 0.0f, 0.0f, 0.0f});
    letterbox(canvas, h);
    start_picture(canvas, h);
    loading_panel(canvas, h, b);
    h.fondonegro = cover(canvas, "fondonegro", black);
}

}  // namespace control
