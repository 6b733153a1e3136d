// The move agreement on the in-memory services and their virtual clock: how many ticks
// pass from a gesture to the tick its order runs at, at round trips of 0, 200 and 1,000
// ms, against the agreement's 30 ticks; and how many messages a second each peer sends in
// a busy 4VS battle. Every peer is a whole game with its battle scene; the figures are
// counted on the virtual clock, so they are the same on every run. ORMGARD_BENCH_SMALL=1
// shortens both runs so ctest can run them quickly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/control/orders/order_sink.h"
#include "online/fake/online_room.h"
#include "online/move_command.h"
#include "platform/services/fake/fake_network_manager.h"
#include "profile/preference_keys.h"

namespace {

using online::fake::online_room;
using online::fake::room_peer;

constexpr double frame = 0.04;
constexpr const char* small_army = "101300600153300650113200640";
constexpr int margin_ticks = online::relayngo::tiemposuma;

bool small_run() { return std::getenv("ORMGARD_BENCH_SMALL") != nullptr; }

std::vector<room_peer*> scene_peers(online_room& room, int tipo, int jugadores) {
    std::vector<room_peer*> peers;
    for (int i = 0; i < jugadores; ++i) {
        if (i > 0) room.run(3.0, frame);
        room_peer& p = room.add_peer(std::string(1, static_cast<char>('a' + i)), true);
        pref::write(p.prefs, pref::soldados, small_army);
        p.start({tipo});
        peers.push_back(&p);
    }
    return peers;
}

bool all_live(const std::vector<room_peer*>& peers) {
    return std::all_of(peers.begin(), peers.end(), [](room_peer* p) { return p->flujo().playero->start; });
}

int live_soldier_of(const soldados& b, int division) {
    const soldados::tipo_division& d = b.divisioneslista[static_cast<std::size_t>(division)];
    for (int i = d.primero; i <= d.ultimo; ++i) {
        if (b.soldiers[static_cast<std::size_t>(i)].variable.vivo) return i;
    }
    return -1;
}

// The local player's gesture: a move of every own division, stamped as the camera stamps
// one; the orders' x names the gesture, so their commits tell how long it took.
void gesture(room_peer& p, int id, std::map<int, int>& hecho) {
    control::battle_manager& m = *p.manager();
    const soldados& b = m.batalla;
    int k = 0;
    for (int i = 0; i < static_cast<int>(b.divisioneslista.size()); ++i) {
        if (b.divisioneslista[static_cast<std::size_t>(i)].player != m.sesion.playerid) continue;
        const int soldado = live_soldier_of(b, i);
        if (soldado < 0) continue;
        const sim::typed_order o{sim::order_kind::move, soldado, {static_cast<float>(1 + id), 0.0f, 300.0f}, {}, -1};
        if (m.flujo.playero->ordenes->send(o, b.tiempobucle + 1 + control::gesture_stagger_ticks * k++, -1)) {
            hecho.try_emplace(id, b.tiempobucle);
        }
    }
}

struct latencies {
    double mean = 0.0;
    int max = 0;
};

// From each gesture to the tick its first order runs at.
latencies latency_of(room_peer& p, const std::map<int, int>& hecho) {
    std::map<int, std::int64_t> primera;
    for (const auto& c : p.relay().compromisos) {
        const auto m = online::read_move_command(c.mensaje);
        if (!m || !hecho.contains(m->x - 1)) continue;
        const auto [it, nueva] = primera.try_emplace(m->x - 1, m->tick);
        if (!nueva) it->second = std::min(it->second, m->tick);
    }
    latencies l;
    for (const auto& [id, tick] : primera) {
        const int ticks = static_cast<int>(tick) - hecho.at(id);
        l.mean += ticks;
        l.max = std::max(l.max, ticks);
    }
    if (!primera.empty()) l.mean /= static_cast<double>(primera.size());
    return l;
}

// Gesture to execution tick of the first order of each gesture, at a round trip of
// state.range(0) ms between the host and its client.
void BM_OrderLatency(benchmark::State& state) {
    const double ida = static_cast<double>(state.range(0)) / 2000.0;
    const int gestos = small_run() ? 3 : 30;
    latencies anfitrion, cliente;
    int tarde = 0;
    for (auto _ : state) {
        online_room room;
        const auto peers = scene_peers(room, 2, 2);
        room.run_until([&] { return all_live(peers); }, 240.0, frame);
        peers[1]->servicios->set_latency(ida);
        std::map<int, int> hecho_a, hecho_b;
        for (int g = 0; g < gestos; ++g) {
            gesture(*peers[0], 2 * g, hecho_a);
            gesture(*peers[1], 2 * g + 1, hecho_b);
            room.run(1.0, frame);
        }
        room.run(2.0 + 4.0 * ida, frame);
        anfitrion = latency_of(*peers[0], hecho_a);
        cliente = latency_of(*peers[1], hecho_b);
        tarde = peers[0]->relay().commits_tarde + peers[1]->relay().commits_tarde;
    }
    state.counters["host_mean_ticks"] = anfitrion.mean;
    state.counters["host_max_ticks"] = anfitrion.max;
    state.counters["client_mean_ticks"] = cliente.mean;
    state.counters["client_max_ticks"] = cliente.max;
    state.counters["margin_ticks"] = margin_ticks;
    state.counters["late_commits"] = tarde;
}
BENCHMARK(BM_OrderLatency)->Arg(0)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Messages a second each peer puts on the relay in a 4VS battle where every player moves
// all its divisions every second and the host's computer opponent plays the machine.
void BM_MessagesInABusyFourVsBattle(benchmark::State& state) {
    const double segundos = small_run() ? 5.0 : 60.0;
    double anfitrion = 0.0, clientes = 0.0, ordenes = 0.0;
    int tarde = 0;
    for (auto _ : state) {
        online_room room;
        const auto peers = scene_peers(room, 4, 3);
        room.run_until([&] { return all_live(peers); }, 300.0, frame);
        const auto enviados = [](room_peer* p) {
            return static_cast<double>(static_cast<plat::fake_network_manager&>(p->servicios->network()).messages_sent());
        };
        std::vector<double> antes;
        for (room_peer* p : peers) antes.push_back(enviados(p));
        const std::size_t compromisos = peers[0]->relay().compromisos.size();
        std::map<int, int> hecho;
        for (int s = 0; s < static_cast<int>(segundos); ++s) {
            for (room_peer* p : peers) gesture(*p, s, hecho);
            room.run(1.0, frame);
        }
        anfitrion = (enviados(peers[0]) - antes[0]) / segundos;
        clientes = (enviados(peers[1]) - antes[1] + enviados(peers[2]) - antes[2]) / (2.0 * segundos);
        ordenes = static_cast<double>(peers[0]->relay().compromisos.size() - compromisos) / segundos;
        for (room_peer* p : peers) tarde += p->relay().commits_tarde;
    }
    state.counters["host_msgs_per_s"] = anfitrion;
    state.counters["client_msgs_per_s"] = clientes;
    state.counters["orders_per_s"] = ordenes;
    state.counters["late_commits"] = tarde;
}
BENCHMARK(BM_MessagesInABusyFourVsBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
