/*
 * Runs one soldier card: finds its widgets by child name, loads and poses the 3D model, then
 * writes the row's texts, bars and state. `inicializar` is a coroutine that suspends while the
 * model loads, so objects reached through handles are looked up again afterwards. State changes go
 * through the `army_cards` rules, which edit `face_`, and `show_face` then copies the face to the
 * widgets. `tsoldado` and `contador` have to be set before the set-up starts.
 */
#include "app/army/controldivision.h"

#include <algorithm>

#include "app/army/army_loads.h"
#include "app/menu/army_layers.h"
#include "app/menu/menu_objects.h"
#include "app/troop_unlocks.h"
#include "battle/render/loading/team_material.h"
#include "battle/sim/game_codes.h"
#include "content/content_keys.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"
#include "platform/render/renderer.h"
#include "platform/ui/model_view.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr float model_scale = 240.0f;
// Equal to the row `army_cards::card_position` uses, so `ponermedio` shifts a card sideways only;
// change both together.
constexpr float card_row = -72.0f;
constexpr int picture_pixels = 256;

// Gives an empty handle when the card has no such child, so users of the handle check it before
// use.
template <class C>
plat::handle<C> part(plat::scene_object& card, const std::string& name) {
    plat::scene_object* o = card.find_child(name);
    return o != nullptr ? plat::handle<C>(o->get_component<C>()) : plat::handle<C>();
}

using menu_objects::set_text;
using menu_objects::show;

}  // namespace

void controldivision::find_parts() {
    plat::scene_object& c = object();
    plat::scene_object* holder = c.find_child("modelo");
    modelo = holder;
    // The children are numbered from 1, the arrays from 0: `carac1` goes to `carac[0]`.
    for (int i = 0; i < 5; ++i) {
        carac[i] = part<plat::text>(c, "carac" + std::to_string(i + 1));
        barra[i] = part<plat::image>(c, "barra" + std::to_string(i + 1));
    }
    titulo = part<plat::text>(c, "titulo");
    descripcion = part<plat::text>(c, "descripcion");
    ibloqueo = c.find_child("ibloqueo");
    precio = part<plat::text>(c, "precio");
    boton_selec = c.find_child("boton_selec");
    boton_selec_text = part<plat::text>(c, "boton_selec/boton_selec_text");
    boton_compraroro = c.find_child("boton_compraroro");
    boton_compraroro_text = part<plat::text>(c, "boton_compraroro/boton_compraroro_text");
    info = part<plat::text>(c, "info");
    fondo = part<plat::image>(c, "fondo");
}

plat::task<> controldivision::inicializar() {
    plat::scene_object& card = object();
    find_parts();
    card.transform().set_local_scale(plat::vec3(1.0f));
    if (auto* r = card.get_component<plat::rect_transform>()) {
        r->set_anchored_position(army_cards::card_position(contador, reference_width));
    }
    // A card without a row still has its parts and its place, but gets no model or data.
    if (tsoldado == nullptr) co_return;
    // The view and the model must be given the same layer; the model gets it further down, once it
    // exists.
    const int capa = army_layers::card_layer(contador);
    if (plat::scene_object* holder = modelo.get()) plat::build_model_view(card, *holder, capa, picture_pixels);
    auto load = load_or_none<plat::object_template>(engine(), content::model_key(tsoldado->modelo));
    std::shared_ptr<plat::object_template> plantilla = co_await load;
    const bool cargado = plantilla != nullptr;
    // A model that does not load is shown by the stand-in, and the card set-up goes on.
    if (!cargado) plantilla = sustituto;
    // Looked up again because the holder may have gone while the load was pending.
    plat::scene_object* holder = modelo.get();
    plat::scene_object* m = nullptr;
    if (plantilla && holder != nullptr) {
        m = &engine().instantiate(plantilla->root(), holder);
        // Kept hidden until it is coloured, scaled and turned, so it is not seen half set up
        // across the next await.
        m->set_active(false);
        if (auto* a = m->get_component_in_children<plat::animator>(true)) a->set_culling(plat::animator_culling::stop_when_invisible);
        if (cargado) {
            auto color = metertextura(*tsoldado, *m);
            co_await color;
        }
    }
    if (m != nullptr && modelo) {
        m->transform().set_local_position(plat::vec3(0.0f));
        // The row's scale is multiplied up to card units: an `escala3d` of 1.5 gives 360.
        m->transform().set_local_scale(plat::vec3(tsoldado->escala3d * model_scale));
        m->transform().set_local_rotation(plat::euler_degrees({0.0f, 180.0f, 0.0f}));
        plat::set_layer(*m, capa);
    }
    card.set_name("mboton" + std::to_string(tsoldado->posicion));
    // Cards 0, 2, 4 and so on get a black background, which makes neighbours alternate.
    if (contador % 2 == 0) {
        if (plat::image* f = fondo.get()) f->set_color({0.0f, 0.0f, 0.0f, 1.0f});
    }
    if (tsoldado->tipo == sim::troop::king) set_text(boton_selec_text, "CHANGE KING");
    // Framing comes last, when the model is active and has its final scale and rotation.
    if (m != nullptr) {
        m->set_active(true);
        plat::frame_model_view(card, *m);
    }
    meterdatos();
}

