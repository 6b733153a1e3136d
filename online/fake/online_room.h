#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/flow/battle_flow.h"
#include "battle/render/battle_drawing.h"
#include "battle/session/battle_session.h"
#include "battle/sim/listasoldados.h"
#include "battle/sim/soldados.h"
#include "online/LobbyHelloWorld.h"
#include "online/online_battle.h"
#include "online/relayngo.h"
#include "platform/core/clock.h"
#include "platform/core/headless_runner.h"
#include "platform/core/main_thread_queue.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/fake/fake_backend.h"
#include "platform/services/fake/fake_player.h"

namespace control {
class battle_manager;
}

// Several game processes of online battles in one process, for tests and benchmarks:
// each peer has its own engine, stored preferences and signed-in fake services; all share
// the fake backend and one virtual clock, and every step moves them all by the same time.
namespace online::fake {

// One game process. A peer "with parts" holds the battle's simulation, session, drawing
// and flow without a battle scene: nothing loads or ticks it but the test. A peer "with a
// scene" loads the battle scene and plays it as the game does.
class room_peer {
public:
    room_peer(plat::fake_backend& backend, const std::string& nombre, bool con_escena);
    ~room_peer();
    room_peer(const room_peer&) = delete;
    room_peer& operator=(const room_peer&) = delete;

    const std::string nombre;
    plat::prefs_store prefs;  // in memory
    std::unique_ptr<plat::fake_player> servicios;
    online_links links() const;

    plat::engine& engine() { return runner_->engine(); }
    control::battle_flow& flujo() { return *flujo_; }
    soldados& batalla() { return flujo_->b; }
    battle_session& sesion() { return flujo_->session; }
    control::battle_manager* manager() const { return manager_; }
    LobbyHelloWorld& lobby() { return *partes_.lobby; }
    relayngo& relay() { return *partes_.relay; }
    bool started() const { return partes_.relay != nullptr; }

    // The online battle of `tienda` begins on this peer: its lobby starts at the next frame.
    void start(online_request tienda);
    void frame(double seconds);

private:
    struct battle_parts;
    std::unique_ptr<plat::headless_runner> runner_;
    std::unique_ptr<listasoldados> catalogo_;
    std::unique_ptr<battle_parts> parts_;
    control::battle_flow* flujo_ = nullptr;
    control::battle_manager* manager_ = nullptr;
    online_scene partes_;
};

class online_room {
public:
    static constexpr double frame_seconds = 0.02;  // one fixed step a frame

    explicit online_room(plat::fake_settings ajustes = {});
    ~online_room();

    room_peer& add_peer(const std::string& nombre, bool con_escena = false);

    // One frame of every peer, in the order they were added.
    void step(double seconds = frame_seconds);
    void run(double seconds, double frame = frame_seconds);
    // Steps until the condition holds; false after `seconds`.
    bool run_until(const std::function<bool()>& condition, double seconds, double frame = frame_seconds);

    plat::fake_backend& backend() { return backend_; }
    double now() const { return plat::to_seconds(clock_.now()); }
    std::vector<std::unique_ptr<room_peer>> peers;

private:
    plat::virtual_clock clock_;
    plat::main_thread_queue queue_;
    plat::fake_backend backend_;
};

// A small battle deployed straight into a peer with parts, as loading would leave it:
// per slot a king and two divisions of 6 infantry, slot s standing at z = 100 + 300 s.
void deploy_small_battle(room_peer& p, int jugadores);

}  // namespace online::fake
