// Cost of the crowd's frame: the frame step's walk over every soldier with its list upkeep
// and the bakes its lists ask for, per frame, in the thread's processor time, on loaded
// battles of about 1,000, 4,000, 8,400 and 13,400 soldiers in the middle of their fight
// (the computer commands every side), the camera over the fighting at heights 2, 15 and 40,
// resting or moving. Drawing goes to the recording backend. Reported: mean and 99th
// percentile per frame, draw calls and bakes per frame, bakes a second of game time, the
// baked meshes alive, and the soldiers visible and near. Offscreen: the wall time of a
// whole 1280 x 720 frame (frame step and GL drawing, the battle held still) at 4,000 and
// 8,400 soldiers. ORMGARD_BENCH_SMALL=1 loads a few dozen soldiers and measures a few frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/camera/battle_camera_setup.h"
#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/flow/battle_scene.h"
#include "battle/render/battle_drawing.h"
#include "battle/render/crowd/bake_set.h"
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/gl_backend.h"
#include "platform/render/graphics.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/recording_backend.h"
#include "profile/preference_keys.h"
#include "frame_timing.h"
#include "mirrored_army.h"
#include "timed_ticks.h"

namespace {

bool small_run() { return std::getenv("ORMGARD_BENCH_SMALL") != nullptr; }

using frame_timing::percentile;
using frame_timing::thread_cpu_ms;

constexpr double frame_seconds = 1.0 / 30.0;

// Drives the loaded battle in the manager's place, so the benchmarks can take its parts
// apart: the ticks in the fixed steps, their processor time summed apart, and the frame
// step each frame; either can be held still.
class crowd_driver final : public plat::component {
public:
    explicit crowd_driver(control::battle_manager& m) : m_(m) {}
    bool ticks = true;
    bool frames = true;
    double ticks_ms = 0.0;

    void frame_step() {
        m_.feed_the_frame();
        m_.dibujo.frame_step();
    }

protected:
    void fixed_update() override {
        if (!ticks) return;
        const double inicio = thread_cpu_ms();
        m_.step_battle();
        ticks_ms += thread_cpu_ms() - inicio;
    }
    void update() override {
        if (frames) frame_step();
    }

private:
    control::battle_manager& m_;
};

// A loaded battle of about `soldados` soldiers: two armies up to 4,000, four beyond,
// the default army and its generated opponents scaled to the size.
struct loaded_battle {
    plat::headless_runner runner;
    plat::prefs_store prefs;
    std::unique_ptr<listasoldados> catalogo;
    std::unique_ptr<plat::graphics> graphics;
    control::battle_manager* m = nullptr;
    soldados* b = nullptr;
    battle_drawing* d = nullptr;
    camara* c = nullptr;
    crowd_driver* driver = nullptr;

