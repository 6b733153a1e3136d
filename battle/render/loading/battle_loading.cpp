#include "battle/control/camera/camara.h"
#include "battle/render/loading/battle_loads.h"
#include "battle/render/loading/hud_pieces.h"
#include "battle/render/loading/loading_rules.h"
#include "battle/render/loading/map_obstacles.h"
#include "battle/render/loading/limits_line.h"
#include "battle/sim/battle_setup.h"
#include "content/content_keys.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "store/preference_keys.h"

#include <array>
#include <exception>
#include <string>

namespace {

// The terrain of the map, instantiated: without it there is no battle.
plat::task<> load_terrain(soldados& b, battle_drawing& d) {
    const loading_rules::map_terrain suelo = loading_rules::terrain_of(b.mapa);
    auto load = require_for_battle<plat::object_template>(
        b.engine(), d, content::terrain_key(suelo.suelo), "the terrain of map " + std::to_string(b.mapa));
    const std::shared_ptr<plat::object_template> plantilla = co_await load;
    plat::scene_object& terreno = b.engine().instantiate(plantilla->root());
    auto* componente = terreno.get_component_in_children<plat::terrain>(true);
    if (!componente) {
        b.engine().destroy(terreno);
        throw load_error("the terrain of map " + std::to_string(b.mapa) + " holds no terrain");
    }
    d.terrenob = terreno;
    d.terreno = *componente;
    componente->lightmap_index = suelo.lightmap;
    if (b.modocuatro) {
        terreno.transform().set_position(terreno.transform().position() + plat::vec3(300.0f, 0.0f, 300.0f));
    }
    componente->collect_detail_patches = true;
}

void allocate_records(soldados& b, battle_drawing& d) {
    if (b.Playerss == 4) b.tipointro1 = b.tipointro2 = 0;
    d.divisiones.assign(static_cast<std::size_t>(b.Playerss * soldados::cantidaddivisiones), {});
    d.decoded.clear();
    if (b.Playerss != 2) return;
    plat::engine& e = b.engine();
    for (const char* pieza : {"image10", "image11", "vsmar1", "vsmar2"}) hud_pieces::hide(e, d, pieza);
}

void take_the_camera(soldados& b) {
    plat::engine& e = b.engine();
    b.tiempoinicio = e.time().real_time_since_startup();
    b.real_clock = [&e] { return e.time().real_time_since_startup(); };
    plat::camera* principal = plat::camera::main(e);
    b.playero = principal ? principal->object().get_component<camara>() : nullptr;
    if (!b.playero) {
        plat::log_warning("battle loading: the main camera has no battle camera");
        return;
    }
    if (b.modocuatro) b.playero->tamanomapa = 1200;
}

// A battle starts with the win streak set aside; the end of the battle restores or raises it.
void set_streaks_aside(soldados& b) {
    const bool contra_maquina = b.playero && b.playero->jugar && !b.playero->jugar2;
    b.loaded_against_machine = contra_maquina;
    if (!b.prefs) return;
    plat::prefs_store& p = *b.prefs;
    if (!b.modocustom) {
        pref::write(p, pref::vicaux, pref::read(p, pref::vic));
        pref::write(p, pref::vic, 0);
    }
    if (!contra_maquina) {
        if (b.playero) b.playero->partidaonline = true;
    } else {
        b.vic1 = pref::read(p, pref::vicaux);
        b.vic2 = pref::read(p, pref::vicm);
        if (!b.modocustom) {
            pref::write(p, pref::vicauxm, pref::read(p, pref::vicm));
            pref::write(p, pref::vicm, 0);
        }
    }
    p.save();
}

struct hud_place {
    const char* name;
    float scale_divisor;
    bool placed;
    plat::vec2 at;
    bool hidden;
};

constexpr std::array<hud_place, 14> hud_layout = {{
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
    {"branking", 1.2f, true, {-710, 125}, true},
    {"bestadistica", 1.2f, true, {-450, 125}, true},
    {"bdialogo", 1.2f, true, {-190, 125}, true},
}};

void lay_out_hud(soldados& b, battle_drawing& d) {
    plat::engine& e = b.engine();
    b.auxpm = static_cast<float>(plat::screen::width()) / 1500.0f;
    b.auxpm2 = static_cast<float>(plat::screen::height()) / 1000.0f;
    for (const hud_place& h : hud_layout) {
        const plat::vec2 at = h.at * b.auxpm;
        hud_pieces::lay_out(e, d, h.name, b.auxpm / h.scale_divisor, h.placed ? &at : nullptr);
        if (h.hidden) hud_pieces::hide(e, d, h.name);
    }
    if (b.prefs) {
        pref::write(*b.prefs, pref::veces, pref::read(*b.prefs, pref::veces) + 1);
        b.prefs->save();
    }
    hud_pieces::hide(e, d, "salirbueno");
    if (plat::scene_object* cuadro = hud_pieces::find(e, d, "bhacercuadro")) {
        if (plat::scene_object* cerrar = cuadro->find_child("Iconclose")) cerrar->set_active(false);
    }
}

void settle_sizes(soldados& b) {
    b.sizepor.assign(static_cast<std::size_t>(b.Playerss), 0);
    for (int p = 0; p < b.Playerss; ++p) b.sizepor[p] = loading_rules::sizepor_of(b.Sizes[p]);
}

void show_hud_numbers(soldados& b, battle_drawing& d) {
    plat::engine& e = b.engine();
    const int mostrados = b.Playerss == 4 ? 4 : 2;
    for (int p = 0; p < mostrados; ++p) {
        const std::string n = std::to_string(p + 1);
        hud_pieces::show_text(e, d, "vidsold" + n, "100");
        hud_pieces::show_text(e, d, "vidsold" + n + "a", std::to_string(b.Sizes[p]));
    }
}

plat::task<> load_steps(soldados& b) {
    battle_drawing& d = b.drawing();
    b.hechorungame = true;
    auto terreno = load_terrain(b, d);
    co_await terreno;
    allocate_records(b, d);
    take_the_camera(b);
    set_streaks_aside(b);
    lay_out_hud(b, d);
    auto limites = draw_limits_line(b, d);
    co_await limites;
    const std::array<const std::string*, 4> ejercitos = {&b.ejercito1, &b.ejercito2, &b.ejercito3,
                                                         &b.ejercito4};
    for (int p = 0; p < b.Playerss; ++p) {
        auto decode = b.crearejercitodivision(*ejercitos[static_cast<std::size_t>(p)], p);
        co_await decode;
    }
    sim::preparar_batalla(b, b.Playerss, d.decoded, b.listasoldado);
    settle_sizes(b);
    show_hud_numbers(b, d);
    d.soldiers.assign(static_cast<std::size_t>(b.playersize), {});
    enter_map_obstacles(b, d);
    // Deployment seeds the battle's generator with 115 first: nothing drew from it since.
    sim::desplegar_batalla(b);
    hud_pieces::hide(b.engine(), d, "division");
    const loading_rules::map_terrain suelo = loading_rules::terrain_of(b.mapa);
    d.pisada = b.engine().content().builtin<plat::audio_clip>(content::sound_name(suelo.pisada));
    b.todocargado = true;
    if (!b.partidaonline) b.finrungamef();
}

plat::task<> load_battle(soldados& b) {
    std::string failure;
    try {
        auto steps = load_steps(b);
        co_await steps;
    } catch (const load_error& e) {
        failure = e.what();
    } catch (const std::exception& e) {
        failure = std::string("battle loading failed: ") + e.what();
    }
    if (failure.empty()) co_return;
    b.load_failure = failure;
    plat::log_error("the battle does not start: " + failure);
}

}  // namespace

void soldados::rungame() { start_task(load_battle(*this)); }
