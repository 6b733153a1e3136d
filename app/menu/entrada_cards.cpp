// The ARMY section's soldier cards: the category buttons (by faction or by troop type),
// the card list of a category, and the gold unlock with its confirmation; and the
// refreshes the editor asks of the open cards.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/army/card_rules.h"
#include "app/army/controldivision.h"
#include "app/menu/entrada.h"
#include "app/menu/menu_motion.h"
#include "app/menu/menu_objects.h"
#include "app/troop_unlocks.h"
#include "battle/sim/listasoldados.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "profile/preference_keys.h"

namespace {

using menu_objects::restart;
using menu_objects::set_text;
using menu_objects::show;

constexpr float panel_divisor = 10.0f;

// Goes through unsigned char because std::toupper is undefined for negative char values, which the
// bytes of accented letters can be.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

float screen_width() { return static_cast<float>(plat::screen::width()); }
float screen_height() { return static_cast<float>(plat::screen::height()); }

// A part missing from the template is skipped, and without a position the part stays where the
// template put it.
void size_part(plat::scene_object& boton, const char* name, plat::vec2 size, std::optional<plat::vec2> at = {}) {
    plat::scene_object* o = boton.find_child(name);
    if (o == nullptr) return;
    auto* r = o->get_component<plat::rect_transform>();
    if (r == nullptr) return;
    r->set_size_delta(size);
    if (at) r->set_anchored_position(*at);
}

void font_of(plat::scene_object& boton, const char* name, int size) {
    if (plat::scene_object* o = boton.find_child(name)) {
        if (auto* t = o->get_component_in_children<plat::text>(true)) t->set_font_size(size);
    }
}

// Collects the cards of the open list. Cards already due for destruction can still be among the
// children and are left out. The pointers are meant for immediate use, not for keeping.
std::vector<controldivision*> open_cards(const plat::handle<plat::scene_object>& viewscroll) {
    std::vector<controldivision*> cards;
    if (plat::scene_object* v = viewscroll.get()) {
        for (std::size_t i = 0; i < v->child_count(); ++i) {
            if (auto* c = v->child(i).get_component<controldivision>(); c != nullptr && !v->child(i).destroy_requested()) {
                cards.push_back(c);
            }
        }
    }
    return cards;
}

}  // namespace

// Rebuilds the category buttons from scratch, by faction or by troop type according to the stored
// choice. Without preferences it shows factions.
void entrada::cargar_botones() {
    if (desbloqueos == nullptr || listasoldado == nullptr) return;
    // Runs before the lock and gold texts of the rows are read for the buttons below.
    desbloqueos->contador_bloqueados();
    plat::scene_object* holder = cuadrobotones.get();
    if (holder == nullptr || !mtipo) return;
    // The walk by index relies on a destroyed child keeping its place in the list for now; if
    // children left at once, every second one would be skipped.
    for (std::size_t i = 0; i < holder->child_count(); ++i) engine().destroy(holder->child(i));
    const bool fracciones = prefs == nullptr || pref::read(*prefs, pref::esfracciones) == 1;
    show(boton_fraccion_indi, fracciones);
    show(boton_tipo_indi, !fracciones);
    if (plat::text* t = boton_fraccion_indi_text.get()) t->set_color(fracciones ? coloractivado : colordesactivado);
    if (plat::text* t = boton_tipo_indi_text.get()) t->set_color(fracciones ? colordesactivado : coloractivado);
    const int modo = fracciones ? army_cards::faction_mode : army_cards::troop_type_mode;
    const float tambot = army_cards::category_button_size(heightcuadros, sepatab, screen_width(), modo);
    // Generic because faction rows and troop type rows are different types that share the field
    // names used here.
    const auto one = [&](int index, const auto& fila) {
        plat::scene_object& boton = engine().instantiate(mtipo->root(), holder);
        crear_boton_fraccion_armas(boton, index, tambot, fila.imagen, fila.nombre, fila.txtbloqueo, fila.txtcompraroro, modo);
        // meter reads the category's id back from this name.
        boton.set_name("mtipo" + std::to_string(fila.id));
        boton.set_active(true);
    };
    int index = 0;
    if (fracciones) {
        for (const auto& f : listasoldado->lista_fracciones) one(index++, f);
    } else {
        for (const auto& a : listasoldado->lista_armas) one(index++, a);
    }
}

