/*
 * Drives several online peers in one process on shared virtual time. A peer gets its flow either
 * from loose battle parts or from a loaded battle scene, and start then attaches the lobby and
 * relay to it. Those two may be used only once started() is true. The room advances the clock,
 * runs the queued work and gives each peer a frame, so the order in which peers were added decides
 * who acts first.
 */
#include "online/fake/online_room.h"

#include "battle/control/flow/battle_manager.h"
#include "battle/control/flow/battle_scene.h"
#include "battle/sim/battle_setup.h"
#include "content/register_content.h"
#include "platform/core/engine.h"

namespace online::fake {

// The order of members matters: the drawing and the flow are built from the members above them,
// and destruction runs in reverse.
struct room_peer::battle_parts {
    soldados b;
    battle_session sesion;
    battle_drawing dibujo{b, sesion};
    control::battle_flow flujo{b, dibujo, sesion};
};

room_peer::room_peer(plat::fake_backend& backend, const std::string& n, bool con_escena)
    : nombre(n), servicios(backend.connect_player(n)), runner_(std::make_unique<plat::headless_runner>()) {
    if (!con_escena) {
        parts_ = std::make_unique<battle_parts>();
        flujo_ = &parts_->flujo;
        return;
    }
    catalogo_ = std::make_unique<listasoldados>();
    plat::engine& e = runner_->engine();
    // Content and scene are registered before the load that needs them, and a frame of zero length
    // runs before the manager is looked up. flujo_ then points into the manager, which the engine
    // owns.
    content::register_content(e.content());
    control::register_battle_scene(e, {&prefs, catalogo_.get()});
    e.load_scene(std::string(control::battle_scene_key));
    runner_->run_frames(1, 0.0);
    manager_ = control::battle_manager_of(e);
    flujo_ = &manager_->flujo;
}

// The engine first: its components hold the flow, the preferences and the services.
room_peer::~room_peer() { runner_.reset(); }

// The links hold plain pointers into servicios, also inside the poll callback, so they must not be
// used after this peer's services are gone.
online_links room_peer::links() const {
    plat::fake_player* p = servicios.get();
    return {p, p, p, &p->network(), &p->reachability(), [p] { p->poll(); }};
}

void room_peer::start(online_request tienda) {
    online_battle_setup setup{tienda, links(), &prefs, nullptr};
    if (manager_ != nullptr) {
        // If the scene start yields nothing, partes_ keeps its earlier value, so started() stays
        // false on a peer that was never started.
        if (const auto hechas = start_online_battle(engine(), setup)) partes_ = *hechas;
    } else {
        partes_ = attach_online_battle(engine(), *flujo_, setup);
    }
}

void room_peer::frame(double seconds) {
    // A peer not started yet still hears its services.
    if (!started()) servicios->poll();
    runner_->run_frames(1, seconds);
}

// The backend is built from the queue and the clock, so both must stay declared before it.
online_room::online_room(plat::fake_settings ajustes) : backend_(queue_, clock_, ajustes) {}

// The peers' services before the backend they belong to.
online_room::~online_room() { peers.clear(); }

room_peer& online_room::add_peer(const std::string& nombre, bool con_escena) {
    peers.push_back(std::make_unique<room_peer>(backend_, nombre, con_escena));
    // Each peer has its own allocation, so this reference stays valid when more peers are added.
    return *peers.back();
}

void online_room::step(double seconds) {
    clock_.advance(seconds);
    queue_.drain();
    for (auto& p : peers) {
        p->frame(seconds);
        // Draining after each peer lets work queued in its frame run before the next peer's frame,
        // within the same step.
        queue_.drain();
    }
}

// Only whole frames are run, so the end may be overshot: 0.05 seconds at 0.02 a frame takes three
// steps and ends at 0.06. The frame must be positive, or the clock would never reach the end.
void online_room::run(double seconds, double frame) {
    const plat::microseconds hasta = clock_.now() + plat::to_microseconds(seconds);
    while (clock_.now() < hasta) step(frame);
}

bool online_room::run_until(const std::function<bool()>& condition, double seconds, double frame) {
    const plat::microseconds hasta = clock_.now() + plat::to_microseconds(seconds);
    // The condition is tested before the deadline, so one that becomes true on the last step still
    // counts, and one that already holds costs no step.
    while (!condition()) {
        if (clock_.now() >= hasta) return false;
        step(frame);
    }
    return true;
}

void deploy_small_battle(room_peer& p, int jugadores) {
    std::vector<sim::division_inicial> divisiones;
    for (int s = 0; s < jugadores; ++s) {
        const float z = 100.0f + 300.0f * static_cast<float>(s);
        divisiones.push_back({1, 4, 1, {300.0f, 0.0f, z}, s, 1, true});
        // Both infantry divisions stand 20 to either side of the king and 20 further along z: for
        // slot 1 the king is at (300, 400) and they are at (280, 420) and (320, 420).
        divisiones.push_back({1, 1, 2, {280.0f, 0.0f, z + 20.0f}, s, 6, false});
        divisiones.push_back({1, 1, 2, {320.0f, 0.0f, z + 20.0f}, s, 6, false});
    }
    soldados& b = p.batalla();
    sim::preparar_escena(b);
    sim::preparar_batalla(b, jugadores, divisiones);
    sim::desplegar_batalla(b);
}

}  // namespace online::fake
