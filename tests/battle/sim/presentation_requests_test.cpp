/*
 * Checks what the simulation asks of the drawing side: animation states, turns and sounds. The
 * requests are left as plain fields on the soldier (estados, activar, girar) and as entries in the
 * battle's sonidospedidos list, so no drawing is needed to test them. What the drawing sees comes
 * in through vista, which the helper structs fill for one soldier.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/sim/soldados.h"

namespace {

using soldado = soldados::soldado;

// A battle whose one soldier, index 0, the drawing sees as `visto`.
struct batalla_vista {
    // The battle holds a pointer to visto in this same object, so an instance must stay where it
    // was built: a copy would still point at the first one's visto.
    soldados b;
    sim::vista_soldado visto;
    soldado s;
    explicit batalla_vista(bool visible, bool cerca = false, float distan = 0.0f) {
        visto = {visible, cerca, distan};
        b.vista.soldados = &visto;
        // The soldier is not in the battle's own array; its index 0 is what matches it to the
        // single entry of the view.
        s.variable.soy = 0;
    }
};

// The state before, the state asked for, whether the soldier is in view, and then the state and
// the activar flag expected.
struct caso_estado {
    const char* nombre;
    int antes;
    int pedido;
    bool visible;
    int despues;
    bool activar;
};

// The state changes even out of view, but activar is set only for a visible soldier whose state
// did change. Asking for entrada leaves entrada1 or entrada3 in place, so an idle variation is not
// cut short.
TEST(PresentationRequests, AStandingSoldierKeepsItsIdleVariationsAndIsUpdatedOnlyInView) {
    const std::vector<caso_estado> casos = {
        {"idle to combat", soldados::entrada, soldados::combat1, true, soldados::combat1, true},
        {"out of view", soldados::entrada, soldados::combat1, false, soldados::combat1, false},
        {"combat to idle", soldados::combat1, soldados::entrada, true, soldados::entrada, true},
        {"Idle1 is an idle", soldados::entrada1, soldados::entrada, true, soldados::entrada1, false},
        {"Idle3 is an idle", soldados::entrada3, soldados::entrada, true, soldados::entrada3, false},
        {"already shown", soldados::combat1, soldados::combat1, true, soldados::combat1, false},
    };
    for (const caso_estado& c : casos) {
        SCOPED_TRACE(c.nombre);
        batalla_vista t(c.visible);
        t.s.estados = c.antes;
        t.b.request_standing_state(t.s, c.pedido);
        EXPECT_EQ(t.s.estados, c.despues);
        EXPECT_EQ(t.s.activar, c.activar);
    }
}

TEST(PresentationRequests, AStopShowsItsStateWhereverTheSoldierIs) {
    soldado s;
    s.estados = soldados::run;
    // Called without a battle, so it has no view to consult and sets activar on any change of
    // state.
    soldados::request_state(s, soldados::entrada);
    EXPECT_EQ(s.estados, soldados::entrada);
    EXPECT_TRUE(s.activar) << "the frame step then brings an invisible soldier to its place";
    // Cleared by hand, so that the repeated request would show if it set the flag again.
    s.activar = false;
    soldados::request_state(s, soldados::entrada);
    EXPECT_FALSE(s.activar);
}

TEST(PresentationRequests, AWalkingStateIsHeldThirtyTicksAndAStandingOneIsNot) {
    batalla_vista t(true);
    soldados& b = t.b;
    soldado& s = t.s;
    // Walking asked for at 100 is held until 100 + 30 = 130, which is why run is turned down at
    // 129 and the next change is tried at 131.
    b.tiempo = 100;
    s.estados = soldados::entrada;
    b.request_moving_state(s, soldados::walk);
    EXPECT_EQ(s.estados, soldados::walk);
    EXPECT_EQ(s.tiempoanimacion, 130);
    EXPECT_TRUE(s.activar);

    b.tiempo = 129;
    b.request_moving_state(s, soldados::run);
    EXPECT_EQ(s.estados, soldados::walk) << "held until the 30 ticks are over";
    b.tiempo = 131;
    b.request_moving_state(s, soldados::combat1);
    EXPECT_EQ(s.estados, soldados::combat1);
    // The standing state stores the present tick without the 30, so it holds nothing back.
    EXPECT_EQ(s.tiempoanimacion, 131);
    b.tiempo = 132;
    s.estados = soldados::entrada3;
    b.request_moving_state(s, soldados::entrada);
    EXPECT_EQ(s.estados, soldados::entrada3);
}

TEST(PresentationRequests, WhereNothingIsDrawnNoSoldierIsSeen) {
    // No view is attached here. The request must still change the state, but treat the soldier as
    // out of sight.
    soldados b;
    soldado s;
    s.estados = soldados::entrada;
    b.request_standing_state(s, soldados::combat1);
    EXPECT_EQ(s.estados, soldados::combat1);
    EXPECT_FALSE(s.activar);
}

TEST(PresentationRequests, ALegTurnsOnlyAVisibleSoldier) {
    struct caso {
        bool visible, cercagirar, plain;
        int girar;
    };
    // For a visible soldier cercagirar takes precedence and gives -1 whatever plain is; without it
    // plain gives -2, and neither gives 0. An invisible soldier stays at 0 in both cases.
    const std::vector<caso> casos = {
        {true, false, true, -2}, {true, true, true, -1},    {true, false, false, 0},
        {true, true, false, -1}, {false, false, true, 0},   {false, true, false, 0},
    };
    for (const caso& c : casos) {
        batalla_vista t(c.visible);
        t.s.cercagirar = c.cercagirar;
        t.b.request_leg_turn(t.s, c.plain);
        EXPECT_EQ(t.s.girar, c.girar) << c.visible << c.cercagirar << c.plain;
    }
}

// Adds the fixed data that the sound and attack requests are tested with, for a soldier in view,
// near and at distance 10. Its pointer to fijo is one more reason not to copy it.
struct batalla_con_sonido : batalla_vista {
    soldados::soldadofijo fijo;
    batalla_con_sonido() : batalla_vista(true, true, 10.0f) { s.variable.fijo = &fijo; }
};

TEST(PresentationRequests, AKillingBlowNearTheCameraShowsTheNextAttackAndAsksForItsSound) {
    batalla_con_sonido t;
    // Weapon type 2 is the one expected to ask for soulSound2 below.
    t.fijo.tipoarma = 2;
    t.b.show_killing_blow(t.s);
    EXPECT_EQ(t.s.estados, soldados::attack);
    EXPECT_EQ(t.s.ataqueanim, soldados::attack);
    EXPECT_TRUE(t.s.activar);
    t.b.show_killing_blow(t.s);
    EXPECT_EQ(t.s.estados, soldados::attackb) << "after an attack comes the second one";
    ASSERT_EQ(t.b.cantsonidospedidos, 2);
    EXPECT_EQ(t.b.sonidospedidos[0].clip, soldados::sonido::soulSound2);
    // Volume falls with distance and reaches zero at 40: at 10 it is 30 / 40 / 5 = 0.15.
    EXPECT_FLOAT_EQ(t.b.sonidospedidos[0].volumen, (40.0f - 10.0f) / 40.0f / 5.0f);

    t.b.show_killing_blow(t.s);
    EXPECT_EQ(t.b.cantsonidospedidos, 2) << "at most twice a bookkeeping period";

    batalla_con_sonido lejos;
    // The soldier stays visible and at distance 10, so cerca alone must hold back both the attack
    // state and the sound.
    lejos.visto.cerca = false;
    lejos.b.show_killing_blow(lejos.s);
    EXPECT_EQ(lejos.s.estados, 0);
    EXPECT_EQ(lejos.b.cantsonidospedidos, 0);
}

TEST(PresentationRequests, ASoundIsAskedForOnlyWhenItCanBeHeard) {
    struct caso {
        const char* nombre;
        bool visible;
        float distan;
        bool pedido;
    };
    // Hearing ends at 40 itself, so 39 is heard and 40 is not. A distance of 0 counts as not yet
    // measured, not as very close.
    const std::vector<caso> casos = {
        {"heard", true, 39.0f, true},
        {"out of view", false, 10.0f, false},
        {"beyond hearing", true, 40.0f, false},
        {"no distance yet", true, 0.0f, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new battle for each case keeps the count of requested sounds from carrying over.
        batalla_con_sonido t;
        t.visto.visibles = c.visible;
        t.visto.distan = c.distan;
        t.b.play_trample_sound(t.s);
        EXPECT_EQ(t.b.cantsonidospedidos, c.pedido ? 1 : 0);
        if (c.pedido) {
            EXPECT_EQ(t.b.sonidospedidos[0].clip, soldados::sonido::choquecaballo);
        }
    }
}

TEST(PresentationRequests, ARangedSoldierStartingToFightShowsCombat) {
    // In view and near, so the change from running to combat1 must also set activar; ataqueanim
    // has to record the same state.
    batalla_con_sonido t;
    t.s.estados = soldados::run;
    t.b.show_ranged_attack(t.s);
    EXPECT_EQ(t.s.estados, soldados::combat1);
    EXPECT_EQ(t.s.ataqueanim, soldados::combat1);
    EXPECT_TRUE(t.s.activar);
}

}  // namespace
