#pragma once

#include "battle/sim/vec3.h"
#include "platform/core/component.h"
#include "platform/core/random.h"

struct battle_session;
class camara;
class soldados;

namespace plat {
class prefs_store;
}

namespace control {

class battle_draws;
class order_sink;

// The computer opponent: on the machine's slots it examines the battle every
// `tiemposumaord` seconds' worth of ticks and gives orders as a player does, through the
// order sink, stamped for a coming tick. Its turns follow the battle's ticks, so the same
// battle gets the same turns whatever the frame rate; it sets no field of the battle and
// draws from a generator of its own, never the battle's. It plays while the battle camera
// has the battle live, offline or on the peer that drives the computer players (or, as a
// stand-in, the local slot). Each
// section below says which file holds its bodies.
class computer_opponent final : public plat::component {
public:
    // ---------------------------------------------------------------- the battle it plays
    soldados* batalla = nullptr;
    const battle_session* sesion = nullptr;
    const camara* vigia = nullptr;        // the battle camera, whose start flag says "live"
    order_sink* ordenes = nullptr;        // where its orders leave
    battle_draws* sorteos = nullptr;      // null: its own generator
    // Seeded as the battle's own is at deployment, but a generator apart, so its draws
    // leave the battle's sequence alone.
    plat::random azar{115};

    // ---------------------------------------------------------------- turns
    // opponent_timer.cpp (the turn order), opponent_turn.cpp (one turn), opponent_search.cpp
    int contenemigos = 0;            // the last machine slot served
    int playerenemigo = 1;           // the slot the opponent acts for now
    int tiemposumaord = 5;           // seconds between turns
    int siguienteturno = 0;          // the tick of the next turn
    bool mododificil = false;        // hard: a busy leader does not hold its division back
    bool movertodos = true;          // false: a second draw filters every chosen action
    int divreypro = -1;              // the division escorting the computer's king
    // A stand-in for the local player where nobody plays an online battle: it serves the
    // session's own slot alone, on every peer, whoever drives the computer players.
    bool suplente = false;
    static constexpr int hard_mode_victories = 100;

    // Hard mode from the stored victory count; the first turn `tiemposumaord` seconds of
    // ticks after tick `tick`.
    void start_opponent(const plat::prefs_store& prefs, int tick);
    // Ticks between turns: `tiemposumaord` seconds at the battle's 1,000 ticks a minute.
    int turn_ticks() const;
    // At a due tick, a turn for the next machine slot while the battle is live.
    void run_opponent_timer(int tick);
    // One decision turn for `playerenemigo`.
    void ordenador();

    // Nearest division to `punto` of another slot than `player`, by its leader's drawn
    // position, -1 when none is nearer than 10 000 units; `buscaraenemigo` only takes
    // ranged leaders. `buscaramigo`: the nearest archer or wizard division of `player`
    // other than `divb`, by its destination point.
    int buscarenemigo(sim::vec3 punto, int player) const;
    int buscaraenemigo(sim::vec3 punto, int player) const;
    int buscaramigo(sim::vec3 punto, int divb, int player) const;

protected:
    void fixed_update() override;
};

}  // namespace control