    plat::engine& e() { return runner.engine(); }
};

std::string small_army() { return "101587199112100300133200300"; }

// Soldiers of the default army and its opponents at factor 1.
constexpr float two_army_soldiers = 3190.0f;
constexpr float four_army_soldiers = 6380.0f;

std::unique_ptr<loaded_battle> load_battle(int soldados_buscados,
                                           std::unique_ptr<plat::render_backend> backend) {
    auto l = std::make_unique<loaded_battle>();
    content::register_content(l->e().content());
    l->catalogo = std::make_unique<listasoldados>();
    l->graphics = std::make_unique<plat::graphics>(l->e(), std::move(backend));
    control::register_battle_scene(l->e(), {.prefs = &l->prefs, .catalogo = l->catalogo.get(), .with_hud = false});
    l->e().load_scene(std::string(control::battle_scene_key));
    l->runner.run_frames(1, 0.02);
    control::battle_manager& m = *control::battle_manager_of(l->e());
    const std::string propio = small_run() ? small_army() : std::string(sim::default_army);
    const std::string rival = bench::mirrored_army(propio, *l->catalogo);
    const bool cuatro = soldados_buscados > 4500 && !small_run();
    m.sesion.Playerss = cuatro ? 4 : 2;
    const float factor = static_cast<float>(soldados_buscados) /
                         (cuatro ? four_army_soldiers : two_army_soldiers);
    m.batalla.multcant = m.batalla.multcant2 = small_run() ? 1.0f : factor;
    m.sesion.mapa = 1;
    l->runner.run_until([&] { return m.dibujo.todolisto; }, 0.02, 100000);
    m.dibujo.rungame({propio, rival, rival, propio});
    l->runner.run_until([&] { return m.dibujo.loading_over() && m.flujo.cargada; }, 0.02, 100000);
    if (!m.dibujo.todocargado) return nullptr;
    l->m = &m;
    l->b = &m.batalla;
    l->d = &m.dibujo;
    l->c = m.flujo.playero;
    control::ready_offline_camera(*l->c, m.flujo, {nullptr, m.dibujo.terreno.get(), &l->prefs});
    m.sesion.enemigos = {0, 1, 2, 3};
    m.sesion.cantenemigos = m.sesion.Playerss;
    control::start_controls(*l->c);
    m.set_enabled(false);
    l->driver = &l->e().create_object("driver").add_component<crowd_driver>(m);
    m.batalla.empezada = true;
    return l;
}

int dead(const soldados& b) {
    return static_cast<int>(std::count_if(b.soldiers.begin(), b.soldiers.end(),
                                          [](const soldados::soldado& s) { return !s.variable.vivo; }));
}

// Fights undrawn until a twentieth of the soldiers has fallen.
void fight_to_mid_battle(loaded_battle& l) {
    const int meta = small_run() ? 1 : static_cast<int>(l.b->soldiers.size()) / 20;
    fight_undrawn(*l.m, [&] { return dead(*l.b) >= meta; }, small_run() ? 200 : 8000);
}

// Where soldiers are fighting, else the middle of all of them, as drawn.
plat::vec3 fight_centre(const loaded_battle& l) {
    const soldados& b = *l.b;
    plat::vec3 suma{0.0f};
    int n = 0;
    for (std::size_t i = 0; i < b.soldiers.size(); ++i) {
        const soldados::soldado& s = b.soldiers[i];
        if (s.variable.vivo && s.variable.luchando) {
            suma += plat::vec3(l.d->soldiers[i].posicionesimp.x, 0.0f, l.d->soldiers[i].posicionesimp.z);
            ++n;
        }
    }
    if (n > 0) return suma / static_cast<float>(n);
    for (const soldier_drawing& s : l.d->soldiers) suma += plat::vec3(s.posicionesimp.x, 0.0f, s.posicionesimp.z);
    return suma / static_cast<float>(std::max<std::size_t>(b.soldiers.size(), 1));
}

// The camera `altura` over the ground, looking down at `hacia` from behind.
void look_at(loaded_battle& l, plat::vec3 hacia, float altura) {
    plat::camera* vista = plat::camera::main(l.e());
    const plat::vec3 desde = hacia + plat::vec3(0.0f, altura, -1.2f * altura - 3.0f);
    vista->object().transform().set_position(desde);
    vista->object().transform().set_rotation(plat::look_rotation(hacia - desde));
    l.c->posyc = altura;
}

// The baked frames each record holds, to count the bakes a frame made.
struct baked_frames {
    std::vector<int> frames;
    int live = 0;
};

void add_state(baked_frames& f, const animacion_estado& r) {
    f.frames.push_back(r.frameactual);
    f.live += r.mes != nullptr;
}

void add_transitions(baked_frames& f, const animacion_estado_trans& t) {
    for (std::size_t k = 0; k < t.frameactual.size(); ++k) {
        f.frames.push_back(t.frameactual[k]);
        f.live += t.mes[k] != nullptr;
    }
}

baked_frames baked_now(const battle_drawing& d) {
    baked_frames f;
    for (const auto& [clave, set] : d.horneados) {
        for (const auto& r : set->animaciones) add_state(f, r);
        for (const auto& r : set->animacioneslejos) add_state(f, r);
        for (const auto* r : {&set->danimacion1, &set->danimacion2, &set->danimacion3}) {
            if (*r) add_state(f, **r);
        }
        add_transitions(f, set->animacionestrans);
        add_transitions(f, set->animacionestranslejos);
    }
    return f;
}

int bakes_between(const baked_frames& antes, const baked_frames& despues) {
    int n = 0;
    for (std::size_t k = 0; k < antes.frames.size() && k < despues.frames.size(); ++k) {
        n += despues.frames[k] != antes.frames[k] && despues.frames[k] != -1;
    }
    return n;
}

loaded_battle* battle_of(int soldados_buscados) {
    static std::map<int, std::unique_ptr<loaded_battle>> cargadas;
    auto& l = cargadas[soldados_buscados];
    if (!l) {
        l = load_battle(soldados_buscados, std::make_unique<plat::recording_backend>());
        if (l) fight_to_mid_battle(*l);
    }
    return l.get();
}

// One frame of the battle: its ticks and drawing, then the frame step measured alone.
void BM_FrameStep(benchmark::State& state) {
    const int soldados_buscados = static_cast<int>(state.range(0));
    const float altura = static_cast<float>(state.range(1));
    const bool moviendo = state.range(2) != 0;
    loaded_battle* l = battle_of(soldados_buscados);
    if (l == nullptr) {
        state.SkipWithError("the battle did not load");
        return;
    }
    soldados& b = *l->b;
    battle_drawing& d = *l->d;
    l->driver->frames = false;
    const plat::vec3 centro = fight_centre(*l);
    const int calentamiento = small_run() ? 2 : 60;
    std::vector<double> tiempos;
    double llamadas = 0.0;
    double horneadas = 0.0;
    int frame = 0;
    for (auto _ : state) {
        // While it moves the camera pans half a metre a frame across the fighting.
        const float paso = moviendo ? 0.5f * static_cast<float>(frame % 240 - 120) : 0.0f;
        l->runner.run_frames(1, frame_seconds);
        look_at(*l, centro + plat::vec3(paso, 0.0f, 0.0f), altura);
        l->c->startMoving = moviendo;
        const baked_frames antes = baked_now(d);
        const std::size_t enviadas = l->graphics->submitted().size();
        const double inicio = thread_cpu_ms();
        l->driver->frame_step();
        const double ms = thread_cpu_ms() - inicio;
        state.SetIterationTime(ms / 1000.0);
        if (frame++ < calentamiento) continue;
        tiempos.push_back(ms);
        llamadas += static_cast<double>(l->graphics->submitted().size() - enviadas);
        horneadas += bakes_between(antes, baked_now(d));
    }
    const double medidos = std::max<double>(static_cast<double>(tiempos.size()), 1.0);
    double suma = 0.0;
    for (const double t : tiempos) suma += t;
    int visibles = 0;
    int cerca = 0;
    for (const sim::vista_soldado& v : d.vistas) {
        visibles += v.visibles;
        cerca += v.cerca;
    }
    state.counters["soldiers"] = static_cast<double>(b.soldiers.size());
    state.counters["dead"] = dead(b);
    state.counters["mean_ms"] = suma / medidos;
    state.counters["p99_ms"] = percentile(tiempos, 0.99);
    state.counters["draws"] = llamadas / medidos;
    state.counters["bakes"] = horneadas / medidos;
    state.counters["bakes_s"] = horneadas / (medidos * frame_seconds);
    state.counters["live_meshes"] = baked_now(d).live;
    state.counters["visible"] = visibles;
    state.counters["near"] = cerca;
}

void frame_step_cases(benchmark::internal::Benchmark* b) {
    const std::vector<int> sizes = small_run() ? std::vector<int>{60} : std::vector<int>{1000, 4000, 8400, 13400};
    for (const int n : sizes) {
        for (const int altura : {2, 15, 40}) {
            for (const int moviendo : {0, 1}) b->Args({n, altura, moviendo});
        }
    }
}
BENCHMARK(BM_FrameStep)
    ->Apply(frame_step_cases)
    ->ArgNames({"soldiers", "height", "moving"})
    ->UseManualTime()
    ->Iterations(small_run() ? 6 : 360)
    ->Unit(benchmark::kMillisecond);

// A whole offscreen frame at 1280 x 720 over the fighting at height 15, the battle held
// still: the frame step, the submission and llvmpipe's drawing.
void BM_OffscreenFrame(benchmark::State& state) {
    const int soldados_buscados = static_cast<int>(state.range(0));
    std::string why_not;
    auto context = plat::offscreen_context::create(small_run() ? 160 : 1280, small_run() ? 120 : 720, why_not);
    if (!context) {
        state.SkipWithError(("offscreen GL does not start: " + why_not).c_str());
        return;
    }
    auto l = load_battle(soldados_buscados, std::make_unique<plat::gl_backend>(*context));
    if (!l) {
        state.SkipWithError("the battle did not load");
        return;
    }
    fight_to_mid_battle(*l);
    l->driver->ticks = false;
    look_at(*l, fight_centre(*l), 15.0f);
    l->runner.run_frames(small_run() ? 2 : 30, frame_seconds);
    std::vector<double> tiempos;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        l->runner.run_frames(1, frame_seconds);
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - inicio;
        state.SetIterationTime(d.count());
        tiempos.push_back(d.count() * 1000.0);
    }
    double suma = 0.0;
    for (const double t : tiempos) suma += t;
    state.counters["soldiers"] = static_cast<double>(l->b->soldiers.size());
    state.counters["mean_ms"] = suma / std::max<double>(static_cast<double>(tiempos.size()), 1.0);
    state.counters["p99_ms"] = percentile(tiempos, 0.99);
    if (const auto gpu = l->graphics->last_frame_timing().gpu_ms) state.counters["gpu_ms"] = *gpu;
}
BENCHMARK(BM_OffscreenFrame)
    ->Arg(small_run() ? 60 : 4000)
    ->Arg(small_run() ? 60 : 8400)
    ->ArgName("soldiers")
    ->UseManualTime()
    ->Iterations(small_run() ? 3 : 60)
    ->Unit(benchmark::kMillisecond);

