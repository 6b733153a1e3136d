/*
 * Runs the offline menu: it shows the saved campaign stage, switches between the story and custom
 * tabs, and keeps the enemy army the player composes. The plus and minus buttons change the
 * counters in composicion, and imprimircb writes them to the screen and reads the map and faction
 * choices back. Starting a battle hands the composition, for a custom one, to the app manager and
 * then asks it for the battle scene with tipo as the type.
 */
#include "app/battle_menus/battlesoffline.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/shell/tienda.h"
#include "platform/core/engine.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/dropdown.h"
#include "profile/preference_keys.h"

namespace {

constexpr const char* story_text =
    "Story mode. You start by fighting simple enemies, and as you progress, your enemies become stronger. To win you "
    "must either kill your opponent or have more life when time runs out. The winner will win between 100 and 200 gold "
    "coins depending on the level of the battle, and add a victory to the rankings. The losing player will earn 20 - 50 "
    "gold coins.";

// The kinds' rows of the custom tab, by kind 1 to 6.
constexpr std::array<const char*, 6> kind_rows = {"infantry", "hinfantry", "archers", "cavalry", "magos", "lanceros"};

void set_text(const plat::handle<plat::text>& t, const std::string& s) {
    if (plat::text* p = t.get()) p->set_content(s);
}

void show(plat::rect_transform* r, bool shown) {
    if (r != nullptr) r->object().set_active(shown);
}

void switch_on(const plat::handle<plat::toggle>& t, bool on) {
    if (plat::toggle* p = t.get()) p->set_is_on(on);
}

// A missing object or dropdown counts as index 0, the first choice.
int dropdown_value(const plat::engine& e, const char* name) {
    const plat::scene_object* o = e.find_object(name, true);
    const plat::dropdown* d = o != nullptr ? o->get_component<plat::dropdown>() : nullptr;
    return d != nullptr ? d->value() : 0;
}

}  // namespace

// lay_out has to run first, because it settles the frame's content, whose scale, size and position
// are then copied to the custom tab's.
void battlesoffline::start() {
    float c = 1.0f;
    const float k = marco.lay_out(c);
    if (plat::rect_transform* r = contenido2.get()) {
        const plat::rect_transform* p = marco.contenido.get();
        if (p != nullptr) {
            r->object().transform().set_local_scale(p->object().transform().local_scale());
            r->set_size_delta(p->size_delta());
            r->set_anchored_position(p->anchored_position());
        }
    }
    // The custom content is only ever shrunk; at k of 1 or more it keeps its built scale.
    if (k < 1.0f) {
        if (plat::rect_transform* o = objescalar2.get()) o->object().transform().set_local_scale(plat::vec3(k));
    }
    // The stored stage counts from 0 and is shown from 1; without a store it is taken as 0.
    const int s = marco.prefs != nullptr ? pref::read(*marco.prefs, pref::stage) : 0;
    set_text(stage, "Battle stage " + std::to_string(s + 1));
    set_text(window_titulo, "2VS Battle Stage " + std::to_string(s + 1));
    std::string oro = "+";
    // The prize grows by 2 a stage up to 200: stage value 0 gives +102, 49 gives 98 + 102 = +200,
    // and later ones stay there.
    oro += std::to_string(std::min(2 * s + 102, 200));
    set_text(window_oro, oro);
    set_text(window_contenido, story_text);
    marco.start(*this);
}

// tipo is both the open tab and the battle type that cargarbatalla passes on. A number other than
// 0 or 1 still changes it but leaves the visible tab as it was.
void battlesoffline::toggletrans(int pantalla) {
    tipo = pantalla;
    if (pantalla == 0 || pantalla == 1) {
        show(marco.contenido.get(), pantalla == 0);
        show(contenido2.get(), pantalla == 1);
        switch_on(t1, pantalla == 0);
        switch_on(t2, pantalla == 1);
    }
    marco.sonvib();
}

// Points into composicion, so callers change the count in place; null for a kind outside 1 to 6.
int* battlesoffline::counter_of(int kind) {
    switch (kind) {
        case 1: return &composicion.cbinfantry;
        case 2: return &composicion.cbhinfantry;
        case 3: return &composicion.cbarcher;
        case 4: return &composicion.cbcavalry;
        case 5: return &composicion.cbmago;
        case 6: return &composicion.cblancero;
        default: return nullptr;
    }
}

void battlesoffline::cbanadir(int kind) {
    marco.sonvib();
    int* n = counter_of(kind);
    // cbtotal is kept equal to the sum of the six counters, so both go up together or not at all.
    // With 14 divisions chosen the press gives its click and nothing else.
    if (composicion.cbtotal >= most_divisions || n == nullptr) return;
    ++*n;
    ++composicion.cbtotal;
    imprimircb();
}

void battlesoffline::cquitar(int kind) {
    marco.sonvib();
    if (composicion.cbtotal == 0) return;
    // The kind's own counter is checked too: with three archers and no cavalry, minus on cavalry
    // leaves the total at 3.
    if (int* n = counter_of(kind); n != nullptr && *n > 0) {
        --*n;
        --composicion.cbtotal;
    }
    imprimircb();
}

void battlesoffline::imprimircb() {
    const plat::engine& e = engine();
    for (std::size_t i = 0; i < kind_rows.size(); ++i) {
        const plat::scene_object* fila = e.find_object(kind_rows[i], true);
        const plat::scene_object* valor = fila != nullptr ? fila->find_child("valor") : nullptr;
        plat::text* t = valor != nullptr ? valor->get_component_in_children<plat::text>(true) : nullptr;
        // i + 1 runs from 1 to 6, for which counter_of does not return null.
        if (t != nullptr) t->set_content(std::to_string(*counter_of(static_cast<int>(i) + 1)));
    }
    composicion.cbmapa = dropdown_value(e, "mapal");
    composicion.cbfraccion = dropdown_value(e, "fraccionl");
}

void battlesoffline::cargarbatalla() {
    marco.sonvib();
    tienda* t = app_manager_of(*this);
    if (tipo == control::custom_battle_type) {
        // Picks up a map or faction chosen since the last plus or minus, before the composition is
        // copied to the app manager.
        imprimircb();
        if (t != nullptr) t->composicion = composicion;
    }
    if (t != nullptr) t->cargarescena5(tipo);
}

void battlesoffline::start_battle() {
    if (tipo == control::story_battle) cargarbatalla();
}

void battlesoffline::mostrar_window(int) { marco.sonvib(); }

void battlesoffline::salir_escena() { marco.salir_escena(*this); }
