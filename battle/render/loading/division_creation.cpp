/*
 * Turns one player's army string into divisions. Each accepted record gets a division_context that
 * the steps fill in turn: placement, model, materials, marker, flag and baked set. Its simulation
 * half is then appended to `decoded` and its drawing half moved into `divisiones` at the same
 * index. Models and materials are cached in the battle_drawing, so later divisions reuse them. A
 * troop model that fails to load throws and ends the loading, while a missing team material just
 * leaves its settings empty.
 */
#include "battle/render/loading/division_creation.h"

#include "battle/sim/army_divisions.h"

#include "battle/render/loading/battle_loads.h"
#include "battle/render/loading/hud_pieces.h"
#include "battle/sim/battle_setup.h"
#include "battle/render/loading/team_material.h"
#include "battle/sim/battle_harness.h"
#include "content/content_keys.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

#include <array>
#include <string>

namespace {

// What differs between the four player slots.
struct slot_fields {
    std::string listasoldados::tiposoldado::*modelo;  // the model when `sintexturas`
    // These are pointers to members: each picks a column of the catalogue row, so
    // `c.row.*slot.material` reads materialazul for player 0 and materialrojo for player 1.
    std::string listasoldados::tiposoldado::*material;
    std::string listasoldados::tiposoldado::*material_segundo;
    plat::task<> (*metertextura)(const listasoldados::tiposoldado&, plat::scene_object&);
    std::string_view icono;  // the faction icon's object
};

using fila = listasoldados::tiposoldado;
// Indexed by player number, so the order of the rows is the order of the slots and a player must
// be 0 to 3.
const std::array<slot_fields, 4> slots = {{
    {&fila::modelo, &fila::materialazul, &fila::materialazul2, metertextura, "image9"},
    {&fila::modelo2, &fila::materialrojo, &fila::materialrojo2, metertextura2, "image8"},
    {&fila::modelo3, &fila::materialverde, &fila::materialverde2, metertextura3, "image10"},
    {&fila::modelo4, &fila::materialvioleta, &fila::materialvioleta2, metertextura4, "image11"},
}};

// The faction is recorded even when the scene has no icon to show it.
void show_king_faction(division_context& c) {
    c.d.fraccionrival[static_cast<std::size_t>(c.player)] = c.row.fraccion;
    plat::scene_object* icono = hud_pieces::find(c.e, c.d, slots[c.player].icono);
    if (!icono) return;
    if (auto* img = icono->get_component<plat::image>()) {
        img->set_sprite(c.e.content().builtin<plat::sprite>(content::clan_sprite_name(c.row.fraccion)));
    }
}

// The cached model of the record's "T-F-slot", or a new instance loaded, coloured for the
// slot and cached. A model that cannot be loaded stops the loading.
plat::task<plat::handle<plat::scene_object>> model_of(division_context& c) {
    // Type 3 of faction 2 for player 1 gives "3-2-1". The player is part of the key because model
    // or colouring differs by slot.
    const std::string clave = std::to_string(c.row.tipo) + "-" + std::to_string(c.row.fraccion) +
                              "-" + std::to_string(c.player);
    // The handle is tested as well as the key: an entry whose handle is empty is loaded again and
    // overwritten below.
    if (const auto cached = c.d.objetos.find(clave); cached != c.d.objetos.end() && cached->second) {
        co_return cached->second;
    }
    const slot_fields& slot = slots[c.player];
    // A `sintexturas` row names a separate model for each slot and is not coloured here; other
    // rows share one model, which the slot's metertextura then colours.
    const std::string& modelo = c.row.sintexturas ? c.row.*slot.modelo : c.row.modelo;
    auto load = require_for_battle<plat::object_template>(
        c.e, c.d, content::model_key(modelo), "the troop model \"" + modelo + "\"");
    const std::shared_ptr<plat::object_template> plantilla = co_await load;
    plat::scene_object& modelo3d = c.e.instantiate(plantilla->root());
    modelo3d.set_active(false);
    const plat::handle<plat::scene_object> hecho(modelo3d);
    if (!c.row.sintexturas) {
        auto colour = slot.metertextura(c.row, modelo3d);
        co_await colour;
    }
    // Cached only after colouring, so an exception on the way leaves no half-made model to be
    // reused.
    c.d.objetos[clave] = hecho;
    co_return hecho;
}

// A team or second material by its catalogue name, loaded once a battle.
plat::task<std::shared_ptr<plat::material>> cached_material(division_context& c, std::string name) {
    // materialesnombre and materiales are parallel: entry i of one belongs to entry i of the
    // other, so both must grow together.
    for (std::size_t i = 0; i < c.d.materialesnombre.size(); ++i) {
        if (c.d.materialesnombre[i] == name) co_return c.d.materiales[i];
    }
    auto load = load_for_battle<plat::material>(c.e, c.d, content::material_key(name));
    const loaded<plat::material> cargado = co_await load;
    // A failed load is stored too, as a null material: later requests for that name get null
    // without loading again.
    c.d.materiales.push_back(cargado.asset);
    c.d.materialesnombre.push_back(name);
    co_return cargado.asset;
}

// A null material gives no settings at all, rather than settings with an empty material.
std::optional<plat::render_params> settings_of(const std::shared_ptr<plat::material>& m, int layer) {
    if (!m) return std::nullopt;
    plat::render_params rp;
    rp.material = m;
    rp.layer = layer;
    return rp;
}

// The render layer given to rplejos, the settings of materiallejos; rp uses layer 0.
constexpr int capa_lejos = 10;

plat::task<> take_team_materials(division_context& c) {
    division_drawing& dib = c.dibujo;
    dib.materialauxiliar = c.row.materialauxiliar;
    // Rows with `sintexturas` stop here: their materials and render settings stay as the blank
    // record has them.
    if (c.row.sintexturas) co_return;
    const slot_fields& slot = slots[c.player];
    auto primero = cached_material(c, c.row.*slot.material);
    dib.material = co_await primero;
    // The first material stands in for the far one when the row names no second material.
    dib.materiallejos = dib.material;
    if (const std::string& segundo = c.row.*slot.material_segundo; !segundo.empty()) {
        auto otro = cached_material(c, segundo);
        dib.materiallejos = co_await otro;
    }
    if (dib.materialauxiliar && !c.row.material2.empty()) {
        auto montura = cached_material(c, c.row.material2);
        dib.material2 = co_await montura;
        dib.rp2 = settings_of(dib.material2, 0);
        dib.rp2lejos = settings_of(dib.material2, 0);
    }
    dib.rp = settings_of(dib.material, 0);
    dib.rplejos = settings_of(dib.materiallejos, capa_lejos);
}

// Player 1 has its own soldier multiplier, multcant2; all other slots use multcant.
sim::division_inicial division_of(const division_context& c, const listasoldados& catalogo) {
    const float factor = c.player == 1 ? c.b.multcant2 : c.b.multcant;
    const sim::vec3 punto = sim::placement_point(c.player, c.rec.celda_a, c.rec.celda_b, c.d.session.Playerss,
                                                 c.d.session.partidaonline);
    return sim::division_of_record(c.rec, c.player, catalogo, factor, punto);
}

// Every division's model stands still: near soldiers get copies that the frame step plays.
void still_model(plat::scene_object& objeto) {
    if (auto* anim = objeto.get_component_in_children<plat::animator>(true)) {
        anim->set_speed(0.0f);
        anim->stop();
    }
    if (auto* skin = objeto.get_component_in_children<plat::skinned_mesh_renderer>(true)) {
        if (skin->shared_mesh()) skin->shared_mesh()->upload(true);
    }
}

// Expects c.inicial to be filled already, since the flag reads its point and type, and the marker
// its soldier count. The order lines and marker are made for the local player's divisions alone.
plat::task<> make_division(division_context& c) {
    if (c.rec.rey) show_king_faction(c);
    auto modelo = model_of(c);
    c.dibujo.objeto = co_await modelo;
    auto materiales = take_team_materials(c);
    co_await materiales;
    if (c.player == c.d.session.playerid) {
        auto marcador = make_marker(c);
        co_await marcador;
    }
    auto bandera = make_flag(c);
    co_await bandera;
    c.dibujo.sombra = c.d.sombramesh;
    auto horneado = make_bake_set(c);
    co_await horneado;
    if (plat::scene_object* objeto = c.dibujo.objeto.get()) still_model(*objeto);
}

}  // namespace