// Lays out one category button. Every size, offset and font derives from the side t, with e = t /
// 80 as the margin: a side of 160 gives a margin of 2, a button of 162 and a title font of 14.
void entrada::crear_boton_fraccion_armas(plat::scene_object& boton, int contador, float tambot, const std::string& imagen,
                                         const std::string& nombre, const std::string& txtbloqueo,
                                         const std::string& txtcompraroro, int modo) {
    const float t = tambot;
    const float e = t / 80.0f;
    boton.transform().set_local_position({0.0f, 0.0f, 1.0f});
    boton.transform().set_local_scale(plat::vec3(1.0f));
    auto* r = boton.get_component<plat::rect_transform>();
    if (r != nullptr) {
        r->set_size_delta({t + e, t + e});
        r->set_anchored_position(army_cards::category_button_position(contador, modo, t, screen_width(), heightcuadros - sepatab));
    }
    size_part(boton, "imagenbu", {-2.0f * e, -2.0f * e});
    if (plat::scene_object* img = boton.find_child("imagenbu")) {
        img->get_component<plat::image>()->set_sprite(engine().content().builtin<plat::sprite>(content::category_picture_name(imagen)));
    }
    size_part(boton, "iconobu", {t - e, t / 4.0f}, plat::vec2(0.0f, t / 8.0f + e));
    size_part(boton, "Textito", {0.8f * t, t / 4.0f}, plat::vec2(0.0f, t / 8.7f + e));
    if (plat::scene_object* o = boton.find_child("Textito")) menu_objects::set_text_below(o, upper(nombre));
    // The cast comes first, so this is an integer division and the font size is rounded down.
    font_of(boton, "Textito", static_cast<int>(t) / 11);
    size_part(boton, "iconobu2", {t / 3.0f, t / 6.0f}, plat::vec2(e + t / 6.0f, -t / 12.0f - e));
    size_part(boton, "iconobloqueo", {t / 12.0f, t / 12.0f}, plat::vec2(t / 12.0f, -t / 11.5f));
    size_part(boton, "contbloqueo", {t, t / 4.5f}, plat::vec2(t / 1.55f, -t / 6.0f));
    if (plat::scene_object* o = boton.find_child("contbloqueo")) menu_objects::set_text_below(o, txtbloqueo);
    font_of(boton, "contbloqueo", static_cast<int>(t) / 12);
    size_part(boton, "iconocompraroro", {t / 3.0f, t / 3.0f}, plat::vec2(-t / 6.0f, -t / 6.0f));
    if (plat::scene_object* o = boton.find_child("iconocompraroro")) {
        menu_objects::set_text_below(o, txtcompraroro);
        font_of(boton, "iconocompraroro", static_cast<int>(t) / 7);
        // With nothing to buy for gold in the category, the whole icon disappears with its number.
        o->set_active(txtcompraroro != "0");
    }
    if (auto* b = boton.get_component<plat::button>()) {
        // Holds a handle, so a click that arrives after the menu is gone does nothing.
        b->add_click_listener([h = plat::handle<entrada>(*this)](plat::scene_object& o) {
            if (entrada* c = h.get()) c->meter(o);
        });
    }
}

// A value of 1 selects factions. It has to be stored before the rebuild, because cargar_botones
// takes the mode from the preferences and not from an argument.
void entrada::cambiar_boton_tipo(int valor) {
    vibrar();
    click();
    if (prefs != nullptr) {
        pref::write(*prefs, pref::esfracciones, valor);
        prefs->save();
    }
    cargar_botones();
}