// The arrows the last frame drew.
std::size_t arrows_drawn(loaded_battle& l, const plat::recording_backend& r) {
    std::size_t n = 0;
    for (const plat::draw_record& d : r.last_frame().draws.records()) {
        if (d.drawn == l.d->flechamesh.get()) n += d.matrix_count;
    }
    return n;
}

// The living soldiers of `player`, in array order.
std::vector<int> living(const soldados& b, int player) {
    std::vector<int> v;
    for (const soldados::soldado& s : b.soldiers) {
        if (s.variable.vivo && s.variable.fijo->player == player) v.push_back(s.variable.soy);
    }
    return v;
}

// Pressure beyond what the machine's orders bring: each frame `flechas` more arrows loosed
// from slot 0's soldiers at slot 1's, and `muertes` of slot 1's soldiers struck down.
void add_pressure(loaded_battle& l, int flechas, int muertes, int frame) {
    soldados& b = *l.b;
    const std::vector<int> arqueros = living(b, 0);
    const std::vector<int> blancos = living(b, 1);
    if (arqueros.empty() || blancos.empty()) return;
    for (int k = 0; k < flechas; ++k) {
        const soldados::soldado& a = b.soldiers[static_cast<std::size_t>(arqueros[(frame * 31 + k * 7) % arqueros.size()])];
        const int objetivo = blancos[(frame * 17 + k * 13) % blancos.size()];
        const float altura = l.d->soldiers[static_cast<std::size_t>(a.variable.soy)].altura;
        const sim::vec3 t = b.soldiers[static_cast<std::size_t>(objetivo)].posicionesimpbuena;
        const plat::vec3 desde(a.posicionesimpbuena.x, altura + 0.35f, a.posicionesimpbuena.z);
        const plat::mat4 m = plat::trs(desde, plat::look_rotation(plat::vec3(t.x, altura, t.z) - desde), plat::vec3(0.5f));
        l.d->start_routine(l.d->flechacall(m, objetivo));
    }
    for (int k = 0; k < muertes && k < static_cast<int>(blancos.size()); ++k) {
        soldados::soldado& s = b.soldiers[static_cast<std::size_t>(blancos[(frame * 29 + k * 11) % blancos.size()])];
        b.matar(s, 1, 0);
    }
}

