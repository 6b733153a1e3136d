#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "app/army/controldivision.h"
#include "app/army/division_preview.h"
#include "app/army/pantallaarmy.h"
#include "battle/sim/army_reader.h"
#include "menu_rig.h"
#include "platform/render/camera.h"
#include "platform/terrain/terrain.h"
#include "profile/preference_keys.h"

namespace menu_test {

// The main menu with its ARMY section open on the built army map, the help closed.
struct army_rig : menu_rig {
    bool open_army() {
        load("tessavar");
        if (!through_start_up() || !ui.tap("customize")) return false;
        if (!run_until([this] { return menu().inicializado && !menu().construyendo; })) return false;
        if (shown("ayuda1")) ui.tap("ayuda1/cerrar");
        // The cover fades out over the map first.
        return run_until([this] { return !shown("entrada1"); });
    }
    pantallaarmy& map() { return *menu().pantallaarmyscript; }
    std::string stored() { return pref::read(prefs, pref::soldados); }
    std::vector<sim::army_record> stored_records() { return sim::read_army(stored(), 1, catalogo); }
    // The record of an army slot as the editor holds it.
    sim::army_record slot(int s) { return record_of(menu().listadosold[static_cast<std::size_t>(s)]); }
    plat::scene_object& division(int s) { return *plat::find_by_path(e(), "pantallaarmy/casilla" + std::to_string(s)); }
    // The screen point of a spot on the map's ground.
    plat::vec2 on_screen(plat::vec3 world) {
        world.y = menu().terreno->height_at(world.x, world.z);
        const plat::vec3 p = map().camera->world_to_screen_point(world);
        return {p.x, p.y};
    }
    // A quick touch at a screen point: down, one frame, up.
    void touch(plat::vec2 p) {
        input.inject_finger_down(1, p);
        frames(1);
        input.inject_finger_up(1, p);
        frames(3);
    }
    // Opens the soldier categories from the map, in the grouping asked, and the card list
    // of category `id`; waits until every card has its data.
    bool open_cards(bool factions, int id) {
        if (!shown("categoriasoldados") && !ui.tap("soldadosholder/botonsoldados")) return false;
        if (!ui.tap(factions ? "botonfracciones" : "botontipos")) return false;
        if (!ui.tap("mtipo" + std::to_string(id))) return false;
        frames(5);
        return shown("panel");
    }
    // Drags the card list sideways by `dx` pixels, slowly enough that it stops there,
    // bringing card `tipo` of `fraccion` to the middle of the screen.
    void scroll_to(int tipo, int fraccion) { scroll_to(catalogo.devolver_soldado(tipo, fraccion)); }
    void scroll_to(const listasoldados::tiposoldado& fila) {
        const controldivision& c = card(fila);
        const float dx = 390.0f - static_cast<float>(c.contador) * controldivision::anchura;
        plat::vec2 dedo{dx > 0.0f ? 300.0f : 1000.0f, 200.0f};
        input.inject_finger_down(2, dedo);
        frames(1);
        const int pasos = static_cast<int>(std::abs(dx) / 10.0f);
        for (int i = 0; i < pasos; ++i) {
            dedo.x += dx / static_cast<float>(pasos);
            input.inject_finger_move(2, dedo);
            frames(1);
        }
        frames(10);
        input.inject_finger_up(2, dedo);
        frames(30);
    }
    // The card of a row, and a part of it.
    std::string card_path(const listasoldados::tiposoldado& fila, const std::string& part) {
        return "mboton" + std::to_string(fila.posicion) + (part.empty() ? "" : "/" + part);
    }
    std::string card_path(int tipo, int fraccion, const std::string& part) {
        return card_path(catalogo.devolver_soldado(tipo, fraccion), part);
    }
    controldivision& card(const listasoldados::tiposoldado& fila) {
        return *plat::find_by_path(e(), card_path(fila, ""))->get_component<controldivision>();
    }
    controldivision& card(int tipo, int fraccion) { return card(catalogo.devolver_soldado(tipo, fraccion)); }
    // The editor's message boxes on screen.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        plat::scene_object* s = menu().ejercitoo.get();
        for (std::size_t i = 0; s != nullptr && i < s->child_count(); ++i) {
            if (s->child(i).name() == "infodivision" && s->child(i).active_self()) {
                out.push_back(s->child(i).get_component_in_children<plat::text>(true)->content());
            }
        }
        return out;
    }
};

}  // namespace menu_test
