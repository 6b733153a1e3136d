/*
 * Assembles object templates for the army screens, along with the materials and the picture they
 * use. Each template function makes a named root, hangs named children on it and returns it
 * shared; no press handlers are attached here. Code that fills in a template finds its parts by
 * child name, so renaming a child breaks that lookup. `root_rect` and `stat_row` hold layout used
 * more than once, and both templates with a lock get their sprite through `lock_sprite`, which
 * draws `lock_picture` afresh on each call.
 */
#include "content/templates/army_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/images/drawing.h"
#include "content/models/mesh_builder.h"
#include "content/models/render_mesh.h"
#include "content/render_assets.h"
#include "content/templates/battle_markers.h"
#include "content/templates/ui_parts.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"

namespace content {

namespace {

using plat::vec2;
using plat::vec4;
using namespace ui_parts;

constexpr vec2 centre{0.5f, 0.5f};
constexpr vec2 top{0.5f, 1.0f};
constexpr vec2 bottom{0.5f, 0.0f};
constexpr vec2 top_left{0.0f, 1.0f};
constexpr vec2 top_right{1.0f, 1.0f};
constexpr vec4 white{1.0f};
constexpr vec4 gold{0.95f, 0.77f, 0.06f, 1.0f};
constexpr vec4 card_colour{0.13f, 0.17f, 0.23f, 1.0f};
constexpr vec4 button_colour{0.08f, 0.08f, 0.1f, 0.95f};
constexpr vec4 unlock_colour{0.55f, 0.4f, 0.05f, 1.0f};

// Passes one point as both anchors, so the root keeps its given size instead of stretching with
// its parent. The centre pivot makes later positions refer to the middle of the panel.
plat::rect_transform& root_rect(plat::scene_object& root, vec2 anchor, vec2 size) {
    plat::rect_transform& r = ui_object(root, anchor, anchor, {0, 0}, size);
    r.set_pivot({0.5f, 0.5f});
    return r;
}

// A stat's row: its caption, the bar's frame with its fill, and its value.
void stat_row(plat::scene_object& card, int n, const char* caption, float y) {
    // The row number becomes part of each child's name, so row 3 holds "nombre3", "marco3",
    // "barra3" and "carac3".
    const std::string i = std::to_string(n);
    words(card, ("nombre" + i).c_str(), top_left, {95, y}, {150, 30}, 20, plat::text_alignment::middle_left);
    card.find_child("nombre" + i)->get_component<plat::text>()->set_content(caption);
    picture(card, ("marco" + i).c_str(), top_left, {275, y}, {200, 16}, nullptr, {0, 0, 0, 0.6f});
    // Shares the frame's place and size, so the dark frame shows wherever the bar is not filled.
    // The filled type is what lets just a part of it be drawn.
    plat::image& bar = picture(card, ("barra" + i).c_str(), top_left, {275, y}, {200, 16}, nullptr, gold);
    bar.set_type(plat::image_type::filled);
    words(card, ("carac" + i).c_str(), top_left, {410, y}, {80, 30}, 20, plat::text_alignment::middle_left);
}

std::shared_ptr<plat::sprite> lock_sprite() { return to_sprite(lock_picture(), "candado"); }

}  // namespace

std::shared_ptr<plat::object_template> soldier_card() {
    auto made = std::make_shared<plat::object_template>("cuadrolistasoldado");
    plat::scene_object& root = made->root();
    root_rect(root, centre, {480, 560});
    plat::image& fondo = filling(root, "fondo", 0.0f, nullptr, card_colour);
    // The background takes touches itself, so a press between the buttons stops at the card and
    // does not reach what lies under it.
    fondo.set_raycast_target(true);
    words(root, "titulo", top, {0, -32}, {440, 46}, 32).set_color(gold);
    plat::scene_object& modelo = root.create_child("modelo");
    ui_object(modelo, top, top, {0, -180}, {260, 260});
    // Offsets count from the anchor corner: at the top right a negative x moves inwards, and a
    // negative y moves down.
    picture(root, "ibloqueo", top_right, {-50, -80}, {56, 56}, lock_sprite(), white);
    words(root, "precio", top_right, {-50, -128}, {100, 30}, 22).set_color(gold);
    constexpr std::array<const char*, 5> captions = {"SOLDIERS", "LIFE", "SPEED", "ATTACK", "RANGE"};
    // Rows are numbered from 1 but captions from 0. Row 1 sits at y = -300 and row 5 at -300 - 30
    // * 4 = -420, above the description at -490.
    for (int n = 1; n <= 5; ++n) stat_row(root, n, captions[static_cast<std::size_t>(n - 1)], -300.0f - 30.0f * (n - 1));
    plat::text& descripcion = words(root, "descripcion", top, {0, -490}, {440, 70}, 17, plat::text_alignment::upper_left);
    descripcion.set_wrap(true);
    words(root, "info", bottom, {0, 28}, {300, 40}, 24).set_color(gold);
    press_button(root, "boton_selec", top_left, {75, -80}, {120, 48}, button_colour, "boton_selec_text", "SELECT", 18);
    // Has the same place and size as "boton_selec", so with both active one covers the other; the
    // code using the card has to show one at a time.
    press_button(root, "boton_compraroro", top_left, {75, -80}, {120, 48}, unlock_colour, "boton_compraroro_text", "", 18);
    return made;
}

std::shared_ptr<plat::object_template> category_button() {
    auto made = std::make_shared<plat::object_template>("mtipo");
    plat::scene_object& root = made->root();
    plat::rect_transform& r = ui_object(root, top_left, top_left, {0, 0}, {100, 100});
    r.set_pivot({0.5f, 0.5f});
    root.add_component<plat::image>().set_color(button_colour);
    root.add_component<plat::button>();
    filling(root, "imagenbu", 0.0f, nullptr, white);
    // The 10 x 10 sizes and zero offsets from here on are only starting values, but the anchors
    // chosen here decide which edge or corner later positions count from.
    picture(root, "iconobu", bottom, {0, 0}, {10, 10}, nullptr, {0, 0, 0, 0.65f});
    words(root, "Textito", bottom, {0, 0}, {10, 10}, 10);
    picture(root, "iconobu2", top_left, {0, 0}, {10, 10}, nullptr, {0, 0, 0, 0.65f});
    picture(root, "iconobloqueo", top_left, {0, 0}, {10, 10}, lock_sprite(), white);
    words(root, "contbloqueo", top_left, {0, 0}, {10, 10}, 10, plat::text_alignment::middle_left);
    plat::image& oro = picture(root, "iconocompraroro", top_right, {0, 0}, {10, 10}, nullptr, gold);
    plat::scene_object& texto = oro.object().create_child("Text");
    // Opposite corners as anchors with zero extra size make the text fill its icon, whatever size
    // the icon is given later.
    ui_object(texto, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& t = texto.add_component<plat::text>();
    t.set_alignment(plat::text_alignment::middle_center);
    t.set_color({0, 0, 0, 1});
    // The caption lies over the icon, so it must let touches through.
    t.set_raycast_target(false);
    return made;
}

std::shared_ptr<plat::object_template> message_box() {
    auto made = std::make_shared<plat::object_template>("infodivision");
    plat::scene_object& root = made->root();
    // The position is left at zero, which puts the centre of the box on its parent's top right
    // corner until a position is set.
    root_rect(root, top_right, {620, 80});
    plat::image& fondo = root.add_component<plat::image>();
    fondo.set_color({0.1f, 0.13f, 0.17f, 0.92f});
    // A message, not a control: touches go on to what lies under it.
    fondo.set_raycast_target(false);
    words(root, "Text", centre, {0, 0}, {600, 70}, 28).set_color(gold);
    return made;
}

std::shared_ptr<plat::object_template> purchase_confirmation() {
    auto made = std::make_shared<plat::object_template>("confirmarcompra");
    plat::scene_object& root = made->root();
    root_rect(root, centre, {760, 420});
    root.add_component<plat::image>().set_color({0.1f, 0.13f, 0.17f, 1.0f});
    root.add_component<plat::button>();
    words(root, "confirmartitulo", top, {0, -110}, {680, 120}, 32).set_wrap(true);
    words(root, "confirmarprecio", centre, {0, 0}, {400, 70}, 56).set_color(gold);
    // The two buttons stand 340 units apart and are 280 wide, which leaves a gap of 60. Both
    // captions are named "Text", so that name alone does not tell them apart.
    press_button(root, "confirmar", bottom, {-170, 70}, {280, 80}, unlock_colour, "Text", "CONFIRM", 30);
    press_button(root, "cancelar", bottom, {170, 70}, {280, 80}, button_colour, "Text", "CANCEL", 30);
    return made;
}

// Each call draws a new texture and makes a new material, so keep the result to share it among
// soldiers. Transparent shading is needed for the disc's faded edge to blend with the ground.
std::shared_ptr<plat::material> map_shadow_material() {
    return textured_material(soft_disc(colour(0, 0, 0, 0.55f)), "materialsombra", plat::shading::transparent);
}

std::shared_ptr<plat::material> selected_shadow_material() {
    return textured_material(soft_disc(colour(0.98f, 0.85f, 0.2f, 0.9f)), "materialseleccion", plat::shading::transparent);
}

std::shared_ptr<plat::object_template> stand_in_model() {
    auto made = std::make_shared<plat::object_template>("sustituto");
    mesh_builder b;
    // A centre at 0.9 with a height of 1.8 puts the bottom of the box at y = 0, so it stands on
    // the ground.
    b.box({role::team}, {0, 0.9f, 0}, {0.6f, 1.8f, 0.4f});
    made->root().add_component<plat::mesh_renderer>(to_render_mesh(b.take(), "sustituto"))
        .set_shared_materials({team_material(1, 0, "sustituto")});
    return made;
}

image lock_picture() {
    image img(64, 64);
    // The half circle rises from y = 0.42 to 0.22, away from the body, which spans 0.42 to 0.88.
    // The body is filled afterwards so that it covers the ends of the stroke, and the keyhole goes
    // on top of both.
    stroke(img, arc({0.5f, 0.42f}, 0.2f, 3.14159f, 6.28318f, 16), 0.09f, colour(0.85f, 0.85f, 0.88f));
    fill_rect(img, {0.22f, 0.42f}, {0.78f, 0.88f}, colour(0.95f, 0.77f, 0.06f));
    fill_circle(img, {0.5f, 0.6f}, 0.07f, colour(0.2f, 0.15f, 0.05f));
    return img;
}

}  // namespace content
