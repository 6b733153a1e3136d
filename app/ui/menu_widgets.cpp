/*
 * Assembles the controls of the app's screens from the boxes, labels and nodes of the battle HUD.
 * A control such as a slider or dropdown starts as a background box under the given parent, gets
 * child pieces with fixed names and carries its component on the box itself. Callers get back a
 * reference to set up further; the functions keep nothing between calls.
 */
#include "app/ui/menu_widgets.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_effect.h"

namespace menu_widgets {

plat::scene_object& screen_canvas(plat::scene& escena, const std::string& name, int sort_order) {
    plat::scene_object& o = escena.create_object(name);
    o.add_component<plat::canvas>().set_sort_order(sort_order);
    return o;
}

plat::image& picture(plat::scene_object& parent, const std::string& name, const placement& p,
                     std::string_view sprite_name, plat::vec4 colour, bool blocks_touches) {
    plat::image& img = hud::box(parent, name, p, colour, blocks_touches);
    // A parent with no engine gives no access to the content, so the box then keeps just its
    // colour.
    if (plat::engine* e = parent.engine()) img.set_sprite(e->content().builtin<plat::sprite>(sprite_name));
    return img;
}

plat::toggle& switch_row(plat::scene_object& parent, const std::string& name, const placement& p,
                         const std::string& caption) {
    plat::image& fila = hud::box(parent, name, p, hud::button_colour);
    plat::toggle& t = fila.object().add_component<plat::toggle>();
    // The caption starts 20 pixels in and ends 80 before the right edge, where the switch hangs:
    // in a row 400 wide it runs from 20 to 320. The row must be wider than 100.
    plat::scene_object& texto =
        hud::node(fila.object(), "caption", {{0.0f, 0.5f}, {20.0f, 0.0f}, {p.size.x - 100.0f, p.size.y}, {0.0f, 0.5f}})
            .object();
    hud::label(texto, "label", caption, 26, plat::text_alignment::middle_left);
    // The frame and the mark let touches through, so a tap on them reaches the row that holds the
    // toggle.
    hud::box(fila.object(), "marco", {{1.0f, 0.5f}, {-44.0f, 0.0f}, {48.0f, 48.0f}}, {0.0f, 0.0f, 0.0f, 0.6f}, false);
    hud::box(fila.object(), "Checkmark", {{1.0f, 0.5f}, {-44.0f, 0.0f}, {34.0f, 34.0f}}, hud::highlight_colour, false);
    return t;
}

plat::slider& slider_bar(plat::scene_object& parent, const std::string& name, const placement& p) {
    plat::image& carril = hud::box(parent, name, p, {0.0f, 0.0f, 0.0f, 0.5f});
    hud::box(carril.object(), "Fill", {{0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, hud::highlight_colour, false);
    // The handle is 18 pixels taller than the bar: 38 for a bar 20 high.
    hud::box(carril.object(), "Handle", {{0.5f, 0.5f}, {0.0f, 0.0f}, {24.0f, p.size.y + 18.0f}}, hud::text_colour, false);
    return carril.object().add_component<plat::slider>();
}

plat::input_field& text_input(plat::scene_object& parent, const std::string& name, const placement& p,
                              const std::string& placeholder, int limit, plat::input_content content) {
    plat::image& fondo = hud::box(parent, name, p, {0.95f, 0.95f, 0.95f, 1.0f});
    plat::text& escrito = hud::label(fondo.object(), "Text", "", 26, plat::text_alignment::middle_left);
    escrito.set_color(black);
    plat::text& guia = hud::label(fondo.object(), "Placeholder", placeholder, 26, plat::text_alignment::middle_left);
    guia.set_color({0.45f, 0.45f, 0.45f, 1.0f});
    // The typed text and the hint get the same 14 pixel margins left and right, so one takes the
    // other's place without a shift.
    for (plat::text* t : {&escrito, &guia}) {
        auto* r = t->object().get_component<plat::rect_transform>();
        r->set_offset_min({14.0f, 0.0f});
        r->set_offset_max({-14.0f, 0.0f});
    }
    plat::input_field& campo = fondo.object().add_component<plat::input_field>();
    campo.set_character_limit(limit);
    campo.set_content(content);
    return campo;
}

plat::dropdown& choice(plat::scene_object& parent, const std::string& name, const placement& p,
                       std::vector<std::string> options, int font_size) {
    plat::image& fondo = hud::box(parent, name, p, hud::button_colour);
    hud::label(fondo.object(), "Label", "", font_size);
    plat::dropdown& d = fondo.object().add_component<plat::dropdown>();
    d.set_options(std::move(options));
    return d;
}

plat::scene_object& sparkle(plat::scene_object& parent, const std::string& name, const placement& p, float from_scale) {
    plat::image& estrella = hud::box(parent, name, p, hud::highlight_colour, false);
    estrella.object().add_component<plat::canvas_group>();
    auto& efecto = estrella.object().add_component<plat::ui_effect>();
    efecto.duration = 0.8f;
    // The star shrinks from from_scale to 0.5 as it fades; a from_scale below 0.5 would make it
    // grow instead.
    efecto.from_scale = plat::vec3(from_scale);
    efecto.to_scale = plat::vec3(0.5f);
    efecto.from_alpha = 1.0f;
    efecto.to_alpha = 0.0f;
    // Hidden last, once the effect is set up; the caller plays it by activating the returned
    // object.
    estrella.object().set_active(false);
    return estrella.object();
}

plat::image& panel(plat::scene_object& parent, const std::string& name, const placement& p) {
    plat::image& fondo = hud::box(parent, name, p, hud::panel_colour);
    // No action is attached here: the button takes taps that would otherwise reach what lies
    // behind the panel.
    fondo.object().add_component<plat::button>();
    return fondo;
}

plat::text& framed_text(plat::scene_object& parent, const std::string& name, const placement& p, const std::string& s,
                        int font_size, plat::text_alignment a) {
    // p places the outer frame, so move that to move the text: the name "title" gives a frame
    // "titlezona" holding "title".
    return hud::label(hud::node(parent, name + "zona", p).object(), name, s, font_size, a);
}

}  // namespace menu_widgets