// A player outside the session or a missing catalogue adds no divisions and raises no error.
plat::task<> battle_drawing::crearejercitodivision(std::string ejercitotxt, int player) {
    const listasoldados* catalogo = b.listasoldado;
    if (player < 0 || player >= session.Playerss || catalogo == nullptr) co_return;
    const std::vector<sim::army_record> registros = sim::read_army(ejercitotxt, player, *catalogo);
    for (std::size_t k = 0; k < registros.size(); ++k) {
        const sim::army_record& rec = registros[k];
        // indice runs on across players while en_cadena restarts: if player 0 has 3 divisions,
        // player 1's king gets indice 3 and en_cadena 0. The steps hold `c` by reference, so each
        // must be awaited before this loop turn ends.
        division_context c{b, *this, engine(), rec, catalogo->devolver_soldado(rec.tipo, rec.fraccion),
                           player, static_cast<int>(decoded.size()), static_cast<int>(k), {}, {}};
        c.inicial = division_of(c, *catalogo);
        auto hecha = make_division(c);
        co_await hecha;
        // Appended only once the division is complete. Until then decoded.size() equals c.indice,
        // so two of these calls must not overlap, or both would take the same index.
        decoded.push_back(c.inicial);
        divisiones[static_cast<std::size_t>(c.indice)] = std::move(c.dibujo);
    }
}
