#include "battle/render/crowd/frame_walk.h"
#include "battle/render/loading/battle_loads.h"
#include "battle/render/loading/hud_pieces.h"
#include "battle/render/loading/loading_rules.h"
#include "battle/render/loading/map_obstacles.h"
#include "battle/render/loading/limits_line.h"
#include "battle/sim/battle_setup.h"
#include "content/content_keys.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"

#include <array>
#include <exception>
#include <string>

namespace {

// The terrain of the map, instantiated: without it there is no battle.
plat::task<> load_terrain(battle_drawing& d) {
    const int mapa = d.session.mapa;
    const loading_rules::map_terrain suelo = loading_rules::terrain_of(mapa);
    auto load = require_for_battle<plat::object_template>(
        d.engine(), d, content::terrain_key(suelo.suelo), "the terrain of map " + std::to_string(mapa));
    const std::shared_ptr<plat::object_template> plantilla = co_await load;
    plat::scene_object& terreno = d.engine().instantiate(plantilla->root());
    auto* componente = terreno.get_component_in_children<plat::terrain>(true);
    // The instance is already in the scene here, so it is destroyed before the throw; otherwise a
    // battle that does not start would leave it standing.
    if (!componente) {
        d.engine().destroy(terreno);
        throw load_error("the terrain of map " + std::to_string(mapa) + " holds no terrain");
    }
    d.terrenob = terreno;
    d.terreno = *componente;
    componente->lightmap_index = suelo.lightmap;
    if (d.session.modocuatro) {
        terreno.transform().set_position(terreno.transform().position() + plat::vec3(300.0f, 0.0f, 300.0f));
    }
    componente->collect_detail_patches = true;
}

// Must run before the armies are decoded: crearejercitodivision takes each division's index from
// decoded.size() and writes to divisiones at that index without growing it.
void allocate_records(battle_drawing& d) {
    const int jugadores = d.session.Playerss;
    if (jugadores == 4) d.b.tipointro1 = d.b.tipointro2 = 0;
    d.divisiones.assign(static_cast<std::size_t>(jugadores * soldados::cantidaddivisiones), {});
    d.decoded.clear();
    // The names below include image10 and image11, the faction icons of the third and fourth
    // player slots, which a two-player battle does not fill.
    if (jugadores != 2) return;
    plat::engine& e = d.engine();
    for (const char* pieza : {"image10", "image11", "vsmar1", "vsmar2"}) hud_pieces::hide(e, d, pieza);
}

// One HUD piece's layout. `at` is in units of a 1500-wide screen and counts only when `placed` is
// true; otherwise the piece keeps the scene's position and is just scaled. scale_divisor shrinks a
// piece against the common scale.
struct hud_place {
    const char* name;
    float scale_divisor;
    bool placed;
    plat::vec2 at;
    bool hidden;
};

// The results' buttons are laid out once, with the scene: they keep their row beside the
// exit whatever the screen. Loading only hides them.
constexpr std::array<hud_place, 11> hud_layout = {{
    {"infointro", 1.0f, false, {}, true},
    {"barras", 1.4f, false, {}, false},
    {"cuadroicono", 1.0f, false, {}, false},
    {"volumen", 1.0f, true, {72, 180}, true},
    {"vibrar", 1.0f, true, {72, 280}, true},
    {"bconfig", 1.0f, true, {-60, 150}, true},
    {"imagenfmenu", 1.0f, true, {72, 60}, true},
    {"bocultarbarra", 1.0f, true, {-60, 60}, true},
    {"mostrarbarra", 1.0f, true, {-60, 60}, true},
    {"bhacercuadro", 1.0f, true, {-140, 105}, true},
    {"salirpanel", 1.0f, false, {}, false},
}};
constexpr std::array<const char*, 3> results_buttons = {"branking", "bestadistica", "bdialogo"};

// Sets auxpm, which the division markers also use for scale and position, so it has to come before
// decoding. On a 750-wide screen auxpm is 0.5: "volumen" goes to (36, 90) at scale 0.5, and
// "barras" gets 0.5 / 1.4, about 0.36.
void lay_out_hud(battle_drawing& d) {
    plat::engine& e = d.engine();
    d.auxpm = static_cast<float>(plat::screen::width()) / 1500.0f;
    d.auxpm2 = static_cast<float>(plat::screen::height()) / 1000.0f;
    for (const hud_place& h : hud_layout) {
        const plat::vec2 at = h.at * d.auxpm;
        hud_pieces::lay_out(e, d, h.name, d.auxpm / h.scale_divisor, h.placed ? &at : nullptr);
        if (h.hidden) hud_pieces::hide(e, d, h.name);
    }
    for (const char* boton : results_buttons) hud_pieces::hide(e, d, boton);
    hud_pieces::hide(e, d, "salirbueno");
    if (plat::scene_object* cuadro = hud_pieces::find(e, d, "bhacercuadro")) {
        if (plat::scene_object* cerrar = cuadro->find_child("Iconclose")) cerrar->set_active(false);
    }
}

// Reads Playerss and Sizes from the simulation, not the session, so it follows preparar_batalla.
void settle_sizes(battle_drawing& d) {
    const soldados& b = d.b;
    d.sizepor.assign(static_cast<std::size_t>(b.Playerss), 0);
    for (int p = 0; p < b.Playerss; ++p) d.sizepor[p] = loading_rules::sizepor_of(b.Sizes[p]);
}

// Player p's pieces are numbered from 1: for p = 0, "vidsold1" shows 100 and "vidsold1a" the
// army's size. Any player count other than 4 fills two pairs.
void show_hud_numbers(battle_drawing& d) {
    plat::engine& e = d.engine();
    const int mostrados = d.b.Playerss == 4 ? 4 : 2;
    for (int p = 0; p < mostrados; ++p) {
        const std::string n = std::to_string(p + 1);
        hud_pieces::show_text(e, d, "vidsold" + n, "100");
        hud_pieces::show_text(e, d, "vidsold" + n + "a", std::to_string(d.b.Sizes[p]));
    }
}

// The drawing's records of every soldier, and the view the tick reads of them.
void allocate_soldier_drawing(battle_drawing& d) {
    // The simulation keeps a bare pointer into vistas, so whatever resizes or reassigns that
    // vector later must set b.vista.soldados again.
    const auto n = static_cast<std::size_t>(d.b.playersize);
    d.soldiers.assign(n, {});
    d.vistas.assign(n, {});
    d.b.vista.soldados = d.vistas.data();
}

// soldiers in the simulation and in the drawing share one index. Those whose fijo is null are
// passed over and keep their blank drawing record.
void place_deployed_soldiers(battle_drawing& d) {
    for (std::size_t i = 0; i < d.b.soldiers.size(); ++i) {
        const soldados::soldado& s = d.b.soldiers[i];
        if (s.variable.fijo != nullptr) crowd::place_deployed(d.b, s, d.soldiers[i]);
    }
}

plat::task<> load_steps(battle_drawing& d, std::array<std::string, 4> ejercitos) {
    soldados& b = d.b;
    d.hechorungame = true;
    auto terreno = load_terrain(d);
    co_await terreno;
    allocate_records(d);
    d.tiempoinicio = d.engine().time().real_time_since_startup();
    lay_out_hud(d);
    auto limites = draw_limits_line(d);
    co_await limites;
    if (d.armies_starting) d.armies_starting();
    // The bound of 4 keeps the index inside the array of army strings. Players are decoded one
    // after another because division indices run on from one player to the next.
    for (int p = 0; p < d.session.Playerss && p < 4; ++p) {
        auto decode = d.crearejercitodivision(ejercitos[static_cast<std::size_t>(p)], p);
        co_await decode;
    }
    sim::preparar_batalla(b, d.session.Playerss, d.decoded, b.listasoldado);
    settle_sizes(d);
    show_hud_numbers(d);
    allocate_soldier_drawing(d);
    enter_map_obstacles(d);
    // Deployment seeds the battle's generator with 115 first: nothing drew from it since.
    sim::desplegar_batalla(b);
    place_deployed_soldiers(d);
    // Hidden only now because the local player's markers are cloned from this piece while the
    // armies are decoded.
    hud_pieces::hide(d.engine(), d, "division");
    const loading_rules::map_terrain suelo = loading_rules::terrain_of(d.session.mapa);
    d.pisada = d.engine().content().builtin<plat::audio_clip>(content::sound_name(suelo.pisada));
    d.todocargado = true;
}

// An empty `failure` means success. A load_error already names what could not be loaded and is
// kept as it is; other exceptions get a prefix saying that loading failed.
plat::task<> load_battle(battle_drawing& d, std::array<std::string, 4> ejercitos) {
    std::string failure;
    try {
        auto steps = load_steps(d, std::move(ejercitos));
        co_await steps;
    } catch (const load_error& e) {
        failure = e.what();
    } catch (const std::exception& e) {
        failure = std::string("battle loading failed: ") + e.what();
    }
    if (failure.empty()) co_return;
    d.load_failure = failure;
    plat::log_error("the battle does not start: " + failure);
}

}  // namespace

// The strings are moved into the coroutine's own parameters, so they outlive this call, which does
// not wait for the loading to finish.
void battle_drawing::rungame(std::array<std::string, 4> ejercitos) {
    start_task(load_battle(*this, std::move(ejercitos)));
}