// Can be called again to refresh the card, as it loads nothing and rewrites texts, bars and state
// from the row.
void controldivision::meterdatos() {
    if (tsoldado == nullptr) return;
    const army_cards::card_stats s = army_cards::stats_of(*tsoldado);
    for (int i = 0; i < 5; ++i) {
        set_text(carac[i], s.texts[static_cast<std::size_t>(i)]);
        if (plat::image* b = barra[i].get()) b->set_fill_amount(s.bars[static_cast<std::size_t>(i)]);
    }
    set_text(precio, std::to_string(tsoldado->precio));
    set_text(titulo, tsoldado->nombre);
    // Without a phrase for the row, the widget keeps the text it had.
    if (const auto d = army_cards::description_of(*tsoldado)) set_text(descripcion, *d);
    // Called before `desbloqueado` is read, so that whatever it changes on the row counts for the
    // state chosen below.
    if (desbloqueos != nullptr) desbloqueos->bloqueo(*tsoldado);
    if (tsoldado->desbloqueado) {
        desbloqueo();
    } else {
        bloqueo();
    }
    // Must follow `desbloqueo`, which clears the state line and turns the select button back on.
    if (fullarmy) desactivar();
}

// Reads `tsoldado` unchecked, so callers test it for null first. Without `desbloqueos` nothing
// counts as affordable.
army_cards::card_facts controldivision::facts() const {
    army_cards::card_facts f;
    f.king = tsoldado->tipo == sim::troop::king;
    f.current_king = f.king && tsoldado->fraccion == fraccionrey;
    f.affordable = desbloqueos != nullptr && desbloqueos->affordable(*tsoldado);
    f.precio = tsoldado->precio;
    return f;
}

// Writes the whole face each time, so the widgets also drop what an earlier state showed.
void controldivision::show_face() {
    show(ibloqueo, face_.lock);
    show(boton_selec, face_.select);
    show(boton_compraroro, face_.unlock);
    set_text(boton_compraroro_text, face_.unlock_label);
    set_text(info, face_.info);
}

void controldivision::desbloqueo() {
    if (tsoldado == nullptr) return;
    army_cards::desbloqueo(face_, facts());
    show_face();
}

void controldivision::bloqueo() {
    if (tsoldado == nullptr) return;
    army_cards::bloqueo(face_, facts());
    show_face();
}

// Only an unlocked soldier that is not a king changes; for others the same face is shown again.
void controldivision::desactivar() {
    if (tsoldado == nullptr) return;
    army_cards::desactivar(face_, facts(), tsoldado->desbloqueado);
    show_face();
}

// Compares with `fraccionrey`, which has to hold the new king's faction before this is called.
void controldivision::actualizarrey() {
    if (tsoldado == nullptr) return;
    army_cards::actualizarrey(face_, facts(), tsoldado->desbloqueado);
    show_face();
}

// Overrides the place that `inicializar` derived from `contador`, setting x to 0.
void controldivision::ponermedio() {
    if (auto* r = object().get_component<plat::rect_transform>()) r->set_anchored_position({0.0f, card_row});
}
