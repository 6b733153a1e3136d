/*
 * Runs the online menu: five tabs, of which some start battles, and a window for private battles.
 * Public buttons go straight to cargarbatalla with a battle type; the private window first leaves
 * a code and the creador flag in the app manager and then takes the same path. start clears that
 * pair, so a battle begun outside the window carries no code.
 */
#include "app/battle_menus/battlesonline.h"

#include <string>

#include "app/battle_menus/private_code.h"
#include "app/shell/tienda.h"
#include "battle/control/flow/app_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/clipboard.h"
#include "platform/render/screen.h"

namespace {

constexpr float scroll_reference_height = 610.0f;
constexpr float scroll_height_factor = 1.7704918f;

void show(const plat::handle<plat::scene_object>& o, bool shown) {
    if (plat::scene_object* p = o.get()) p->set_active(shown);
}

}  // namespace

// The frame is laid out first, then its first tab serves as the model whose scale, size and
// position the other tabs copy.
void battlesonline::start() {
    float c = 1.0f;
    const float k = marco.lay_out(c);
    const plat::rect_transform* principal = marco.contenido.get();
    for (int i = 1; i < tabs; ++i) {
        plat::rect_transform* r = contenidos[static_cast<std::size_t>(i)].get();
        if (r == nullptr || principal == nullptr) continue;
        r->object().transform().set_local_scale(principal->object().transform().local_scale());
        r->set_size_delta(principal->size_delta());
        r->set_anchored_position(principal->anchored_position());
    }
    if (plat::rect_transform* o = marco.objescalar1.get()) {
        const float alto = static_cast<float>(plat::screen::height());
        // The reference height cancels out, leaving the screen height / (k * c) / 1.7704918. On a
        // 1080 high screen with k and c at 1 that is about 610; k = 0.8 gives about 762, so the
        // scaled viewport covers the same height. It must be set before the loop below copies the
        // size.
        o->set_height(alto / (k * scroll_reference_height * c) / scroll_height_factor * scroll_reference_height);
        for (int i = 1; i < tabs; ++i) {
            plat::rect_transform* r = objescalares[static_cast<std::size_t>(i)].get();
            if (r == nullptr) continue;
            r->object().transform().set_local_scale(o->object().transform().local_scale());
            r->set_size_delta(o->size_delta());
        }
    }
    if (plat::scene_object* w = window_private.get()) w->transform().set_local_scale(plat::vec3(c));
    if (marco.victorias() < masters_wins) show(imgbmaster, false);
    // Only the private window makes the coming battle private.
    if (tienda* m = app_manager_of(*this)) {
        m->codigo = -1;
        m->creador = false;
    }
    marco.start(*this);
}

// Here tipo is only the tab's index; battle types come from the buttons. Changing tab also closes
// the private window and scrolls all contents back to the top. An index out of range does this too
// but leaves the visible tab alone.
void battlesonline::toggletrans(int pantalla) {
    marco.sonvib();
    tipo = pantalla;
    show(fondoprivate, false);
    show(window_private, false);
    for (const auto& rt : rts) {
        if (plat::rect_transform* r = rt.get()) r->set_anchored_position({0.0f, 0.0f});
    }
    if (pantalla < 0 || pantalla >= tabs) return;
    for (int i = 0; i < tabs; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (plat::rect_transform* r = contenidos[n].get()) r->object().set_active(i == pantalla);
        if (plat::toggle* s = t[n].get()) s->set_is_on(i == pantalla);
    }
}

void battlesonline::cargarbatalla(int tipobatalla) {
    marco.sonvib();
    // Repeats the condition under which start hides the masters button, so the limit holds even if
    // this is reached another way.
    if (tipobatalla == control::masters_battle && marco.victorias() < masters_wins) return;
    if (tienda* m = app_manager_of(*this)) m->cargarescena5(tipobatalla);
}

// Opens the window in a fresh state: first page, new code, empty field and no join button. The
// window is shown last, once its contents are ready. The type is remembered in tipo_private for
// the battle that either page starts.
void battlesonline::private_window_abrir(int tipobatalla) {
    show(fondoprivate, true);
    marco.sonvib();
    tipo_private = tipobatalla;
    if (plat::text* titulo = private_titulo.get()) {
        titulo->set_content(tipobatalla == control::four_army_battle ? "4vs private battle" : "2vs private battle");
    }
    show(private_content1, true);
    show(private_content2, false);
    show(private_content3, false);
    show(boton_unirse, false);
    // A code is drawn at each opening, so closing and reopening the window replaces the one shown
    // before.
    if (plat::text* c = codigo.get()) c->set_content(std::to_string(private_code::draw(plat::random::app())));
    if (plat::input_field* typed = codigo1.get()) typed->set_text("");
    show(window_private, true);
}

// Hides all three pages before showing one, so no two are visible together whichever was open.
void battlesonline::show_private_page(const battle_menu_frame::object_ref& page) {
    marco.sonvib();
    for (const auto& p : {private_content1, private_content2, private_content3}) show(p, false);
    show(page, true);
}

void battlesonline::private_window_crear() { show_private_page(private_content2); }

void battlesonline::private_window_unirse() { show_private_page(private_content3); }

void battlesonline::private_window_cerrar() {
    show(fondoprivate, false);
    marco.sonvib();
    show(window_private, false);
}

void battlesonline::copiar_codigo() {
    marco.sonvib();
    if (const plat::text* c = codigo.get()) plat::device::set_clipboard_text(c->content());
}

void battlesonline::private_activar_boton_unirse() {
    const plat::input_field* typed = codigo1.get();
    // Only the length is compared here; the code itself is parsed when the player presses join.
    show(boton_unirse, typed != nullptr && typed->text().size() == private_code::digits);
}

// Plays no click of its own, because cargarbatalla does. The code and flag must be stored before
// that call, which asks for the battle scene.
void battlesonline::private_window_battle_crear() {
    tienda* m = app_manager_of(*this);
    const plat::text* c = codigo.get();
    const auto code = c != nullptr ? private_code::parse(c->content()) : std::nullopt;
    if (m != nullptr && code) {
        m->creador = true;
        m->codigo = *code;
    }
    cargarbatalla(tipo_private);
}

void battlesonline::private_window_battle_unirse() {
    const plat::input_field* typed = codigo1.get();
    const auto code = typed != nullptr ? private_code::parse(typed->text()) : std::nullopt;
    if (!code) {
        // This path ends before cargarbatalla, so the click is given here; on the other path a
        // second one would sound.
        marco.sonvib();
        plat::log_info("a private battle's code is eight digits: nothing to join");
        return;
    }
    if (tienda* m = app_manager_of(*this)) {
        // False marks the player who joins; the creating side sets true with the code it
        // displayed.
        m->creador = false;
        m->codigo = *code;
    }
    cargarbatalla(tipo_private);
}

void battlesonline::salir_escena() { marco.salir_escena(*this); }
