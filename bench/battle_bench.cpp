// Time per simulation tick, by tick kind and over whole battles, and heap allocations per
// tick once the battle is loaded. ORMGARD_BENCH_SMALL=1 shrinks every battle to a few
// dozen soldiers and ticks so ctest can run it quickly.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "battle/sim/battle_harness.h"

namespace {

// Every heap allocation of the process goes through these, so a tick's allocations are
// the difference of the counter around it.
std::size_t allocations = 0;

}  // namespace

// All out of line, so the compiler never pairs an inlined malloc() with a delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc{};
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align) {
    ++allocations;
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc{};
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

bool small_run() {
    const char* flag = std::getenv("ORMGARD_BENCH_SMALL");
    return flag != nullptr && std::strcmp(flag, "1") == 0;
}

constexpr int undead = 3;

// A king and 14 divisions of one troop type in two rows of seven, `paso` apart along the
// row and `fondo` between rows, centred on (cx, cz) and facing the field's middle; slots
// 2 and 3 stand along z. The front row takes formation `modo`, the second a square.
std::vector<sim::division_inicial> army(int player, int fraccion, int tipo, float cx, float cz,
                                       float paso, float fondo, int modo) {
    std::vector<sim::division_inicial> a;
    const bool a_lo_largo_de_z = player >= 2;
    const float atras = player == 0 || player == 2 ? -1.0f : 1.0f;
    const auto punto = [&](float lateral, float profundo) {
        return a_lo_largo_de_z ? sim::vec3{cx + profundo, 0, cz + lateral}
                               : sim::vec3{cx + lateral, 0, cz + profundo};
    };
    a.push_back({fraccion, 0, 1, punto(0, atras * (fondo + 25))});
    for (int k = 0; k < 14; ++k) {
        const float lateral = paso * static_cast<float>(k % 7 - 3);
        const float profundo = atras * fondo * static_cast<float>(k / 7);
        a.push_back({fraccion, tipo, k / 7 == 0 ? modo : 2, punto(lateral, profundo)});
    }
    return a;
}

// 3 361 Undead infantry against 5 041 (the offline enemy's divisions are half again as
// large), lined up 30 m apart.
sim::battle_config melee_8400() {
    sim::battle_config c;
    c.ejercitos[0] = army(0, undead, 1, 300, 285, 66, 14, 3);
    c.ejercitos[1] = army(1, undead, 1, 300, 315, 66, 14, 3);
    c.multcant2 = 1.5f;
    return c;
}

// Two armies of ten archer and four infantry divisions 80 m apart: the archers shoot
// across the gap.
sim::battle_config archers() {
    sim::battle_config c;
    for (int p = 0; p < 2; ++p) {
        c.ejercitos[p] = army(p, undead, 3, 300, p == 0 ? 260 : 340, 60, 12, 3);
        for (int k = 11; k < 15; ++k) c.ejercitos[p][k].tipo = 1;
    }
    return c;
}

// Four full armies (4 x 3 361) on the four sides of the field's middle.
sim::battle_config four_armies() {
    sim::battle_config c;
    c.jugadores = 4;
    c.ejercitos[0] = army(0, undead, 1, 300, 200, 22, 20, 2);
    c.ejercitos[1] = army(1, undead, 1, 300, 400, 22, 20, 2);
    c.ejercitos[2] = army(2, undead, 1, 200, 300, 22, 20, 2);
    c.ejercitos[3] = army(3, undead, 1, 400, 300, 22, 20, 2);
    return c;
}

sim::battle_config shrink(sim::battle_config c) {
    c.multcant = 0.05f;
    c.multcant2 = 0.05f;
    for (auto& e : c.ejercitos) {
        if (e.size() > 3) e.resize(3);
    }
    return c;
}

enum kind { normal_tick, formation_tick, refresh_tick, search_tick, kinds };

kind kind_of(int t) {
    switch (soldados::tipo_de_tick(t)) {
        case soldados::tipo_tick::refresco: return refresh_tick;
        case soldados::tipo_tick::busqueda: return search_tick;
        case soldados::tipo_tick::formacion: return formation_tick;
        case soldados::tipo_tick::normal: break;
    }
    return normal_tick;
}

constexpr const char* kind_names[kinds] = {"normal_ms", "formation_ms", "refresh_ms", "search_ms"};

struct tick_times {
    std::array<double, kinds> total_ms{};
    std::array<int, kinds> count{};
    std::array<double, kinds> max_ms{};
    double all_ms = 0.0;
    int ticks = 0;
    std::size_t allocations = 0;

    void add(kind k, double ms) {
        total_ms[k] += ms;
        ++count[k];
        if (ms > max_ms[k]) max_ms[k] = ms;
        all_ms += ms;
        ++ticks;
    }
};

// The processor time this thread has used, ms: on a busy machine a tick's wall time also
// counts the time other processes held the core.
double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Runs one tick and files its time under its kind.
void timed_tick(sim::battle_harness& h, tick_times& times) {
    const kind k = kind_of(h.batalla().tiempobucle);
    const std::size_t antes = allocations;
    const double inicio = thread_cpu_ms();
    h.run_tick();
    const double fin = thread_cpu_ms();
    times.allocations += allocations - antes;
    times.add(k, fin - inicio);
}

void report(benchmark::State& state, const tick_times& times, const sim::battle_harness& h) {
    for (int k = 0; k < kinds; ++k) {
        if (times.count[k] == 0) continue;
        state.counters[kind_names[k]] = times.total_ms[k] / times.count[k];
        state.counters[std::string("max_") + kind_names[k]] = times.max_ms[k];
    }
    state.counters["tick_ms"] = times.ticks > 0 ? times.all_ms / times.ticks : 0.0;
    state.counters["ticks"] = times.ticks;
    state.counters["allocs_per_tick"] =
        times.ticks > 0 ? static_cast<double>(times.allocations) / times.ticks : 0.0;
    state.counters["soldiers"] = h.batalla().playersize;
    int vivos = 0;
    for (int p = 0; p < h.batalla().Playerss; ++p) vivos += h.live_soldiers(p);
    state.counters["alive_at_end"] = vivos;
    // The state hash at the end: a faster build must fight the same battle.
    char hash[32];
    std::snprintf(hash, sizeof hash, "hash %016llx",
                  static_cast<unsigned long long>(h.batalla().state_hash()));
    state.SetLabel(hash);
}

using scenario = sim::battle_config (*)();

int tick_limit() { return small_run() ? 60 : 15000; }

// Loaded and deployed; every division without a live target attacks every 300 ticks, so
// battles go on to their end.
std::unique_ptr<sim::battle_harness> loaded(scenario s) {
    auto h = std::make_unique<sim::battle_harness>(small_run() ? shrink(s()) : s());
    for (int t = 1; t < tick_limit(); t += 300) h->attack_each_other(t);
    return h;
}

// The armies have closed: one soldier in fifty exchanges blows.
bool in_contact(const soldados& b) {
    int luchando = 0;
    for (const soldados::soldado& s : b.soldiers)
        luchando += s.variable.vivo && s.variable.luchando;
    return luchando * 50 >= b.playersize;
}

// A window of ticks in full contact, from the tick the armies have closed.
void BM_melee_window(benchmark::State& state, scenario s) {
    const int ventana = small_run() ? 46 : 23 * 40;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = loaded(s);
        while (!in_contact(h->batalla()) && h->batalla().tiempobucle < tick_limit()) h->run_tick();
        state.counters["contact_tick"] = h->batalla().tiempobucle;
        state.ResumeTiming();
        tick_times times;
        for (int t = 0; t < ventana; ++t) timed_tick(*h, times);
        state.SetIterationTime(times.all_ms / 1000.0);
        report(state, times, *h);
    }
}

// From the first tick to the end of the battle (one side left) or the tick limit.
void BM_whole_battle(benchmark::State& state, scenario s) {
    for (auto _ : state) {
        state.PauseTiming();
        auto h = loaded(s);
        state.ResumeTiming();
        tick_times times;
        while (h->batalla().tiempobucle < tick_limit() && !h->finished()) timed_tick(*h, times);
        state.SetIterationTime(times.all_ms / 1000.0);
        report(state, times, *h);
    }
}

BENCHMARK_CAPTURE(BM_melee_window, melee_8400, melee_8400)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_melee_window, archers, archers)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_melee_window, four_armies_13400, four_armies)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_whole_battle, melee_8400, melee_8400)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_whole_battle, archers, archers)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_whole_battle, four_armies_13400, four_armies)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
