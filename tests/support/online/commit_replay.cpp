/*
 * Feeds a commit log into a freshly loaded battle and hashes its state as it runs. replay_commits
 * sorts the log, loads the scene and sets a hook on the manager's on_tick; the hook records a hash
 * when one is due, then queue_due hands over the orders for the next tick. same_hashes compares
 * two such logs.
 */
#include "support/online/commit_replay.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "battle/control/flow/battle_manager.h"
#include "battle/control/flow/battle_scene.h"
#include "battle/sim/listasoldados.h"
#include "content/register_content.h"
#include "online/move_command.h"
#include "platform/core/headless_runner.h"
#include "platform/prefs/prefs_store.h"

namespace online_test {

namespace {

constexpr int hash_period = soldados::segundoreset2;

// Queues, in arrival order, every logged commit due by the tick after `tick`.
void queue_due(soldados& b, const std::vector<online::relayngo::compromiso>& commits, std::size_t& siguiente,
               int tick) {
    // siguiente lives in the caller, so no commit is queued twice. The early return relies on tick
    // order: after tick 10, commits for tick 11 or earlier go in, and the first for 12 ends the
    // pass.
    while (siguiente < commits.size()) {
        const auto m = online::read_move_command(commits[siguiente].mensaje);
        if (!m) {
            ++siguiente;
            continue;
        }
        if (m->tick > tick + 1) return;
        const sim::order_fields c = online::fields_of(*m);
        b.marcarmover(c.touch, c.tocado, c.touch2, static_cast<float>(m->tick), c.division, m->playermid);
        ++siguiente;
    }
}

}  // namespace

void record_hashes(control::battle_manager& m, hash_log& log) {
    // A hook already set is copied and called first; m and log are held by reference and must
    // outlive the new one.
    const auto previo = m.on_tick;
    m.on_tick = [&m, &log, previo](int tick) {
        if (previo) previo(tick);
        if (tick % hash_period == 0) log.emplace_back(tick, m.batalla.state_hash_without_orders());
    };
}

hash_log replay_commits(const replay_setup& setup, const std::vector<online::relayngo::compromiso>& commits,
                        int hasta_tick) {
    // A commit log is queued in tick order of arrival; ticks due together keep that order.
    std::vector<online::relayngo::compromiso> ordenados = commits;
    std::stable_sort(ordenados.begin(), ordenados.end(), [](const auto& x, const auto& y) {
        const auto a = online::read_move_command(x.mensaje);
        const auto b = online::read_move_command(y.mensaje);
        return a && b && a->tick < b->tick;
    });
    plat::headless_runner runner;
    plat::prefs_store prefs;
    listasoldados catalogo;
    plat::engine& e = runner.engine();
    content::register_content(e.content());
    control::register_battle_scene(e, {&prefs, &catalogo});
    e.load_scene(std::string(control::battle_scene_key));
    runner.run_frames(1, 0.0);
    control::battle_manager& m = *control::battle_manager_of(e);
    battle_session& s = m.sesion;
    s.Playerss = setup.jugadores;
    s.mapa = setup.mapa;
    s.modocuatro = setup.jugadores == 4;
    s.partidaonline = true;
    s.jugar = false;
    m.tiempo_por_ticks = true;
    EXPECT_TRUE(runner.run_until([&] { return m.dibujo.todolisto; }, 0.02, 2000));
    m.dibujo.rungame(setup.ejercitos);
    EXPECT_TRUE(runner.run_until([&] { return m.dibujo.todocargado; }, 0.02, 2000));
    hash_log log;
    std::size_t siguiente = 0;
    // The hook queues only once a tick is reported, so orders for tick 1 go in before the battle
    // starts.
    queue_due(m.batalla, ordenados, siguiente, 0);
    record_hashes(m, log);
    const auto registro = m.on_tick;
    m.on_tick = [&](int tick) {
        registro(tick);
        queue_due(m.batalla, ordenados, siguiente, tick);
    };
    m.batalla.empezada = true;
    runner.run_until([&] { return m.batalla.tiempobucle >= hasta_tick; }, 0.06, hasta_tick * 3 + 100);
    // The hook refers to locals that are destroyed before the runner.
    m.on_tick = nullptr;
    return log;
}

// Ticks found in only one log are skipped, so logs with none in common return true with comunes at
// 0. Ticks 23 and 46 against 23, 46 and 69 give 2 when the hashes agree.
bool same_hashes(const hash_log& a, const hash_log& b, int& comunes) {
    std::map<int, std::uint64_t> de_a(a.begin(), a.end());
    comunes = 0;
    for (const auto& [tick, h] : b) {
        const auto f = de_a.find(tick);
        if (f == de_a.end()) continue;
        if (f->second != h) {
            ADD_FAILURE() << "the hashes part at tick " << tick;
            return false;
        }
        ++comunes;
    }
    return true;
}

}  // namespace online_test
