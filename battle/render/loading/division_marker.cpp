/*
 * Makes what only the local player sees of a division: two line strips on the ground and a marker
 * in the HUD. The marker is a copy of the scene's "division" piece placed under "Pantalla"; it is
 * filled in two stages, symbol and portrait first, then position, texts and the handles kept for
 * later. It is left inactive throughout. If either HUD piece is missing there is no marker, but
 * the lines are still made.
 */
#include "battle/render/loading/battle_loads.h"
#include "battle/render/loading/division_creation.h"
#include "battle/render/loading/hud_pieces.h"
#include "content/content_keys.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <numbers>
#include <string>

namespace {

// The HUD marker's ground colour, `azul2`.
constexpr plat::vec4 azul2{0.16078432f, 0.5019608f, 0.7254902f, 1.0f};

// A line strip lying on the ground: aligned to its object, which turns a quarter turn
// about x.
plat::line_strip& ground_line(plat::engine& e, plat::handle<plat::scene_object>& holder,
                              float start_width, float end_width) {
    plat::scene_object& o = e.create_object("linea");
    // The turn points the object's z axis straight down; with transform_z alignment the strip
    // therefore lies flat instead of facing the camera.
    o.transform().set_local_rotation(
        glm::angleAxis(std::numbers::pi_v<float> / 2.0f, plat::vec3(1.0f, 0.0f, 0.0f)));
    holder = o;
    auto& line = o.add_component<plat::line_strip>();
    line.alignment = plat::line_alignment::transform_z;
    line.start_width = start_width;
    line.end_width = end_width;
    return line;
}

// A null sprite leaves the part's present picture in place.
void set_sprite(plat::scene_object* part, std::shared_ptr<plat::sprite> s) {
    if (!part || !s) return;
    if (auto* img = part->get_component<plat::image>()) img->set_sprite(std::move(s));
}

plat::task<> show_portrait(division_context& c) {
    const int tipo = c.rec.rey ? 0 : c.tipo();
    auto load = load_for_battle<plat::sprite>(c.e, c.d, content::portrait_key(c.player, tipo, c.rec.fraccion));
    const loaded<plat::sprite> retrato = co_await load;
    // The marker is looked up again because it may have been destroyed during the load.
    if (plat::scene_object* marcador = c.dibujo.marcador.get()) {
        set_sprite(marcador->find_child("captura"), retrato.asset);
    }
}

void place_marker(division_context& c, plat::scene_object& marcador) {
    const float auxpm = c.d.auxpm;
    if (auto* rect = marcador.get_component<plat::rect_transform>()) {
        // Markers stand in a row in string order. With auxpm 1 the king, en_cadena 0, is at x =
        // 178 + 71.5 = 249.5 and the next division at 321, all at y = 66.
        rect->set_anchored_position({auxpm * 178.0f + auxpm * static_cast<float>(c.en_cadena + 1) * 71.5f,
                                     auxpm * 66.0f});
    }
    if (plat::scene_object* fondo = marcador.find_child("fondofondo")) {
        if (auto* img = fondo->get_component<plat::image>()) img->set_color(azul2);
    }
    // Counts the markers actually placed, so a division whose marker is missing is not included.
    ++c.d.totaldivp;
    // The name carries the battle-wide division index, not the place in the row: the two differ
    // whenever an earlier player has divisions.
    marcador.set_name("marcador" + std::to_string(c.indice));
    if (plat::scene_object* seleccionado = marcador.find_child("seleccionado")) seleccionado->set_active(false);
    if (auto* t = marcador.get_component_in_children<plat::text>(true)) {
        c.dibujo.textomarcador = *t;
        t->set_content(std::to_string(c.inicial.soldados));
    }
    if (plat::scene_object* circulo = marcador.find_child("circulo2")) {
        if (auto* img = circulo->get_component<plat::image>()) c.dibujo.imagenmarcador = *img;
    }
    if (plat::scene_object* activar = marcador.find_child("activar")) {
        c.dibujo.activar = *activar;
        activar->set_active(false);
    }
}

plat::task<> make_hud_marker(division_context& c) {
    plat::scene_object* plantilla = hud_pieces::find(c.e, c.d, "division");
    plat::scene_object* pantalla = hud_pieces::find(c.e, c.d, "Pantalla");
    if (!plantilla || !pantalla) co_return;
    plat::scene_object& marcador = c.e.instantiate(*plantilla, pantalla);
    marcador.set_active(false);
    marcador.transform().set_local_scale(plat::vec3(c.d.auxpm));
    // Stored before the portrait is awaited, since show_portrait and the last step reach the
    // marker through this handle.
    c.dibujo.marcador = marcador;
    plat::scene_object* simbolo = marcador.find_child("infanteria1");
    if (c.rec.rey) {
        // The king has no troop symbol; the template's blank picture would show as a white square.
        if (simbolo) simbolo->set_active(false);
    } else {
        set_sprite(simbolo, c.e.content().builtin<plat::sprite>(content::troop_marker_sprite_name(c.tipo())));
    }
    // Renamed for kings too, hidden or not; from here on a search for "infanteria1" in this marker
    // no longer finds it.
    if (simbolo) simbolo->set_name("fondo");
    auto retrato = show_portrait(c);
    co_await retrato;
    if (plat::scene_object* hecho = c.dibujo.marcador.get()) place_marker(c, *hecho);
}

}  // namespace

// The first line has an even width of 0.5; the second tapers from 2 to 0.
plat::task<> make_marker(division_context& c) {
    c.dibujo.lineRenderer = ground_line(c.e, c.dibujo.linerendererobjeto, 0.5f, 0.5f);
    c.dibujo.lineRenderer2 = ground_line(c.e, c.dibujo.linerendererobjeto2, 2.0f, 0.0f);
    auto marcador = make_hud_marker(c);
    co_await marcador;
}
