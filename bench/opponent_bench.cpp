// The computer opponent's decision cost per call at 8,400 soldiers: a first turn in hard
// mode, every division free and ordered at once (the heaviest turn), and the turns it
// takes for both sides over a battle as its timer gives them on the battle's ticks. ORMGARD_BENCH_SMALL=1
// shrinks the battle to a few dozen soldiers and ticks so ctest can run it quickly.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "battle/control/camera/camara.h"
#include "battle/control/opponent/battle_draws.h"
#include "battle/control/opponent/computer_opponent.h"
#include "battle/control/orders/order_sink.h"
#include "battle/session/battle_session.h"
#include "battle/sim/battle_harness.h"
#include "battle_8400.h"
#include "platform/prefs/prefs_store.h"

namespace {

using bench_battle::battle_8400;
using bench_battle::small_run;

// Draws that always act and keep every chosen action.
class acting_draws final : public control::battle_draws {
public:
    std::int32_t range(std::int32_t, std::int32_t max_exclusive) override {
        return max_exclusive - 1;
    }
    float range(float min, float) override { return min; }
};

// The offline road, counting the orders it is given.
class counted_orders final : public control::order_sink {
public:
    explicit counted_orders(control::order_sink& road) : road_(road) {}
    bool send(const sim::typed_order& orden, int tiempo, int playermid) override {
        ++count;
        return road_.send(orden, tiempo, playermid);
    }
    bool send_now(const sim::typed_order& orden, int playermid) override {
        ++count;
        return road_.send_now(orden, playermid);
    }
    long count = 0;

private:
    control::order_sink& road_;
};

// The machine playing slot 1 of an offline battle that the camera has live.
struct machine {
    battle_session sesion;
    camara vigia;
    control::computer_opponent o;

    machine(soldados& b, control::order_sink& ordenes, control::battle_draws* azar) {
        sesion.Playerss = b.Playerss;
        sesion.jugar = true;
        vigia.start = true;
        o.batalla = &b;
        o.sesion = &sesion;
        o.vigia = &vigia;
        o.ordenes = &ordenes;
        o.sorteos = azar;
    }
};

double ms_since(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
        .count();
}

// The computer's first turn in hard mode: each of its 14 divisions gets an order that
// runs at once, and its king follows the escort.
void BM_first_turn_hard(benchmark::State& state) {
    int soldados_total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<sim::battle_harness>(battle_8400());
        control::offline_orders ordenes(h->batalla());
        acting_draws azar;
        auto m = std::make_unique<machine>(h->batalla(), ordenes, &azar);
        m->o.mododificil = true;
        soldados_total = h->batalla().playersize;
        state.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        m->o.ordenador();
        state.SetIterationTime(ms_since(inicio) / 1000.0);
    }
    state.counters["soldiers"] = soldados_total;
}

// Both sides played by the timer with the machine's own generator, a turn every 5 s worth
// of ticks, over the first 3 000 ticks (the armies close and fight): the time of every
// turn, and of those that gave orders.
void BM_turns_in_battle(benchmark::State& state) {
    const int ticks = small_run() ? 200 : 3000;
    for (auto _ : state) {
        sim::battle_harness h(battle_8400());
        control::offline_orders offline(h.batalla());
        counted_orders ordenes(offline);
        auto m = std::make_unique<machine>(h.batalla(), ordenes, nullptr);
        m->sesion.enemigos = {1, 0, 0, 0};
        m->sesion.cantenemigos = 2;
        m->o.start_opponent(plat::prefs_store{}, 0);
        int turnos = 0;
        int activos = 0;
        double total_ms = 0.0;
        double activos_ms = 0.0;
        double max_ms = 0.0;
        const auto turn = [&] {
            const int antes = m->o.siguienteturno;
            const long ordenes_antes = ordenes.count;
            const auto inicio = std::chrono::steady_clock::now();
            m->o.run_opponent_timer(h.batalla().tiempobucle);
            const double ms = ms_since(inicio);
            if (m->o.siguienteturno == antes) return;
            ++turnos;
            total_ms += ms;
            if (ordenes.count > ordenes_antes) {
                ++activos;
                activos_ms += ms;
            }
            if (ms > max_ms) max_ms = ms;
        };
        while (h.batalla().tiempobucle < ticks && !h.finished()) h.run_tick(turn);
        state.SetIterationTime(total_ms / 1000.0);
        state.counters["turns"] = turnos;
        state.counters["ordering_turns"] = activos;
        state.counters["orders"] = static_cast<double>(ordenes.count);
        state.counters["ms_per_turn"] = turnos > 0 ? total_ms / turnos : 0.0;
        state.counters["ms_per_ordering_turn"] = activos > 0 ? activos_ms / activos : 0.0;
        state.counters["max_turn_ms"] = max_ms;
        state.counters["soldiers"] = h.batalla().playersize;
    }
}

BENCHMARK(BM_first_turn_hard)
    ->Iterations(small_run() ? 1 : 20)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_turns_in_battle)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