// Opens the card list of the clicked category. The id comes from the button's name and is read as
// a faction or a troop type by the same preference that built the buttons, so the two must not
// change apart.
void entrada::meter(plat::scene_object& objeto) {
    if (desbloqueos == nullptr || listasoldado == nullptr) return;
    vibrar();
    click();
    show(ayuda1, false);
    // A purchase still waiting for its answer belongs to the previous list and is closed.
    cerrarconfirmar();
    const int id = std::stoi(objeto.name().substr(std::string("mtipo").size()));
    const bool fracciones = prefs == nullptr || pref::read(*prefs, pref::esfracciones) == 1;
    std::vector<listasoldados::tiposoldado*> filas;
    if (fracciones) {
        set_text(titulo_division, upper(listasoldado->devolver_nombre_fraccion(id)));
        filas = desbloqueos->devolver_fraccion(id);
    } else {
        set_text(titulo_division, upper(listasoldado->devolver_nombre_arma(id)));
        filas = desbloqueos->devolver_tipo(id);
    }
    plat::scene_object* lista = viewscroll.get();
    if (lista == nullptr || !cuadrolistasoldado) return;
    const float referencia = army_cards::reference_width(screen_width(), screen_height());
    std::vector<::controldivision*> cards;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        plat::scene_object& card = engine().instantiate(cuadrolistasoldado->root(), lista);
        auto& c = card.add_component<::controldivision>();
        c.contador = static_cast<int>(i);
        // Copied at creation; ocultar_add and actualizar_reyes update the cards that are already
        // open.
        c.fullarmy = armyfull;
        c.fraccionrey = fraccionrey;
        c.tsoldado = filas[i];
        c.desbloqueos = desbloqueos;
        c.reference_width = referencia;
        c.sustituto = sustituto;
        const plat::handle<entrada> yo(*this);
        const plat::handle<plat::scene_object> hc(card);
        if (auto* b = card.find_child("boton_selec")->get_component<plat::button>()) {
            // The listener holds handles to both menu and card, and elegirboton finds the row
            // through the card's name.
            b->add_click_listener([yo, hc](plat::scene_object&) {
                if (entrada* e = yo.get(); e != nullptr && hc) e->elegirboton(*hc);
            });
        }
        if (auto* b = card.find_child("boton_compraroro")->get_component<plat::button>()) {
            b->add_click_listener([yo, hc](plat::scene_object&) {
                if (entrada* e = yo.get(); e != nullptr && hc) e->elegirbotonoro(*hc);
            });
        }
        cards.push_back(&c);
    }
    // Each card loads its model on its own routine: a closed list ends the loads with it.
    for (::controldivision* c : cards) c->start_task(c->inicializar());
    contadorcuadors = static_cast<int>(cards.size());
    // A single card needs no scrolling and is centred instead. An empty list keeps scrolling on
    // and never reaches cards.front().
    if (plat::scroll_view* s = scrollcomp.get()) s->horizontal = contadorcuadors != 1;
    if (contadorcuadors == 1) cards.front()->ponermedio();
    if (plat::rect_transform* rt = rtscroll.get()) {
        // Back to the start, as the previous category may have been left scrolled.
        SetLeft(*rt, 0.0f);
        SetRight(*rt, 0.0f);
    }
    show(panel, true);
    show(finelegi, true);
}

// Closes the card list and rebuilds the category buttons, so their lock and gold counts follow any
// purchase made in it.
void entrada::quitarelegir() {
    vibrar();
    click();
    if (plat::scene_object* lista = viewscroll.get()) {
        for (std::size_t i = 0; i < lista->child_count(); ++i) engine().destroy(lista->child(i));
    }
    cargar_botones();
    show(panel, false);
    show(finelegi, false);
    show(ayuda1, false);
}

