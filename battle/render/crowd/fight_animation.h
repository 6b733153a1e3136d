#pragma once

// Which animation a fighting soldier shows, from the simulation's fight state: the guard
// "combat1" between blows, "attack" or "attack2" before a blow, the moment an archer's
// arrow leaves the bow or a wizard's or dragon's fire is thrown, and the hit sound. Pure
// rules over one soldier's view, so they read as a table.
namespace crowd {

struct vista_combate {
    int tipo = 1;         // troop type
    int estado = 0;       // the state it is to show (a transition's target while one runs)
    int tiempoataque = -1;  // battle clock of its next blow, -1 right after one
    int tiempo = 0;       // battle clock
    int disparo = 0;      // 0: its current attack not shown yet; -1 shown
    bool cerca = false;   // drawn with its own animated object
    bool visible = false;
    bool rival_visible = false;
    bool rival_vivo = true;
    int rival_tipo = 1;
    bool combate = false;  // striking its rival this tick
    bool moviendo = false;
    bool activar = false;  // a state change still waits for its controller
    int parreal = 0;
    int parsegundo = 0;
    // Its division's baked clips this frame: "attack" and "attack2" began anew, the
    // 30-per-second counter moved on, and the frame the "attack" clip is at.
    bool ataque_envuelto = false;
    bool ataque2_envuelto = false;
    bool frametope = false;
    int frame_disparo = 0;
    float normalizado = 0.0f;  // near: the controller's normalized time
    bool puede_sonar = false;  // sound on, within hearing and under the sound counter
};

struct jugada_combate {
    int estado = 0;
    int ataqueanim = -1;   // the attack state chosen, -1 unchanged
    int disparo = 0;
    bool giro = false;     // a snap turn toward the rival
    bool lanza = false;    // the arrow or the fire leaves now
    bool golpe = false;    // the hit sound plays
};

// The frame an arrow leaves the bow, or a wizard's fire its hands.
inline constexpr int framelanzarflecha = 12;

jugada_combate fight_play(const vista_combate& v);

}  // namespace crowd
