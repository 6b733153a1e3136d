/*
 * Bakes the poses of a small animated rig into meshes and checks which pose each mesh holds, how
 * often it is drawn and when it is released. A state picks its frame from a shared frame counter,
 * and sharers of one state each call its draw once a frame, so the order and number of calls
 * decide when the mesh goes. A separate table bakes the blends between two states on the same
 * animated instance. A recording backend collects the draws, so they can be counted.
 */
#include "battle/render/crowd/animation_tables.h"
#include "battle/render/battle_drawing.h"
#include "battle/render/crowd/baked_animation.h"
#include "support/render/baking_rig.h"
#include "platform/core/headless_runner.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using test_support::baking_rig;

TEST(BakedFrames, ACycleHasItsLengthTimesTheRateRoundedHalfToEvenAndNeverNone) {
    struct frames_case {
        float seconds;
        int velfot;
        int frames;
    };
    // The halves show the rounding: 0.05 s at 30 is 1.5 and gives 2, while 0.25 s at 10 is 2.5 and
    // also gives 2. 0.016 s at 30 is 0.48, which rounds to 0 and is raised to 1.
    for (const frames_case& c : {frames_case{1.0f, 30, 30}, {0.7f, 30, 21}, {1.0f, 10, 10},
                                 {0.05f, 30, 2}, {0.25f, 10, 2}, {0.3f, 30, 9}, {0.3f, 10, 3},
                                 {0.016f, 30, 1}, {0.0f, 30, 1}}) {
        EXPECT_EQ(baked_frame_count(c.seconds, c.velfot), c.frames) << c.seconds << " s at " << c.velfot;
    }
}

struct baking : ::testing::Test {
    explicit baking(baking_rig rig = {}) : plantilla(rig.make()) {
        auto backend = std::make_unique<plat::recording_backend>();
        g = std::make_unique<plat::graphics>(runner.engine(), std::move(backend));
        plat::scene_object& p = runner.engine().instantiate(plantilla->root());
        anim = p.get_component<plat::animator>();
        skin = p.get_component_in_children<plat::skinned_mesh_renderer>();
        // The animator must not move on by itself: the pose measured has to come from the bake
        // alone.
        anim->set_speed(0.0f);
        anim->stop();
        rp.material = std::make_shared<plat::material>("team");
        rpb.material = std::make_shared<plat::material>("mount");
    }
    // Adds a state at 30 frames a second with no transition table; the transitions fixture passes
    // one.
    animacion_estado state(std::string_view name, bool materialauxiliar = false) {
        return battle_drawing::anadir_animacion(*anim, name, *skin, 30, materialauxiliar, nullptr);
    }
    // The submissions add up over a test, so callers compare the count before and after a draw.
    std::size_t draws() const { return g->submitted().size(); }

    // Declared before the graphics, which is built on its engine and so is destroyed first.
    plat::headless_runner runner;
    std::shared_ptr<plat::object_template> plantilla;
    std::unique_ptr<plat::graphics> g;
    plat::animator* anim = nullptr;
    plat::skinned_mesh_renderer* skin = nullptr;
    plat::render_params rp, rpb;
    const std::vector<plat::mat4> some{plat::mat4(1.0f), plat::mat4(1.0f)};
    const std::vector<plat::mat4> none;
};

TEST_F(baking, AStateIsBakedAtTheFrameOfTheSharedCounter) {
    struct pose_case {
        const char* estado;
        int index;
        int contframe;
        float t;
    };
    // The counter wraps at the state's 30 frames: 45 shows the same pose as 15, half way through,
    // and 60 is back at the first.
    for (const pose_case& c : {pose_case{"Walk", 0, 15, 0.5f}, {"Walk", 0, 45, 0.5f},
                               {"combat1", 4, 29, 29.0f / 30.0f}, {"Idle3", 9, 60, 0.0f}}) {
        SCOPED_TRACE(c.estado);
        animacion_estado e = state(c.estado);
        EXPECT_EQ(e.frames, 30);
        e.actualizarmes(c.contframe);
        ASSERT_TRUE(e.mes);
        EXPECT_EQ(e.frameactual, c.contframe % 30);
        EXPECT_NEAR(baking_rig::baked_angle(*e.mes), baking_rig::angle_at(c.index, c.t), 1e-3f);
    }
}

struct short_clip : baking {
    // 0.01 s at 30 frames a second is 0.3, which rounds to 0 and is raised to one frame; any
    // counter modulo 1 is then 0.
    short_clip() : baking(baking_rig{{}, {0.01f}}) {}
};

TEST_F(short_clip, AClipShorterThanAFrameBakesItsFirstPoseAtEveryFrame) {
    animacion_estado e = state("Walk");
    ASSERT_EQ(e.frames, 1);
    for (const int contframe : {0, 7, 31}) {
        e.actualizarmes(contframe);
        EXPECT_EQ(e.frameactual, 0);
        EXPECT_NEAR(baking_rig::baked_angle(*e.mes), baking_rig::angle_at(0, 0.0f), 1e-3f);
    }
}

TEST_F(baking, ATwoMaterialModelDrawsTwiceAndWithoutItsSecondSettingsOnce) {
    struct draw_case {
        bool materialauxiliar;
        bool with_second;
        std::size_t draws;
    };
    // The second draw needs both the state's flag and the second settings; either one alone leaves
    // a single draw.
    for (const draw_case& c : {draw_case{false, true, 1}, {true, true, 2}, {true, false, 1}}) {
        animacion_estado e = state("Idle", c.materialauxiliar);
        const std::size_t before = draws();
        e.imprimir(*g, some, 3, rp, c.with_second ? &rpb : nullptr, false);
        EXPECT_EQ(draws() - before, c.draws);
        const std::size_t after = draws();
        e.imprimir(*g, none, 3, rp, &rpb, false);
        EXPECT_EQ(draws(), after) << "an empty list draws nothing";
    }
}