// Keeps the list between its first and last card. A positive left offset means it was pulled past
// the start, and a right offset below -limite means past the end; either way it is put back and
// its momentum stopped.
void entrada::controlscroll() {
    plat::rect_transform* rt = rtscroll.get();
    if (rt == nullptr) return;
    const float limite = army_cards::scroll_limit(contadorcuadors, army_cards::reference_width(screen_width(), screen_height()));
    plat::scroll_view* s = scrollcomp.get();
    if (rt->offset_min().x > 0.0f) {
        SetLeft(*rt, 0.0f);
        SetRight(*rt, 0.0f);
        if (s != nullptr) s->stop_movement();
    }
    if (rt->offset_max().x < -limite) {
        // SetRight negates its value, so a limit of 500 puts both offsets at -500 and the width
        // stays the same.
        SetRight(*rt, limite);
        SetLeft(*rt, -limite);
        if (s != nullptr) s->stop_movement();
    }
}

// First half of a purchase: keeps the row in confirmardiv and asks for confirmation with price and
// title. Nothing is paid until confirmado runs.
void entrada::elegirbotonoro(plat::scene_object& objeto) {
    if (construyendo || listasoldado == nullptr) return;
    vibrar();
    click();
    confirmardiv = std::stoi(objeto.name().substr(std::string("mboton").size()));
    const listasoldados::tiposoldado& fila = listasoldado->lista_soldados.at(static_cast<std::size_t>(confirmardiv));
    set_text(confirmarprecio, army_cards::confirmation_price(fila));
    set_text(confirmartitulo, army_cards::confirmation_title(fila));
    start_routine(menu_motion::slide_down(*this, confirmarcompra, panel_divisor, auypm));
}

// Second half of a purchase. confirmardiv below 0 means nothing is waiting. The box closes whether
// or not the purchase went through, but sound, gold, cards and effects change only after a
// payment.
void entrada::confirmado() {
    if (desbloqueos == nullptr || listasoldado == nullptr || confirmardiv < 0) return;
    vibrar();
    listasoldados::tiposoldado& fila = listasoldado->lista_soldados.at(static_cast<std::size_t>(confirmardiv));
    // The purchase is checked once more and saved at once; a second confirmation pays nothing.
    const bool pagado = desbloqueos->buy(fila);
    confirmardiv = -1;
    if (pagado) {
        if (sonidos) {
            if (plat::audio_source* s = sourceclick.get()) s->play_one_shot(goldgastar);
        }
        show_gold();
        actualizar_todo();
    }
    cerrarconfirmar();
    if (!pagado) return;
    restart(efectoquitaroro);
    actualizar_infoestado_blo();
}

void entrada::cerrarconfirmar() {
    vibrar();
    click();
    show(confirmarcompra, false);
}

void entrada::actualizar_todo() {
    for (::controldivision* c : open_cards(viewscroll)) c->meterdatos();
}

// Called when the last place in the army is taken. armyfull covers the cards opened later, the
// loop those already open.
void entrada::ocultar_add() {
    armyfull = true;
    for (::controldivision* c : open_cards(viewscroll)) {
        c->fullarmy = true;
        c->desactivar();
    }
}

// Spreads a new king to the open cards and the status picture; fraccionrey must already hold his
// faction.
void entrada::actualizar_reyes() {
    for (::controldivision* c : open_cards(viewscroll)) {
        c->fraccionrey = fraccionrey;
        c->actualizarrey();
    }
    cambiar_rey(fraccionrey);
    restart(efectocambiarrey);
}

void entrada::SetLeft(plat::rect_transform& rt, float v) { rt.set_offset_min({v, rt.offset_min().y}); }
// v is the distance inwards from the right edge, hence the minus sign: 40 is stored as -40.
// SetLeft stores its value unchanged.
void entrada::SetRight(plat::rect_transform& rt, float v) { rt.set_offset_max({-v, rt.offset_max().y}); }
