/*
 * Puts the ranking menu's logic onto the scene. awake() makes the client and a ranking_menu that
 * calls back into this component as its view, and start() runs the menu's start-up task. The view
 * methods reach the scene through handles and pass over objects that are gone. lay_out_panels()
 * gives rankjug its slots, so it has to run before place_page_row() can place anything.
 */
#include "app/ranking/database.h"

#include "app/menu/entrada.h"
#include "app/menu/menu_objects.h"
#include "app/ranking/ranking_layout.h"
#include "app/ranking/ranking_widgets.h"
#include "platform/core/engine.h"
#include "platform/device/reachability.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace {

using menu_objects::show;

// The factor applies to the scale the object has now, so a second call scales it again.
void multiply_scale(const plat::handle<plat::scene_object>& o, float by) {
    if (plat::scene_object* p = o.get()) p->transform().set_local_scale(p->transform().local_scale() * by);
}

}  // namespace

void database::awake() {
    entrada* menu = entra.get();
    // Without the menu or its preferences menu_ stays null, and start(), panel() and the name
    // field then do nothing.
    if (menu == nullptr || menu->prefs == nullptr) return;
    // The client comes first because ranking_menu is given a reference to it. It is also declared
    // before menu_, so it is destroyed after it.
    client_ = make_ranking_client(clients, *menu->prefs);
    menu_ = std::make_unique<ranking_menu>(*client_, static_cast<ranking_menu_view&>(*this),
                                           plat::device::device_reachability(),
                                           [this](plat::task<> t) { start_task(std::move(t)); });
    hourly_ = scene_hourly_list(onlinebattle, listadoranking);
    if (plat::input_field* nombre = nombreusuario.get()) {
        // The listener keeps a handle and not `this`, because the input field may still report a
        // name after this component has gone.
        nombre->add_end_edit_listener([yo = plat::handle<database>(*this)](const std::string& typed) {
            if (database* d = yo.get(); d != nullptr && d->menu_) d->menu_->changename(typed);
        });
    }
}

void database::start() {
    if (menu_) start_task(menu_->start_up());
}

bool database::finintro() const {
    const entrada* menu = entra.get();
    return menu != nullptr && menu->finintro;
}

std::string database::txtvic() const {
    const entrada* menu = entra.get();
    return menu != nullptr ? menu->txtvic : std::string();
}

void database::cambiar_nombreplayer(const std::string& s) {
    if (entrada* menu = entra.get()) menu->cambiar_nombreplayer(s);
}

void database::set_title_line(const std::string& text) {
    const entrada* menu = entra.get();
    if (plat::text* t = menu != nullptr ? menu->titulo4.get() : nullptr) t->set_content(text);
}

void database::lay_out_panels() {
    // The layout is chosen from the screen's size at the time of this call.
    const menu_panel_layout l = menu_panel_layout_for(
        {static_cast<float>(plat::screen::width()), static_cast<float>(plat::screen::height())});
    for (const object_ref& o : {panelranking, onlinebattle, loadingrank}) multiply_scale(o, l.panel_scale);
    if (plat::scene_object* p = onlinebattle.get()) {
        if (auto* r = p->get_component<plat::rect_transform>()) r->set_anchored_position(l.online_position);
    }
    multiply_scale(imagenranking, l.image_scale);
    // Every slot starts as an empty handle. Any handles held before are dropped without destroying
    // their rows.
    rankjug.assign(page_row_slots, {});
}

void database::play_click() {
    if (plat::audio_source* s = source.get()) s->play_one_shot(click);
}

void database::show_ranking_panel(bool shown) { show(panelranking, shown); }

void database::show_loading(bool shown) { show(loadingrank, shown); }

void database::show_page_buttons(bool shown) {
    show(bonext, shown);
    show(boprev, shown);
}

void database::set_ranking_title(std::string_view text) {
    if (plat::text* t = titulorank.get()) t->set_content(std::string(text));
}

void database::clear_page_rows() {
    for (object_ref& fila : rankjug) {
        if (plat::scene_object* o = fila.get()) engine().destroy(*o);
        // The slot is emptied but stays in the vector, so the next page can fill it again.
        fila = {};
    }
}

// A copy of the template beside it in the panel, moved down by the row's slot.
void database::place_page_row(int slot, const page_row& row) {
    const plat::scene_object* modelo = jugadorr.get();
    plat::scene_object* panel = panelranking.get();
    // The slot is checked before the copy is made, so a refused row leaves no stray object in the
    // panel.
    if (modelo == nullptr || panel == nullptr || slot < 0 || static_cast<std::size_t>(slot) >= rankjug.size()) return;
    plat::scene_object& fila = engine().instantiate(*modelo, panel);
    if (auto* r = fila.get_component<plat::rect_transform>()) {
        // The copy starts at the template's own position: x is kept, and y is worked out from the
        // template's y and the slot.
        const plat::vec2 at = r->anchored_position();
        r->set_anchored_position({at.x, page_row_y(at.y, slot)});
    }
    // The first of each pair names the child of the row that receives the text, so these names
    // must match the template's.
    const std::pair<const char*, const std::string*> texts[] = {
        {"posicion", &row.posicion}, {"idjugador", &row.idjugador}, {"victorias", &row.victorias}, {"seguidas", &row.seguidas}};
    for (const auto& [name, value] : texts) {
        ranking_widgets::set_text_at(&fila, name, *value);
        if (row.own) ranking_widgets::set_colour_at(&fila, name, own_page_row_colour);
    }
    // The template is hidden, so the row is shown explicitly, once its texts and place are set.
    fila.set_active(true);
    rankjug[static_cast<std::size_t>(slot)] = fila;
}

void database::show_online_panel(bool shown) { show(onlinebattle, shown); }

void database::set_name_input(const std::string& text) {
    if (plat::input_field* n = nombreusuario.get()) n->set_text(text);
}

void database::set_name_description(std::string_view text) {
    if (plat::text* t = nombreusuariodesc.get()) t->set_content(std::string(text));
}
