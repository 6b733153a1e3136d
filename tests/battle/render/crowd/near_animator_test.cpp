/*
 * Exercises `Operar_animator`, which brings a near soldier's own animator to the state the
 * simulation wants. The fixture gives a battle of one soldier a real animator, and the tests set
 * `estados`, make the call and then update the animator to see where it stands.
 */
#include "battle/render/battle_drawing.h"
#include "battle/sim/soldados.h"
#include "support/render/baking_rig.h"
#include "platform/core/headless_runner.h"

#include <gtest/gtest.h>

namespace {

struct near_soldier : ::testing::Test {
    near_soldier() : plantilla(test_support::baking_rig{}.make()) {
        anim = runner.engine().instantiate(plantilla->root()).get_component<plat::animator>();
        b.soldiers.resize(1);
        d.soldiers.resize(1);
        d.soldiers[0].anim = *anim;
    }
    soldados::soldado& s() { return b.soldiers[0]; }
    plat::headless_runner runner;
    std::shared_ptr<plat::object_template> plantilla;
    plat::animator* anim = nullptr;
    soldados b;
    battle_session sesion;
    // Declared after `b` and `sesion` because it is built from both; members are constructed in
    // the order of declaration.
    battle_drawing d{b, sesion};
};

TEST_F(near_soldier, WithoutATriggerTheStatePlaysAtTheFrameAskedOrFromItsStart) {
    // A negative frame asks for the start of the state, so -1 must read back as time 0.
    for (const float frame : {0.5f, -1.0f}) {
        s().estados = soldados::combat1;
        d.Operar_animator(0, false, frame);
        // A zero step lets the request take effect without moving the time that is checked below.
        anim->update(0.0f);
        EXPECT_EQ(anim->current_state_hash(), soldados::combat1);
        EXPECT_NEAR(anim->current_normalized_time(), frame < 0.0f ? 0.0f : frame, 1e-5f);
    }
}

TEST_F(near_soldier, WithATriggerTheControllerMovesToTheWantedState) {
    d.soldiers[0].estadosant = soldados::walk;
    anim->set_trigger(soldados::walk);
    s().estados = soldados::run;
    d.Operar_animator(0, true, 0.0f);
    // Half a second gives the controller time to finish its move to the new state.
    anim->update(0.5f);
    EXPECT_EQ(anim->current_state_hash(), soldados::run);
}

TEST_F(near_soldier, ASoldierWithoutAnAnimatedObjectIsLeftAlone) {
    s().estados = soldados::combat1;
    // Index 3 lies beyond the fixture's one soldier; the call must return without sending soldier
    // 0's animator to `combat1`.
    d.Operar_animator(3, false, 0.5f);
    EXPECT_NE(anim->current_state_hash(), soldados::combat1);
}

}  // namespace
