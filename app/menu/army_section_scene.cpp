/*
 * Creates the object tree of the army section and stores handles to its parts in the entrada,
 * which drives them afterwards. build_army_section fetches the templates, makes the section's root
 * and calls one helper for each part; the helpers share nothing but that entrada and the objects
 * passed to them. Their order matters, since a later sibling lies over an earlier one. The map is
 * drawn apart from the canvas: its camera renders into a texture, and an image in the section
 * shows that texture. Panels that open on demand are built complete and then switched off.
 */
#include "app/menu/army_section_scene.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/army/pantallaarmy.h"
#include "app/menu/army_layers.h"
#include "app/menu/entrada.h"
#include "app/ui/menu_widgets.h"
#include "content/content_keys.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_effect.h"

namespace {

using menu_widgets::placement;
namespace hud = control::hud_widgets;
using menu_widgets::bottom_right;
using menu_widgets::centre;
using menu_widgets::top_middle;
using menu_widgets::top_right;
using plat::vec2;

using action = std::function<void(entrada&)>;

constexpr vec2 bottom_left{0.0f, 0.0f};
// Anchors are fractions of the parent counted from its lower left corner, so {1, 0.5} is halfway
// up the right edge.
constexpr vec2 middle_right{1.0f, 0.5f};
constexpr plat::vec4 bar_colour{0.04f, 0.05f, 0.07f, 0.75f};
constexpr plat::vec4 window_colour{0.10f, 0.13f, 0.17f, 1.0f};
constexpr plat::vec4 backdrop_colour{0.05f, 0.06f, 0.08f, 1.0f};
// The sun over the army map and the cards' models.
constexpr plat::vec3 sun_direction{0.3f, -1.0f, -0.5f};

// Fixes the target type to entrada, so that callers can pass a plain lambda without naming the
// type.
plat::button& section_button(plat::scene_object& parent, entrada& e, const std::string& name, const placement& p,
                             const std::string& caption, action what, int font_size) {
    return menu_widgets::bound_button(parent, e, name, p, caption, std::move(what), font_size);
}

// A box that swallows the touches landing on it, so the map under it does not take them.
plat::image& blocking_box(plat::scene_object& parent, const std::string& name, const placement& p, plat::vec4 colour) {
    plat::image& b = hud::box(parent, name, p, colour);
    // No listener is added: the button is there only to be hit in place of what lies beneath it.
    b.object().add_component<plat::button>();
    return b;
}

// `at` is measured from the parent's lower left corner, not from its centre.
plat::scene_object& sparkle(plat::scene_object& parent, const std::string& name, vec2 at) {
    return menu_widgets::sparkle(parent, name, {bottom_left, at, {60.0f, 60.0f}}, 2.5f);
}

// The army map's own objects: the map object the divisions stand on, its camera with the
// view, which draws into the section's picture.
void army_map(plat::scene& escena, entrada& e, plat::input* toques, plat::image& vista) {
    // Created in the scene itself and not under the canvas, so showing or hiding the section does
    // not touch the map; it has its own switch, turned off below.
    plat::scene_object& mapa = escena.create_object("pantallaarmy");
    e.pantallaarmy = mapa;
    plat::scene_object& ojo = mapa.create_child("camaraarmy");
    auto& c = ojo.add_component<plat::camera>();
    // The mask has bits 0 to 15 set, (1 << 16) - 1, so flags on 9 and previews on 10 are drawn
    // while the card models, from 16 up, stay out of the map's picture.
    c.culling_mask = army_layers::map_layers;
    c.far_clip = 1500.0f;
    c.background = {0.55f, 0.68f, 0.82f, 1.0f};
    // Camera and sprite share this one texture, which is what carries the map into the section.
    // Its size is read from the screen once, when the section is built.
    auto picture = std::make_shared<plat::texture>(plat::screen::width(), plat::screen::height(), "rendertext");
    c.target_texture = picture;
    vista.set_sprite(std::make_shared<plat::sprite>(picture));
    auto& p = ojo.add_component<pantallaarmy>();
    p.entra = e;
    p.camera = c;
    p.toques = toques;
    if (plat::engine* motor = mapa.engine()) {
        p.sombramesh = motor->content().builtin<plat::mesh>("sombramesh");
        p.materialsombra = motor->content().builtin<plat::material>("materialsombra");
        p.materialseleccion = motor->content().builtin<plat::material>("materialseleccion");
    }
    // The link runs both ways: the view reaches the controller through `entra`, and the formation
    // and delete buttons reach the view through this handle.
    e.pantallaarmyscript = p;
    mapa.set_active(false);

    // Kept outside the map object, so that switching the map off does not take the light away from
    // the card models.
    plat::scene_object& luz = escena.create_object("luzarmy");
    luz.transform().set_rotation(plat::look_rotation(sun_direction));
    luz.add_component<plat::light>();
}

void divisions_bar(plat::scene_object& ejercito, entrada& e) {
    // Made with width 0 and then anchored to both lower corners, so the bar takes its width from
    // the section and only its height, 132, is fixed.
    plat::rect_transform& bar = hud::node(ejercito, "cuadros", {bottom_left, {0.0f, 0.0f}, {0.0f, 132.0f}, {0.5f, 0.0f}});
    bar.set_anchors({0.0f, 0.0f}, {1.0f, 0.0f});
    e.cuadros = bar.object();
    blocking_box(bar.object(), "fondocuadros", {bottom_left, {0.0f, 0.0f}, {1300.0f, 112.0f}, {0.0f, 0.0f}}, bar_colour);
    // The button hangs on a holder of 1 by 1, so moving or scaling the holder carries the button
    // with it.
    plat::rect_transform& sitio = hud::node(bar.object(), "soldadosholder", {bottom_left, {112.0f, 56.0f}, {1.0f, 1.0f}});
    section_button(sitio.object(), e, "botonsoldados", {centre, {0.0f, 0.0f}, {300.0f, 140.0f}}, "SOLDIERS",
                   [](entrada& c) { c.vercategoriasoldados(); }, 44);
    // The empty boxes of slots 1 to 14; a division's button covers its box.
    for (int i = 2; i <= entrada::cantidaddivisiones; ++i) {
        // The number in the name is one above the slot: slot 1 is "divisionadd2" and slot 14 is
        // "divisionadd15". Slot 0 is the king's and gets no empty box. All the boxes are made at
        // the same corner; the loop gives none a place of its own.
        section_button(bar.object(), e, "divisionadd" + std::to_string(i), {bottom_left, {0.0f, 0.0f}, {64.0f, 64.0f}},
                       "+", [](entrada& c) { c.vercategoriasoldados(); }, 30);
    }
    e.efectoponer = sparkle(bar.object(), "efectoponer", {1250.0f, 66.0f});
    e.efectoquitar = sparkle(bar.object(), "efectoquitar", {1250.0f, 66.0f});
}

void formation_panel(plat::scene_object& ejercito, entrada& e) {
    plat::image& panel = blocking_box(ejercito, "controldivision", {middle_right, {0.0f, -10.0f}, {170.0f, 540.0f}, {1.0f, 0.5f}},
                                      bar_colour);
    e.controldivision = panel.object();
    // The order here is part of the meaning: the formation code is the index plus 2, so "cuadrado"
    // sends 2 and "largoancho" sends 6. Moving an entry changes the code its button sends.
    constexpr std::array<std::pair<const char*, const char*>, 5> botones = {
        std::pair{"cuadrado", "SQUARE"}, std::pair{"ancho", "WIDE"}, std::pair{"alto", "DEEP"}, std::pair{"largo", "LINE"},
        std::pair{"largoancho", "COLUMN"}};
    for (std::size_t i = 0; i < botones.size(); ++i) {
        const int codigo = static_cast<int>(i) + 2;
        // Both the controller and the map view are looked up at the click, so a button outliving
        // either does nothing. The offsets go down in steps of 104, from -60 to -476, which leaves
        // 12 between buttons 92 high.
        plat::button& b = hud::button(panel.object(), botones[i].first,
                                      {top_middle, {0.0f, -60.0f - 104.0f * static_cast<float>(i)}, {150.0f, 92.0f}},
                                      botones[i].second, {}, [h = plat::handle<entrada>(e), codigo] {
                                          entrada* c = h.get();
                                          if (c == nullptr) return;
                                          if (::pantallaarmy* p = c->pantallaarmyscript.get()) p->cambiar(codigo);
                                      }, 26);
        // Each button carries two marks that start hidden: a translucent tint as large as the
        // button, and a thin bar near its lower edge.
        hud::box(b.object(), "selec", {centre, {0.0f, 0.0f}, {150.0f, 92.0f}}, {0.95f, 0.77f, 0.06f, 0.35f}, false)
            .object().set_active(false);
        hud::box(b.object(), "img", {{0.5f, 0.0f}, {0.0f, 8.0f}, {110.0f, 6.0f}}, hud::highlight_colour, false)
            .object().set_active(false);
    }
    panel.object().set_active(false);
    // A sibling of the formation panel and not its child, so the two can be shown and hidden
    // independently.
    plat::button& borrar = hud::button(ejercito, "eliminardiv", {bottom_right, {-66.0f, 56.0f}, {120.0f, 96.0f}}, "DELETE", {},
                                       [h = plat::handle<entrada>(e)] {
                                           entrada* c = h.get();
                                           if (c == nullptr) return;
                                           if (::pantallaarmy* p = c->pantallaarmyscript.get()) p->eliminar();
                                       }, 24);
    borrar.object().get_component<plat::image>()->set_color({0.55f, 0.1f, 0.08f, 0.95f});
    e.eliminardiv = borrar.object();
    borrar.object().set_active(false);
}

// The last two parameters are outputs: the handles passed in are set to the tab's caption and to
// its underline, so the controller can restyle them when the grouping changes.
void grouping_tab(plat::scene_object& parent, entrada& e, const char* name, float x, const char* caption, int valor,
                  plat::handle<plat::text>& texto, plat::handle<plat::scene_object>& indicador) {
    plat::button& b = section_button(parent, e, name, {top_middle, {x, -150.0f}, {300.0f, 64.0f}}, caption,
                                     [valor](entrada& c) { c.cambiar_boton_tipo(valor); }, 30);
    // Relies on the button's caption being a child named "label".
    texto = b.object().find_child("label")->get_component<plat::text>();
    indicador = hud::box(b.object(), "indicador", {{0.5f, 0.0f}, {0.0f, 4.0f}, {260.0f, 6.0f}}, hud::highlight_colour, false)
                    .object();
}

void card_list(plat::scene_object& vista, entrada& e) {
    plat::rect_transform& panel = hud::node(vista, "panel", {centre, {0.0f, 0.0f}, {1280.0f, 720.0f}});
    e.panel = panel.object();
    // Far larger than the 1280 by 720 panel, so that what lies around the panel is covered, and
    // blocked, on wider or taller screens too.
    blocking_box(panel.object(), "fondoscroll", {centre, {0.0f, 0.0f}, {4000.0f, 2000.0f}}, backdrop_colour);
    // Over the categories' title while the list is open.
    blocking_box(panel.object(), "fondotitulo", {top_middle, {0.0f, 0.0f}, {4000.0f, 150.0f}, {0.5f, 1.0f}}, backdrop_colour);
    // Has to come after the strip above, which would otherwise hide it.
    plat::text& titulo = menu_widgets::framed_text(panel.object(), "titulo_division", {top_middle, {0.0f, -75.0f}, {900.0f, 70.0f}},
                                                   "", 52);
    titulo.set_color(hud::highlight_colour);
    e.titulo_division = titulo;
    plat::rect_transform& desliza = hud::filler(panel.object(), "scroll");
    auto& scroll = desliza.object().add_component<plat::scroll_view>();
    // Cards move sideways only. In the unrestricted mode the view does not hold the content at its
    // ends; controlscroll is told of the scrolling through the listener below.
    scroll.vertical = false;
    scroll.movement = plat::scroll_movement::unrestricted;
    e.scrollcomp = scroll;
    plat::rect_transform& viewport = hud::filler(desliza.object(), "Viewport");
    // The mask goes on the viewport and not on Content, which moves: the cards slide while the
    // clipping rectangle stays put.
    viewport.object().add_component<plat::rect_mask>();
    viewport.object().add_component<plat::image>().set_color(hud::clear);
    plat::rect_transform& contenido = hud::filler(viewport.object(), "Content");
    e.rtscroll = contenido;
    e.viewscroll = contenido.object();
    // Holds a handle and not a reference, so a scroll event after the controller is gone is
    // ignored.
    scroll.add_listener([h = plat::handle<entrada>(e)] {
        if (entrada* c = h.get()) c->controlscroll();
    });
    panel.object().set_active(false);
}

void categories(plat::scene_object& ejercito, entrada& e) {
    plat::scene_object& vista = hud::filler(ejercito, "categoriasoldados").object();
    e.categoriasoldados = vista;
    blocking_box(vista, "fondocategorias", {centre, {0.0f, 0.0f}, {4000.0f, 2000.0f}}, backdrop_colour);
    blocking_box(vista, "window", {centre, {0.0f, 0.0f}, {1280.0f, 1368.0f}}, window_colour);
    menu_widgets::framed_text(vista, "titulosoldados", {top_middle, {0.0f, -75.0f}, {900.0f, 70.0f}}, "SOLDIERS", 52)
        .set_color(hud::highlight_colour);
    // The numbers are what cambiar_boton_tipo receives: 1 groups the cards by faction, 2 by troop
    // type.
    grouping_tab(vista, e, "botonfracciones", -170.0f, "FACTIONS", 1, e.boton_fraccion_indi_text, e.boton_fraccion_indi);
    grouping_tab(vista, e, "botontipos", 170.0f, "TROOP TYPES", 2, e.boton_tipo_indi_text, e.boton_tipo_indi);
    plat::rect_transform& botones = hud::node(vista, "cuadrobotones", {bottom_left, {0.0f, 0.0f}, {0.0f, 500.0f}});
    botones.set_anchors({0.0f, 0.0f}, {1.0f, 0.0f});
    e.cuadrobotones = botones.object();
    section_button(vista, e, "finbotoncategoriasoldados", {top_right, {-62.0f, -62.0f}, {96.0f, 84.0f}}, "CLOSE",
                   [](entrada& c) { c.quitarcategoriasoldados(); }, 22);
    section_button(vista, e, "botonmapa", {top_right, {-62.0f, -162.0f}, {96.0f, 84.0f}}, "MAP",
                   [](entrada& c) { c.vermapa(); }, 22);
    // Built after the tabs, CLOSE and MAP, so that the open list's backdrop covers them and takes
    // their touches.
    card_list(vista, e);
    // Has the same place as the categories' own CLOSE but closes only the list. It comes after the
    // list so as to lie over it, and starts hidden because it would otherwise cover the other
    // CLOSE.
    e.finelegi = section_button(vista, e, "finelegi", {top_right, {-62.0f, -62.0f}, {96.0f, 84.0f}}, "CLOSE",
                                [](entrada& c) { c.quitarelegir(); }, 22).object();
    e.finelegi->set_active(false);
    vista.set_active(false);
}

void confirmation(plat::scene_object& ejercito, entrada& e) {
    // Needs no check here: build_army_section goes no further when the canvas has no engine.
    plat::engine* motor = ejercito.engine();
    const auto plantilla = motor->content().builtin<plat::object_template>("confirmarcompra");
    // Without the template the rest of the section is still built, and the confirmation's handles
    // stay empty.
    if (!plantilla) return;
    plat::scene_object& panel = motor->instantiate(plantilla->root(), &ejercito);
    panel.set_name("confirmarcompra");
    e.confirmarcompra = panel;
    // The template must contain children with the four names looked up from here on, each with the
    // component asked of it.
    e.confirmartitulo = panel.find_child("confirmartitulo")->get_component<plat::text>();
    e.confirmarprecio = panel.find_child("confirmarprecio")->get_component<plat::text>();
    const plat::handle<entrada> h(e);
    panel.find_child("confirmar")->get_component<plat::button>()->add_click_listener([h](plat::scene_object&) {
        if (entrada* c = h.get()) c->confirmado();
    });
    panel.find_child("cancelar")->get_component<plat::button>()->add_click_listener([h](plat::scene_object&) {
        if (entrada* c = h.get()) c->cerrarconfirmar();
    });
    panel.set_active(false);
}

// The controller keeps shared ownership of what is fetched here, so the templates last at least as
// long as it does.
void templates(plat::engine& motor, entrada& e) {
    plat::content_registry& c = motor.content();
    e.tipo2 = c.builtin<plat::object_template>("tipo2");
    e.divisionboton = c.builtin<plat::object_template>("divisionboton");
    e.banderamarca = c.builtin<plat::object_template>("banderamarca");
    e.banderamarca2 = c.builtin<plat::object_template>("banderamarca2");
    e.infodivision = c.builtin<plat::object_template>("infodivision");
    e.mtipo = c.builtin<plat::object_template>("mtipo");
    e.cuadrolistasoldado = c.builtin<plat::object_template>("cuadrolistasoldado");
    e.sustituto = c.builtin<plat::object_template>("sustituto");
    e.goldgastar = c.builtin<plat::audio_clip>(content::sound_name("goldgastar"));
}

}  // namespace

