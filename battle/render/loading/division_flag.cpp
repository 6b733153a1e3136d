/*
 * Builds the flag that floats over a division: a copy of the shared flag object with its cloth
 * texture, pole, life bar and, for some troops, a pennant. make_flag drives the steps and puts the
 * results into the division's drawing record. A missing template or failed load skips its part and
 * does not stop the battle. Objects are held by handle and looked up again after an await, because
 * they may be gone by then.
 */
#include "battle/render/loading/battle_loads.h"
#include "battle/render/loading/division_creation.h"
#include "content/content_keys.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

#include <array>
#include <string>

namespace {

// Indexed by player number, in the same slot order as the team colours.
constexpr std::array<std::string_view, 4> life_bar_materials = {
    "Materials/vidaazul", "Materials/vidaroja", "Materials/vidaverde", "Materials/vidavioleta"};

// Gives null when the load fails, so callers must test the result.
plat::task<std::shared_ptr<plat::texture>> texture(division_context& c, std::string key) {
    auto load = load_for_battle<plat::texture>(c.e, c.d, std::move(key));
    const loaded<plat::texture> cargada = co_await load;
    co_return cargada.asset;
}

// Loads `key`; a failed load leaves `into` as it was.
plat::task<> keep_texture(division_context& c, std::string key, std::shared_ptr<plat::texture>& into) {
    auto load = texture(c, std::move(key));
    std::shared_ptr<plat::texture> t = co_await load;
    if (t) into = std::move(t);
}

// Until the frame step carries them with the division, flags stand on its placement point.
void stand_on_point(const division_context& c, plat::scene_object& o) {
    // Without a terrain the flag stands at height 0.
    const plat::terrain* t = c.d.terreno.get();
    const float suelo = t ? t->height_at(c.inicial.punto.x, c.inicial.punto.z) : 0.0f;
    o.transform().set_position({c.inicial.punto.x, suelo, c.inicial.punto.z});
}

void put_main_texture(plat::scene_object* part, const std::shared_ptr<plat::texture>& t) {
    if (!part || !t) return;
    if (auto* r = part->get_component<plat::renderer>()) {
        if (plat::material* own = r->material(0)) own->set_main_texture(t);
    }
}

// The king is told by `rey`, not by its type, and that test comes before the archer and wizard
// one.
std::string_view pole_of(const division_context& c) {
    const int tipo = c.rec.tipo;
    if (c.rec.rey || tipo >= sim::troop::dragon) return "flagpole_02";
    if (sim::is_archer_or_wizard(tipo)) return "flagpole_03";
    return "flagpole_01";
}

// Ordinary troops below the dragon type carry a pennant, wizards excepted.
bool carries_pennant(const division_context& c) {
    return !c.rec.rey && c.rec.tipo != sim::troop::wizards && c.rec.tipo < sim::troop::dragon;
}

plat::task<> make_pennant(division_context& c) {
    if (!c.d.banderamarca2) co_return;
    plat::scene_object& pennant = c.e.instantiate(c.d.banderamarca2->root());
    stand_on_point(c, pennant);
    c.dibujo.banderanueva = pennant;
    // Types below archers use pennant drawing 1, and the other carriers drawing 2.
    const int dibujo = c.rec.tipo < sim::troop::archers ? 1 : 2;
    auto load = texture(c, content::pennant_key(c.player, dibujo));
    const std::shared_ptr<plat::texture> t = co_await load;
    if (plat::scene_object* pennant = c.dibujo.banderanueva.get()) {
        put_main_texture(pennant->find_child("bandera"), t);
    }
}

plat::task<> colour_life_bar(division_context& c) {
    const std::string key = content::material_key(life_bar_materials[c.player]);
    auto load = load_for_battle<plat::material>(c.e, c.d, key);
    const loaded<plat::material> cargado = co_await load;
    plat::scene_object* barra = c.dibujo.barravida.get();
    if (!barra || !cargado.asset) co_return;
    if (auto* r = barra->get_component<plat::renderer>()) r->set_shared_material(cargado.asset, 0);
}

}  // namespace

// Needs c.inicial for the point and the type. Without the flag template the division gets no flag,
// and none of the textures below are loaded.
plat::task<> make_flag(division_context& c) {
    const std::string_view color = content::team_letters[c.player];
    if (!c.d.banderamarca) co_return;
    division_drawing& dib = c.dibujo;
    plat::scene_object& bandera = c.e.instantiate(c.d.banderamarca->root());
    stand_on_point(c, bandera);
    dib.bandera = bandera;
    auto tex = keep_texture(c, content::flag_key(c.tipo(), color), dib.tex);
    co_await tex;
    // The king's texture is loaded over the one for its type, so if the king's fails, dib.tex
    // still holds the other.
    if (c.rec.rey) {
        auto rey = keep_texture(c, content::king_flag_key(color), dib.tex);
        co_await rey;
    }
    if (!dib.bandera) co_return;
    dib.bandera2 = dib.bandera->find_child("bandera");
    if (carries_pennant(c)) {
        auto pennant = make_pennant(c);
        co_await pennant;
    }
    // Fetched afresh because make_pennant may have waited for a load in between.
    plat::scene_object* flag = dib.bandera.get();
    if (!flag) co_return;
    if (plat::scene_object* pole = flag->find_child(pole_of(c))) pole->set_active(true);
    dib.barravida = flag->find_child("barravida");
    auto life = colour_life_bar(c);
    co_await life;
    // The renderer is kept in dib.rende. Only dib.tex goes on the cloth here; tex2 and tex3 below
    // are just stored in the record.
    if (plat::scene_object* tela = dib.bandera2.get()) {
        dib.rende = tela->get_component<plat::renderer>();
        put_main_texture(tela, dib.tex);
    }
    // Unlike dib.tex, the king has no fallback here: a failed load leaves tex2 as it was, and the
    // same goes for tex3.
    auto tex2 = keep_texture(c, c.rec.rey ? content::king_flag_key("s") : content::flag_key(c.rec.tipo, "s"),
                             dib.tex2);
    co_await tex2;
    auto tex3 = keep_texture(c, c.rec.rey ? content::king_flag_key("n") : content::flag_key(c.rec.tipo, "n"),
                             dib.tex3);
    co_await tex3;
}