// Whole frames in the melee window at 8,400 soldiers, the camera at height 15 over the
// fighting: the frame step with its deaths, the arrow and death routines, the controls
// and the recording backend's copy of the draws; the ticks' own time is left out. The
// second and third arguments add arrows and deaths a frame.
void BM_MeleeFrame(benchmark::State& state) {
    auto backend = std::make_unique<plat::recording_backend>();
    const plat::recording_backend* grabado = backend.get();
    auto l = load_battle(small_run() ? 60 : static_cast<int>(state.range(0)), std::move(backend));
    if (!l) {
        state.SkipWithError("the battle did not load");
        return;
    }
    fight_to_mid_battle(*l);
    const int calentamiento = small_run() ? 2 : 30;
    std::vector<double> tiempos;
    double flechas = 0.0;
    std::size_t flechas_max = 0;
    double rutinas = 0.0;
    const int muertos_antes = dead(*l->b);
    int frame = 0;
    const int flechas_frame = static_cast<int>(state.range(1));
    const int muertes_frame = static_cast<int>(state.range(2));
    const plat::vec3 centro = fight_centre(*l);
    for (auto _ : state) {
        look_at(*l, centro, 15.0f);
        add_pressure(*l, flechas_frame, muertes_frame, frame);
        const double ticks_antes = l->driver->ticks_ms;
        const double inicio = thread_cpu_ms();
        l->runner.run_frames(1, frame_seconds);
        const double ms = thread_cpu_ms() - inicio - (l->driver->ticks_ms - ticks_antes);
        state.SetIterationTime(ms / 1000.0);
        if (frame++ < calentamiento) continue;
        tiempos.push_back(ms);
        const std::size_t n = arrows_drawn(*l, *grabado);
        flechas += static_cast<double>(n);
        flechas_max = std::max(flechas_max, n);
        rutinas += static_cast<double>(l->e().routine_count());
    }
    const double medidos = std::max<double>(static_cast<double>(tiempos.size()), 1.0);
    double suma = 0.0;
    for (const double t : tiempos) suma += t;
    state.counters["soldiers"] = static_cast<double>(l->b->soldiers.size());
    state.counters["deaths_s"] = (dead(*l->b) - muertos_antes) / (frame * frame_seconds);
    state.counters["mean_ms"] = suma / medidos;
    state.counters["p99_ms"] = percentile(tiempos, 0.99);
    state.counters["arrows"] = flechas / medidos;
    state.counters["arrows_max"] = static_cast<double>(flechas_max);
    state.counters["routines"] = rutinas / medidos;
}
BENCHMARK(BM_MeleeFrame)
    ->Args({8400, 0, 0})
    ->Args({8400, 12, 2})
    ->ArgNames({"soldiers", "arrows", "deaths"})
    ->UseManualTime()
    ->Iterations(small_run() ? 6 : 300)
    ->Unit(benchmark::kMillisecond);