void build_army_section(plat::scene_object& canvas, entrada& e, plat::input* toques) {
    plat::engine* motor = canvas.engine();
    // Leaves before anything is created or assigned, so the entrada's section handles stay as they
    // were.
    if (motor == nullptr || canvas.scene() == nullptr) return;
    templates(*motor, e);
    plat::scene_object& ejercito = hud::filler(canvas, "ejercitoo").object();
    e.ejercitoo = ejercito;
    // The first child, so the map's picture lies beneath the bars and buttons; it must exist
    // before army_map, which gives it its sprite.
    plat::image& vista = hud::filler(ejercito, "imagenmapa").object().add_component<plat::image>();
    army_map(*canvas.scene(), e, toques, vista);
    divisions_bar(ejercito, e);
    formation_panel(ejercito, e);
    section_button(ejercito, e, "fin", {top_right, {-62.0f, -62.0f}, {96.0f, 84.0f}}, "EXIT",
                   [](entrada& c) { c.customizearmy3(); }, 22);
    // After the bars and EXIT, which the categories' full backdrop has to cover; the confirmation
    // follows so that it opens over the cards.
    categories(ejercito, e);
    confirmation(ejercito, e);
    // Added last to play over the other parts; {640, 360} is the middle of a 1280 by 720 area.
    e.efectoquitaroro = sparkle(ejercito, "efectoquitaroro", {640.0f, 360.0f});
    e.efectocambiarrey = sparkle(ejercito, "efectocambiarrey", {640.0f, 360.0f});
    ejercito.set_active(false);
}
