/*
 * Checks what a fighting soldier shows in one frame. Each case starts from the common view built
 * by fighting, changes a few fields through with, and passes the result to fight_play. The answer
 * holds the animation state, the shot marker and flags for throwing, turning and sounding the
 * blow. Near soldiers are judged by how far their clip has played, and baked ones by clip
 * boundaries and frame counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/render/crowd/fight_animation.h"
#include "battle/sim/game_codes.h"
#include "battle/sim/soldados.h"

namespace {

using crowd::jugada_combate;
using crowd::vista_combate;

constexpr int idle = soldados::entrada;
constexpr int guard = soldados::combat1;
constexpr int attack = soldados::attack;
constexpr int attack2 = soldados::attackb;

// A soldier striking its visible rival, three ticks before its next blow.
vista_combate fighting(int tipo) {
    // Fields not set here keep the defaults of vista_combate. The blow is at 103 against a clock
    // of 100, and parreal differs from parsegundo, so the first attack is the one chosen unless a
    // case makes them equal.
    vista_combate v;
    v.tipo = tipo;
    v.estado = guard;
    v.tiempo = 100;
    v.tiempoataque = 103;
    v.visible = true;
    v.rival_visible = true;
    v.combate = true;
    v.parreal = 1;
    v.parsegundo = 2;
    return v;
}

// The flags default to false, so a row names them only when it expects a throw, a turn or a sound,
// and an unexpected one still fails.
struct caso {
    std::string nombre;
    vista_combate v;
    int estado;
    int disparo;
    bool lanza = false;
    bool giro = false;
    bool golpe = false;
};

// The view is taken by value, so the change stays within its own case.
template <class F>
vista_combate with(vista_combate v, F cambio) {
    cambio(v);
    return v;
}

TEST(FightAnimation, EachFighterShowsTheStateAndShotOfItsCase) {
    const int melee = sim::troop::infantry;
    const int archer = sim::troop::archers;
    const int wizard = sim::troop::wizards;
    const int dragon = sim::troop::dragon;
    // In the expected column, disparo is 0 while the shot or blow is still to be shown and -1 once
    // it counts as shown; the first row starts at -1 and must be set back to 0 for the coming
    // blow. Many rows come in pairs on either side of a limit: frame 13 looses the arrow and frame
    // 12 does not. The dragon's normalizado counts whole cycles too, so only its fraction matters:
    // 1.5 is 0.5 through and breathes, 1.3 is 0.3 through and waits. A tiempoataque of 130 or 150
    // is too far ahead of 100 to start an attack.
    const std::vector<caso> casos = {
        {"a near soldier whose pair strikes this second swings its second attack",
         with(fighting(melee), [](auto& v) { v.cerca = true; v.parreal = 2; v.disparo = -1; }), attack2, 0},
        {"a baked soldier starts its attack on the attack clip's boundary",
         with(fighting(melee), [](auto& v) { v.ataque_envuelto = true; }), attack, 0},
        {"a baked soldier off the boundary waits for it",
         fighting(melee), guard, 0},
        {"a blow far off shows nothing new",
         with(fighting(melee), [](auto& v) { v.tiempoataque = 130; v.ataque_envuelto = true; }), guard, 0},
        {"after the blow a finished attack returns to guard and counts as shown",
         with(fighting(melee), [](auto& v) { v.tiempoataque = -1; v.estado = attack; v.cerca = true; v.normalizado = 1.0f; }),
         guard, -1},
        {"after the blow an attack still playing goes on",
         with(fighting(melee), [](auto& v) { v.tiempoataque = -1; v.estado = attack; v.cerca = true; v.normalizado = 0.7f; }),
         attack, -1},
        {"a soldier fighting a giant turns to it after each blow",
         with(fighting(melee), [](auto& v) { v.tiempoataque = -1; v.rival_tipo = sim::troop::giant; }), guard, -1,
         false, true},
        {"the blow is heard once the near attack is six tenths through",
         with(fighting(melee), [](auto& v) { v.tiempoataque = 150; v.estado = attack; v.cerca = true; v.normalizado = 0.6f; v.puede_sonar = true; }),
         attack, -1, false, false, true},
        {"not before",
         with(fighting(melee), [](auto& v) { v.tiempoataque = 150; v.estado = attack; v.cerca = true; v.normalizado = 0.5f; v.puede_sonar = true; }),
         attack, 0},
        {"nothing changes when neither side is in view",
         with(fighting(melee), [](auto& v) { v.visible = v.rival_visible = false; v.cerca = true; }), guard, 0},
        {"an archer draws on its clip's boundary and looses after frame 12",
         with(fighting(archer), [](auto& v) { v.ataque_envuelto = true; v.frame_disparo = 13; }), attack, -1, true, true},
        {"at frame 12 the arrow is still on the string",
         with(fighting(archer), [](auto& v) { v.ataque_envuelto = true; v.frame_disparo = 12; }), attack, 0},
        {"an archer out of view whose target is seen draws without waiting for a boundary",
         with(fighting(archer), [](auto& v) { v.visible = false; }), attack, 0},
        {"an archer in a walking state goes to guard",
         with(fighting(archer), [](auto& v) { v.estado = idle; v.tiempoataque = 150; }), guard, 0},
        {"a wizard starts its spell on a new baked frame and throws after its own frame 12",
         with(fighting(wizard), [](auto& v) { v.frametope = true; v.frame_disparo = 20; }), attack, -1, true, true},
        {"a wizard waits for a new baked frame",
         with(fighting(wizard), [](auto& v) { v.frame_disparo = 20; }), guard, 0},
        {"a near dragon breathes once its attack is four tenths through a cycle",
         with(fighting(dragon), [](auto& v) { v.cerca = true; v.estado = attack; v.normalizado = 1.5f; }), attack, -1, true, true},
        {"and not before",
         with(fighting(dragon), [](auto& v) { v.cerca = true; v.estado = attack; v.normalizado = 1.3f; }), attack, 0},
        {"a soldier whose rival fell lets its attack end first",
         with(fighting(melee), [](auto& v) { v.rival_vivo = false; v.estado = attack; v.cerca = true; v.normalizado = 0.5f; v.tiempoataque = 50; }),
         attack, 0},
        {"then guards once its blow is seven ticks past",
         with(fighting(melee), [](auto& v) { v.rival_vivo = false; v.estado = attack; v.cerca = true; v.normalizado = 1.0f; v.tiempoataque = 50; }),
         guard, 0},
        {"a soldier on the move does not guard",
         with(fighting(melee), [](auto& v) { v.combate = false; v.moviendo = true; v.estado = attack; v.tiempoataque = 50; }),
         attack, 0},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The view is const here and the answer comes back separately, so a row where nothing
        // changes must return the state it was given.
        const jugada_combate j = crowd::fight_play(c.v);
        EXPECT_EQ(j.estado, c.estado);
        EXPECT_EQ(j.disparo, c.disparo);
        EXPECT_EQ(j.lanza, c.lanza);
        // In these rows every throw also turns the soldier, but a turn can come without a throw,
        // as it does against the giant.
        EXPECT_EQ(j.giro, c.giro);
        EXPECT_EQ(j.golpe, c.golpe);
    }
}

}  // namespace