// Per frame, which sharers' lists hold instances; after each frame, whether the mesh is kept.
TEST_F(baking, TheReleaseCheckRunsOnceAFrameWhateverTheSharers) {
    struct release_case {
        const char* what;
        std::vector<std::vector<bool>> frames;
        std::vector<bool> kept;
    };
    const std::vector<release_case> cases = {
        {"one division: used, then empty", {{true}, {false}, {false}}, {true, false, false}},
        {"two sharers taking turns", {{true, false}, {false, true}, {false, false}},
         {true, true, false}},
        {"three sharers, the last drawing", {{false, false, true}, {false, false, true}},
         {true, true}},
    };
    for (const release_case& c : cases) {
        SCOPED_TRACE(c.what);
        animacion_estado e = state("Walk");
        // Counts the sharers beyond the first, so three sharers give 2. The check has to wait for
        // the last of them: when two take turns, one list is empty in each frame, yet the mesh
        // stays until a frame in which both are.
        e.copias = static_cast<int>(c.frames.front().size()) - 1;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            for (const bool used : c.frames[f]) e.imprimir(*g, used ? some : none, 5, rp, nullptr, false);
            EXPECT_EQ(e.mes != nullptr, c.kept[f]) << "frame " << f;
            // A release also resets the frame number to -1, which no counter value can match.
            EXPECT_EQ(e.frameactual, c.kept[f] ? 5 : -1);
        }
    }
}

TEST_F(baking, AReleasedMeshIsBakedAnewEvenAtTheSameFrame) {
    animacion_estado e = state("Walk");
    e.imprimir(*g, some, 12, rp, nullptr, false);
    e.imprimir(*g, none, 12, rp, nullptr, false);
    ASSERT_FALSE(e.mes);
    // Frame 12 is asked for again on purpose: a frame number left over from before the release
    // would make the missing mesh look up to date.
    e.imprimir(*g, some, 12, rp, nullptr, false);
    ASSERT_TRUE(e.mes);
    EXPECT_NEAR(baking_rig::baked_angle(*e.mes), baking_rig::angle_at(0, 12.0f / 30.0f), 1e-3f);
}

TEST_F(baking, DeathGroupsDrawnWithoutTheCheckKeepTheirMesh) {
    animacion_estado e = state("death");
    // The last argument turns the release check off, so the two empty draws that follow leave the
    // mesh in place.
    e.imprimir(*g, some, 2, rp, nullptr, true);
    e.imprimir(*g, none, 2, rp, nullptr, true);
    e.imprimir(*g, none, 2, rp, nullptr, true);
    EXPECT_TRUE(e.mes);
}

struct transitions : baking {
    transitions() {
        // The table is bound to the instance before the states are added, since each of them is
        // handed the table.
        trans.bind(*anim, *skin);
        for (int i = 0; i < sim::estadosbase; ++i) {
            estados.push_back(battle_drawing::anadir_animacion(*anim, sim::nombres_estados[i], *skin, 30, false,
                                                         &trans));
        }
    }
    float angle_of_slot(int contframe, int a, int b) {
        // Transition indices start after the base states, while the table's slots start at 0: 0 to
        // 4 has index 13 and slot 3.
        const int pos = animation_index::transition(a, b) - sim::estadosbase;
        trans.actualizarmes(contframe, pos, a, b);
        return baking_rig::baked_angle(*trans.mes[pos]);
    }
    animacion_estado_trans trans{tiempotransiciones, 9};
    std::vector<animacion_estado> estados;
};

TEST_F(transitions, ATransitionBlendsFromTheFirstStateToTheSecondOverItsFrames) {
    ASSERT_EQ(trans.frameactual.size(), 90u);
    // From "Walk" (0) to "combat1" (4), both 30 frames long, in phase with the counter.
    EXPECT_NEAR(angle_of_slot(18, 0, 4), baking_rig::angle_at(0, 18.0f / 30.0f), 1e-3f) << "w = 0";
    // Starts below any possible share, so the first comparison passes.
    float previous = -1.0f;
    for (int f = 1; f < 9; ++f) {
        const int contframe = 18 + f;
        const float t = static_cast<float>(contframe) / 30.0f;
        const float a = angle_of_slot(contframe, 0, 4);
        EXPECT_GT(a, baking_rig::angle_at(0, t));
        EXPECT_LT(a, baking_rig::angle_at(4, t));
        // Undoes the blend: 0 is the first state's angle at this moment and 1 the second's. Both
        // angles are taken at the same t, because the two cycles keep running during the blend.
        const float share = (a - baking_rig::angle_at(0, t)) / (baking_rig::angle_at(4, t) - baking_rig::angle_at(0, t));
        EXPECT_GT(share, previous) << "the second state's weight f / 9 grows";
        previous = share;
    }
    EXPECT_LT(previous, 1.0f) << "the last frame is 8/9 of the way";
}

TEST_F(transitions, AfterATransitionBakeTheInstanceShowsItsOwnStateAgain) {
    // Leaves the shared instance in a blended pose; the bake after it must set the whole pose
    // again, or part of the blend would show.
    angle_of_slot(22, 0, 4);
    estados[0].actualizarmes(15);
    EXPECT_NEAR(baking_rig::baked_angle(*estados[0].mes), baking_rig::angle_at(0, 0.5f), 1e-3f);
    // 22 is 4 frames into a blend of 9, so 0 to 4 has 4/9 of state 4, while 4 to 0 still has 5/9
    // of it.
    EXPECT_NE(angle_of_slot(22, 4, 0), angle_of_slot(22, 0, 4)) << "a to b and b to a differ";
}

}  // namespace