std::size_t objects_below(const plat::scene_object& o) {
    std::size_t n = 1;
    for (std::size_t i = 0; i < o.child_count(); ++i) n += objects_below(o.child(i));
    return n;
}

std::size_t live_objects(const plat::engine& e) {
    std::size_t n = 0;
    auto count = [&n](const plat::scene& s) {
        for (std::size_t i = 0; i < s.root_count(); ++i) n += objects_below(s.root(i));
    };
    for (std::size_t k = 0; k < e.scene_count(); ++k) count(e.scene_at(k));
    count(e.persistent_scene());
    return n;
}

// Routines and objects before a battle, at its height and once it has been fought and
// its effects have played out: deaths, arrows and fires leave nothing behind.
void BM_BattleLeavesNothingBehind(benchmark::State& state) {
    for (auto _ : state) {
        auto l = load_battle(small_run() ? 60 : 4000, std::make_unique<plat::recording_backend>());
        if (!l) {
            state.SkipWithError("the battle did not load");
            return;
        }
        plat::engine& e = l->e();
        look_at(*l, fight_centre(*l), 15.0f);
        l->runner.run_frames(1, frame_seconds);
        const std::size_t rutinas_antes = e.routine_count();
        const std::size_t objetos_antes = live_objects(e);
        std::size_t rutinas_max = 0;
        std::size_t objetos_max = 0;
        const int limite = small_run() ? 300 : 6000;
        while (dead(*l->b) < static_cast<int>(l->b->soldiers.size()) / 4 && l->b->tiempobucle < limite) {
            look_at(*l, fight_centre(*l), 15.0f);
            l->runner.run_frames(1, frame_seconds);
            rutinas_max = std::max(rutinas_max, e.routine_count());
            objetos_max = std::max(objetos_max, live_objects(e));
        }
        // The battle stops; its last effects play out, the camera over the same field.
        l->driver->ticks = false;
        l->runner.run_frames(small_run() ? 30 : 450, frame_seconds);
        state.counters["dead"] = dead(*l->b);
        state.counters["routines_before"] = static_cast<double>(rutinas_antes);
        state.counters["routines_peak"] = static_cast<double>(rutinas_max);
        state.counters["routines_after"] = static_cast<double>(e.routine_count());
        state.counters["objects_before"] = static_cast<double>(objetos_antes);
        state.counters["objects_peak"] = static_cast<double>(objetos_max);
        state.counters["objects_after"] = static_cast<double>(live_objects(e));
    }
}
BENCHMARK(BM_BattleLeavesNothingBehind)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
