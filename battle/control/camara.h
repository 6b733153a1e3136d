#pragma once

// The battle camera component: it reads the touches after every frame's updates, turns
// them into orders, and runs the computer opponent's timer. Each section below says which
// file holds its bodies; the camera pose and the gestures arrive with their own sections.

#include <array>

#include "battle/control/order_stamp.h"
#include "platform/core/component.h"

class soldados;

namespace plat {
class prefs_store;
}

namespace control {
class order_sink;
class battle_draws;
}  // namespace control

class camara : public plat::component {
public:
    // ---------------------------------------------------------------- the battle it serves
    soldados* soldadossript = nullptr;        // the battle manager, set by the scene start
    control::order_sink* ordenes = nullptr;   // where every order leaves the controls
    control::battle_draws* sorteos = nullptr; // null: the battle's own generator

    // ---------------------------------------------------------------- player slots
    // camara_slots.cpp. The local player's slot lives in three fields that differ offline;
    // every rule reads it through `local_slot`, naming the field its Part reads.
    int Playerss = 2;
    int PlayerId = -1;    // online: this peer's lobby slot; -1 offline
    int Playerjugar = 0;  // offline: the slot the local player commands
    bool jugar = false;   // offline, or an online battle gone over to the machine
    enum class slot_field {
        playerid,   // soldados.playerid: 0 offline, the lobby slot online
        PlayerId,   // camara.PlayerId
        commanded,  // Playerjugar while `jugar` is set, else PlayerId
    };
    int local_slot(slot_field campo) const;

    // ---------------------------------------------------------------- flow
    bool start = false;   // the battle is live (end of the intro until the end of battle)
    bool moverya = false;

    // ---------------------------------------------------------------- touch state
    bool isPanning = false;
    bool isZooming = false;
    bool moverte = false;
    bool unsonido = false;  // the move sound was played for this touch

    // ---------------------------------------------------------------- order issuing
    // order_stamp.cpp, formation_orders.cpp, arrangement_rows.cpp
    int ultimotiempo = -1;      // execution tick of the last order this player issued
    int tocadoaux = -1;         // the selection's current leader soldier, -1 for none
    bool esdivisionaux = true;  // the division flag of formation orders
    int tamanomapa = 600;       // field side, world units (1200 in the four-army battle)
    bool mostrarbanderas = false;
    bool accionhecha = false;   // an order was given since the last fresh selection
    // The playable square is [field_low_margin, tamanomapa - field_high_margin] on both axes.
    static constexpr int field_low_margin = 30;
    static constexpr int field_high_margin = 22;

    // Formation change of every selected division to `soldados.tipomover`.
    control::sent_orders recolocar();
    // The selected divisions lined up in one row along x (along z for the `3` variant),
    // for the side given by `PlayerId`.
    control::sent_orders recolocardivisiones();
    control::sent_orders recolocardivisiones3();

    // Sends the orders of one gesture, stamped in turn from the battle's current tick.
    control::sent_orders send_gesture_orders(std::span<const sim::typed_order> orders);

    // The phone's vibration; empty until the camera's feedback gives it a body.
    void vibrarduro() {}

    // ---------------------------------------------------------------- computer opponent
    // opponent_timer.cpp (the turn order), opponent_turn.cpp (one turn), opponent_search.cpp
    bool soyserver = false;          // online: this peer drives the computer players
    std::array<int, 4> enemigos{};   // slots of the computer players
    int cantenemigos = 0;            // how many of them
    int contenemigos = 0;            // the last one served
    int playerenemigo = 1;           // the slot the opponent acts for now
    int tiemposumaord = 5;           // seconds between turns
    float inicipart = 0.0f;          // game time of the last turn
    bool mododificil = false;        // hard: a busy leader does not hold its division back
    bool movertodos = true;          // false: a second draw filters every chosen action
    int divreypro = -1;              // the division escorting the computer's king
    static constexpr int hard_mode_victories = 100;

    // Scene start: hard mode from the stored victory count, the first turn's clock.
    void start_opponent(const plat::prefs_store& prefs, float ahora);
    // After the gestures: a turn for the next computer player every `tiemposumaord` s.
    void run_opponent_timer(float ahora);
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
    void late_update() override;
};
