// What the player's touches cost at 8,400 soldiers: a pick under a low camera among the
// soldiers drawn near it, a pick on empty ground far from a high camera (the widest ring
// search), and one frame of an order drag for the whole army (its destination and the
// preview indicator of each of its 3 367 soldiers).
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/control/camera/battle_camera_setup.h"
#include "battle/control/camera/camara.h"
#include "battle/control/camera/world_vectors.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/render/battle_drawing.h"
#include "battle/session/battle_session.h"
#include "battle/sim/battle_harness.h"
#include "battle_8400.h"
#include "platform/core/headless_runner.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/terrain/terrain.h"

namespace {

using bench_battle::battle_8400;
using vec3 = sim::vec3;

// Touches within this distance of the camera's centre are near, as the frame step lists them.
constexpr float near_distance = 25.0f;

// The battle drawn where it stands, under the main camera on a flat field.
struct touched_battle {
    sim::battle_harness h{battle_8400()};
    battle_session sesion;
    battle_drawing dibujo{h.batalla(), sesion};
    control::battle_flow flujo{h.batalla(), dibujo, sesion};
    plat::headless_runner runner;
    plat::input toques;
    plat::camera* cam = nullptr;
    camara* c = nullptr;

    explicit touched_battle(plat::vec3 camara_en, float pitch) {
        soldados& b = h.batalla();
        draw_where_they_stand(b);
        plat::engine& e = runner.engine();
        auto& terreno = e.create_object("terreno").add_component<plat::terrain>();
        terreno.set_size(600.0f, 600.0f);
        plat::scene_object& o = e.create_object("Main Camera");
        o.transform().set_position(camara_en);
        o.transform().set_rotation(plat::euler_degrees({pitch, 0.0f, 0.0f}));
        cam = &o.add_component<plat::camera>();
        cam->is_main = true;
        c = &o.add_component<camara>();
        control::ready_offline_camera(*c, flujo, {&toques, &terreno, nullptr});
        control::start_controls(*c);
        dibujo.poscamara = control::to_sim(camara_en);
        const plat::vec3 centro = camara_en + cam->transform().forward() * (c->posyc * 0.5f);
        for (int i = 0; i < static_cast<int>(b.soldiers.size()); ++i) {
            if (glm::distance(control::to_plat(dibujo.soldiers[i].posicionesimp), centro) < near_distance) {
                dibujo.soldadoscerca.push_back(i);
            }
        }
    }

    // Every soldier drawn near, where the simulation has it, and every division with the
    // flow's records, as loading leaves them.
    void draw_where_they_stand(soldados& b) {
        dibujo.soldiers.assign(b.soldiers.size(), {});
        dibujo.vistas.assign(b.soldiers.size(), {});
        for (std::size_t i = 0; i < b.soldiers.size(); ++i) {
            dibujo.soldiers[i].posicionesimp = b.soldiers[i].posicionesimpbuena;
            dibujo.vistas[i].cerca = true;
        }
        b.vista.soldados = dibujo.vistas.data();
        dibujo.divisiones.resize(b.divisioneslista.size());
        flujo.marcadores.assign(b.divisioneslista.size(), {});
        flujo.ordenes.assign(b.divisioneslista.size(), 0);
        sesion.Playerss = b.Playerss;
    }
};

void BM_pick_among_the_near_soldiers(benchmark::State& state) {
    touched_battle t({300.0f, 8.0f, 150.0f}, 20.0f);
    soldados& b = t.h.batalla();
    const vec3 soldado = t.dibujo.soldiers[b.divisioneslista[4].soldado].posicionesimp;
    const plat::vec3 pantalla = t.cam->world_to_screen_point(control::to_plat(soldado + vec3{0, 1, 0}));
    int hallado = -1;
    for (auto _ : state) {
        hallado = t.flujo.tocar(soldado, {pantalla.x, pantalla.y, 0.0f}, 0);
        benchmark::DoNotOptimize(hallado);
    }
    state.counters["near"] = static_cast<double>(t.dibujo.soldadoscerca.size());
    state.counters["found"] = hallado >= 0 ? 1 : 0;
}

void BM_pick_on_far_empty_ground(benchmark::State& state) {
    touched_battle t({300.0f, 40.0f, 20.0f}, 30.0f);
    const vec3 suelo{300.0f, 0.0f, 480.0f};
    for (auto _ : state) benchmark::DoNotOptimize(t.flujo.tocar(suelo, {640.0f, 500.0f, 0.0f}, 0));
    state.counters["rings"] = static_cast<double>(sim::distance(t.dibujo.poscamara, suelo)) / 9.0;
}

void BM_drag_frame_for_the_whole_army(benchmark::State& state) {
    touched_battle t({300.0f, 30.0f, 120.0f}, 30.0f);
    soldados& b = t.h.batalla();
    for (int d = 0; d < static_cast<int>(b.divisioneslista.size()); ++d) {
        if (b.divisioneslista[d].player == 0 && b.divisioneslista[d].soldados > 0) t.flujo.seleccionar(b.divisioneslista[d].soldado);
    }
    t.c->touchi.position = {700.0f, 300.0f};
    t.c->imposition = {700.0f, 300.0f, 0.0f};
    t.c->isZooming = true;
    t.c->auxtocado = -1;
    for (auto _ : state) t.c->update_destination();
    int indicadores = 0;
    for (const int d : t.flujo.amigosseleccionados) indicadores += static_cast<int>(t.dibujo.divisiones[d].puntosl.size());
    state.counters["indicators"] = indicadores;
}

BENCHMARK(BM_pick_among_the_near_soldiers)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_pick_on_far_empty_ground)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_drag_frame_for_the_whole_army)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
