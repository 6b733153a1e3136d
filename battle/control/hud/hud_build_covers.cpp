/*
 * Builds the layers that cover the battle view: the fade, the letterbox bars, the start picture,
 * the loading panel and a full black cover. The fade has its own entry point because
 * build_battle_hud adds other panels between it and the rest. References that later code drives go
 * into the HUD record, while several loading texts start empty and are reachable only by object
 * name.
 */
#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_build_parts.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/control/hud/hud_widgets.h"
#include "battle/control/flow/battle_flow.h"
#include "content/images/drawing.h"
#include "content/render_assets.h"

namespace control {

namespace {

using hud_widgets::placement;
using plat::vec2;

constexpr plat::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};

// Dusk over a line of hills: the start picture behind the loading texts. Its fade tints it
// white, so the picture is drawn at full colour.
std::shared_ptr<plat::sprite> start_picture_sprite() {
    constexpr int ancho = 256;
    constexpr int alto = 110;
    content::image img(ancho, alto);
    for (int y = 0; y < alto; ++y) {
        // Runs from 0 on the first row to 1 on the last, taking the sky from (0.08, 0.10, 0.20) to
        // (0.38, 0.26, 0.26).
        const float t = static_cast<float>(y) / static_cast<float>(alto - 1);
        const content::rgba cielo = content::colour(0.08f + 0.30f * t, 0.10f + 0.16f * t, 0.20f + 0.06f * t);
        for (int x = 0; x < ancho; ++x) img.set(x, y, cielo);
    }
    content::shape colinas{{0.0f, 0.80f}};
    for (int k = 0; k <= 16; ++k) {
        const float x = static_cast<float>(k) / 16.0f;
        // The remainder gives an uneven ridge without random numbers, so the picture is the same
        // each time. For k from 0 to 4 it is 0, 2, 4, 1, 3, which puts the points at 0.74, 0.765,
        // 0.79, 0.7525 and 0.7775 before the pattern repeats.
        colinas.push_back({x, 0.74f + 0.05f * static_cast<float>((k * 7) % 5) / 4.0f});
    }
    // These two corners close the outline along the picture's edge, so the fill covers everything
    // from the ridge to there.
    colinas.push_back({1.0f, 1.0f});
    colinas.push_back({0.0f, 1.0f});
    content::fill_shape(img, colinas, content::colour(0.05f, 0.07f, 0.06f));
    return content::to_sprite(img, "start picture");
}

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
    // Both anchors share one height and span the full width, so the bar follows the screen's
    // width. In the size delta, 0 adds nothing to that width and 90 is the whole height.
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
    // Raised by half its height, the caption strip covers 0 to 90 above the bottom edge.
    pie.set_anchored_position({0.0f, 45.0f});
    h.cinematext = hud_widgets::label(pie.object(), "textocine", "", 30);
}

void start_picture(plat::scene_object& canvas, battle_hud& h) {
    plat::image& fondo = hud_widgets::box(canvas, "imageninicio", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1024.0f, 438.0f}},
                                          plat::vec4(1.0f), false);
    fondo.set_sprite(start_picture_sprite());
    // The transform and the image are kept separately, so the picture can be moved or scaled
    // through one and tinted through the other.
    h.imageninicio = fondo.object().get_component<plat::rect_transform>();
    h.imagenfondo = fondo;
}

void loading_panel(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    plat::image& carga = hud_widgets::box(canvas, "imagencarga", {{0.5f, 0.5f}, {0.0f, -40.0f}, {720.0f, 280.0f}},
                                          hud_widgets::panel_colour, false);
    h.imagencarga = carga.object();
    plat::scene_object& titulo =
        hud_widgets::node(carga.object(), "titulo", {{0.5f, 1.0f}, {0.0f, -60.0f}, {680.0f, 80.0f}}).object();
    hud_widgets::label(titulo, "texto", "ORMGARD ONLINE", 52).set_color(hud_widgets::highlight_colour);
    plat::scene_object& nombre =
        hud_widgets::node(carga.object(), "nombre", {{0.5f, 0.5f}, {0.0f, -10.0f}, {680.0f, 56.0f}}).object();
    // This label and "batallastage" are not stored in the record, so their names must stay as they
    // are for code that fills them by lookup.
    hud_widgets::label(nombre, "nombre1", "", 38);
    plat::scene_object& etapa =
        hud_widgets::node(carga.object(), "etapa", {{0.5f, 0.5f}, {0.0f, -80.0f}, {680.0f, 40.0f}}).object();
    hud_widgets::label(etapa, "batallastage", "", 24);

    // A child of the canvas and not of the loading panel, as is the EXIT button below, so hiding
    // imagencarga leaves both on screen.
    plat::image& barra = hud_widgets::box(canvas, "Barra", {{1.0f, 1.0f}, {-166.0f, -35.0f}, {300.0f, 44.0f}},
                                          hud_widgets::panel_colour, false);
    h.barra = barra.object();
    hud_widgets::label(barra.object(), "Texto", "Loading...", 22);

    // The press callback is empty; leaving the battle happens on the click.
    h.salirbuenoo = hud_widgets::button(canvas, "salirbueno", {{1.0f, 0.0f}, {-62.0f, 62.0f}, {96.0f, 72.0f}}, "EXIT", {},
                                        [&f] { leave_battle(f); }, 20).object();
}

}  // namespace

void build_fade_cover(plat::scene_object& canvas, battle_hud& h) {
    // Black with zero alpha: the cover is present from the start but hides nothing until its alpha
    // is raised.
    h.negroimg = cover(canvas, "negroimg", {0.0f, 0.0f, 0.0f, 0.0f});
}

void build_hud_covers(plat::scene_object& canvas, battle_hud& h, control::battle_flow& f) {
    letterbox(canvas, h);
    start_picture(canvas, h);
    loading_panel(canvas, h, f);
    // Unlike the fade, this cover starts opaque, so the view stays black until it is faded or
    // hidden.
    h.fondonegro = cover(canvas, "fondonegro", black);
}

}  // namespace control
